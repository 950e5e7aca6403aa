/*
 * Form_Load reads the data files and the save, and Command1_Click then starts a new game through
 * Start or a saved one through LoadStart. Both paths run SetUpGame, which loads the pictures into
 * surfaces and writes the story cells. Both then end with WIven and by arming Timer1.
 */
#include "program/startup.h"

#include <chrono>
#include <cstdio>

#include "battle/battle_rules.h"
#include "field/field_drawing.h"
#include "field/opening_story.h"
#include "field/rumours.h"
#include "field/story_map_changes.h"
#include "shell/data_file.h"
#include "shell/input.h"
#include "shell/message_window.h"
#include "shell/save_file.h"
#include "shell/shutdown.h"
#include "shell/title_picture.h"
#include "shell/vb_dsound.h"
#include "shell/world_files.h"

namespace veldara {
namespace {

constexpr int32_t kWindowHandle = 1;

// Hides the menus' lines and cursors of the battle and the town.
void HideMenuLines(Form1& f) {
  for (int k = 0; k <= 21; ++k) {
    // Index 11 is left alone: Text2(11) is the town's "家で休む" line, which is never hidden.
    if (k == 11) continue;
    f.Text2(k).hide();
    f.Image1(k).hide();
  }
  for (int k = 22; k <= 28; ++k) f.Text2(k).hide();
}

// The set-up that a new and a continued game share.
void SetUpGame(Game& g) {
  Form1& f = g.form;
  g.NouryokuName[1] = "攻撃力が";
  g.NouryokuName[2] = "最大ＨＰが";
  g.NouryokuName[3] = "素早さが";
  f.Ap(0).show();
  f.Ap(3).hide();
  f.Ap(2).hide();
  f.Ap(1).hide();
  f.Text1().hide();
  f.Text3().hide();
  HideMenuLines(f);
  // A zero from ddInit counts as failure: the host beeps and the run ends, without saving, as a
  // startup failure.
  if (g.dd.ddInit(kWindowHandle, kScreenWidth, kScreenHeight, 0) == 0) {
    g.host.beep();
    EndWithoutSaving(g, ProgramEnd::Reason::StartupFailure);
  }
  g.window.pump();
  for (int k = 1; k <= kStoredPictures; ++k) {
    // Surface k holds stored picture k - 1, so Surf is filled from 1, with colour 0 keyed out on
    // each.
    g.Surf[k] = g.dd.ddCreateSurfaceFromBitmap(g.pictures.stored(k - 1));
    g.dd.ddSetColorKey(g.Surf[k], g.dd.ddColor(0));
  }
  g.dd.ddClear(0, g.dd.ddColor(0));
  g.EncountCnt = EncounterCount(g.Rnd(), 20);
  g.Ashi = 1;
  g.Muki = 3;
  g.LastMuki = 3;
  HPSousa(g);
  // MapChange comes last, once the flags are final: Start has just zeroed them, and LoadStart has
  // them from the save read in Form_Load.
  MapChange(g);
}

}  // namespace

void StartupFailure(Game& g, const std::string& message) {
  std::fprintf(stderr, "veldara: %s\n", message.c_str());
  g.host.messageBox(kCaption, "ゲームを始められません。\n" + message, plat::BoxIcon::Error);
  throw ProgramEnd{ProgramEnd::Reason::StartupFailure};
}

void Form_Load(Game& g) {
  Form1& f = g.form;
  if (!g.fixedSeed) g.rng.seed(uint32_t(std::chrono::system_clock::now().time_since_epoch().count()));
  InitDSound(g, kWindowHandle);
  try {
    g.host.pad().JBIGIN();
  } catch (const std::exception& e) {
    StartupFailure(g, e.what());
  }
  LoadSounds(g);
  f.Ap(0).hide();
  f.Ap(3).hide();
  f.Ap(2).hide();
  f.Ap(1).hide();
  f.Ap(4).hide();
  f.Text1().hide();
  f.Text3().hide();
  HideMenuLines(f);
  try {
    ReadItemFile(g.folder, g);
    g.ScreenW = kScreenWidth;
    g.ScreenH = kScreenHeight;
    g.WarpCount = kWarpPoints;
    ReadWarpFile(g.folder, g);
    ReadMapFiles(g.folder, g);
    ReadTileFile(g.folder, g);
    ReadEnemyFiles(g.folder, g);
    // Directions 1 to 4 are up, right, down and left, so Muki 3 from SetUpGame faces down.
    g.MukiDX[2] = 1;
    g.MukiDX[4] = -1;
    g.MukiDY[1] = -1;
    g.MukiDY[3] = 1;
    g.MapNo = 0;
    g.WaitType = 1;
    SetRumours(g);
    ReadSaveFile(g);
  } catch (const DataError& e) {
    StartupFailure(g, e.what());
  }
  // No hit points after the save is read leaves button 1, the one that leads to LoadStart,
  // disabled.
  if (g.TosHP == 0) f.Command1(1).setEnabled(false);
}

void Command1_Click(Game& g, int index) {
  Form1& f = g.form;
  f.Command1(1).setEnabled(false);
  f.Command1(0).setEnabled(false);
  f.Command1(1).hide();
  f.Command1(0).hide();
  f.Image2().show();
  g.window.pump();
  if (index == 1)
    LoadStart(g);
  else
    Start(g);
}

void Start(Game& g) {
  g.TosHP = 28;
  g.TosMaxHP = 28;
  g.TosPow = 21;
  g.TosSpeed = 17;
  g.TosCoin = 20;
  g.SentouKaisu = 0;
  // A new game clears every story flag and bombs 0 to 9, and starts on map 63 for the opening.
  for (int16_t& flag : g.IventFlag) flag = 0;
  for (int k = 0; k <= 9; ++k) g.BombNum[k] = 0;
  g.MapNo = 63;
  SetUpGame(g);
  OpeningStory(g);
  WIven(g);
  g.form.Timer1.setEnabled(true);
}

void LoadStart(Game& g) {
  SetUpGame(g);
  HideTitlePicture(g);
  MapWrite(g);
  WIven(g);
  g.form.Timer1.setEnabled(true);
}

void WIven(Game& g) {
  for (Key k : {Key::Space, Key::Up, Key::Down, Key::Left, Key::Right, Key::Enter, Key::Q, Key::W, Key::A})
    if (KeyPressed(g, k)) g.window.pump();
}

}  // namespace veldara
