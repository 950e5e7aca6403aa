#include "field/opening_story.h"

#include "field/field_drawing.h"
#include "field/town.h"
#include "shell/closing_wipe.h"
#include "shell/message_window.h"
#include "shell/title_picture.h"
#include "shell/waits.h"

namespace veldara {
namespace {

constexpr const char* kPrologue[] = {"太平洋に浮かぶ小さな島に、zuとdadという二人の若者が住んでいた。"};

constexpr const char* kRiversideTalk[] = {
    "zu「話したいことって何？」",
    "dad「ここの川をよく見てみろよ。」",
    "zu「川？」",
    "dad「汚れていると思わないか？」",
    "zu「本当ね。どうしたのかしら？」",
    "dad「北にゾルベクって男が建てた建物のせいらしいんだ。」",
    "zu「文句を言いに行きましょうよ。このままじゃ、私の商売もあがったりだわ。」",
    "dad「おまえもそう思うか？」",
    "zu「もちろんよ。」",
    "dad「でも、みんなに話したら、誰もが同じことを言うんだ。」",
    "zu「同じこと？」",
    "dad「ゾルベクには関わるな。あいつに手を出すと、ひどい目にあうって。」",
    "zu「ひどい目、ねえ・・・。でも、黙っているわけにもいかないわ。」",
    "dad「そうだろ？　だから今日、一緒に文句を言いに行ってほしかったんだ。」",
    "zu「今日はだめよ。用事があるの。」",
    "dad「しかたないな。じゃあ、おまえは明日来てくれ。今日はオレ一人で行ってくる。」",
    "zu「大丈夫？　気をつけてね。」",
};

constexpr const char* kNightLine = "そして、その日の夜・・・";

constexpr const char* kNightAtHome[] = {
    "zu「ただいま・・・あれ？」",
    "dadはまだ文句を言いに行ったままなのだろうか？",
    "すぐに帰ってくるだろうと、zuは待つことにした。",
    "６時間後・・・",
    "dadはまだ帰ってこない。",
    "zu「何かあったのかしら・・・」",
    "zu「・・・・・・」",
    "zu「考えていてもしかたないわ。」",
    "zuは家を出た。",
    "夜はすっかり明けていた。",
};

constexpr int kRiversideMap = 63;
constexpr int kNightPause = 200;  // hundredths of a second

// Empties both message lines.
void ClearLines(Game& g) {
  g.MsgText = "";
  TextNotMoving(g);
}

// Puts the heroine on the cell and draws the field there.
void PlaceAndDraw(Game& g, int map, int x, int y) {
  g.MapNo = int16_t(map);
  g.PosX = int16_t(x);
  g.PosY = int16_t(y);
  MapWrite(g);
}

}  // namespace

void OpeningStory(Game& g) {
  PlayLines(g, kPrologue);  // over the title picture
  ClearLines(g);
  HideTitlePicture(g);
  PlaceAndDraw(g, kRiversideMap, 8, 4);
  g.window.pump();
  PlayLines(g, kRiversideTalk);
  ClearLines(g);
  BlackWipe(g);
  // Nothing is presented: the window keeps the last picture of the wipe through the night.
  g.dd.ddClear(0, g.dd.ddColor(0));
  g.MsgText = kNightLine;
  TextNotMoving(g);
  WaitTime(g, kNightPause);
  PlayLines(g, kNightAtHome);
  CloseMessageWindow(g);
  g.window.pump();
  PlaceAndDraw(g, kTownEntranceMap, kTownEntranceX, kTownEntranceY);
}

}  // namespace veldara
