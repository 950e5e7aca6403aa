#include "field/talk.h"

#include "battle/battle_start.h"
#include "field/story_map_changes.h"
#include "field/talk_lines.h"
#include "field/talk_table.h"
#include "shell/message_window.h"
#include "shell/vb_dsound.h"

namespace veldara {
namespace {

void Say(Game& g, const char* line) {
  g.MsgText = line;
  TextMoving(g);
}

// The heal: the line first, the hit points only once it has been confirmed.
void Heal(Game& g) {
  PlaySound(g, Sound::Heal);
  Say(g, kHealLine);
  g.TosHP = g.TosMaxHP;
  HPSousa(g);
}

// Runs the action of a row that has answered.
void Answer(Game& g, const TalkRow& row) {
  auto flag = [&g](int n) -> int16_t& { return g.IventFlag[n]; };
  switch (row.action) {
    case TalkAction::DigHole:
      Say(g, kDigHoleTale);
      if (g.IventFlag[RaidJoined] == 1) Say(g, kDigHoleDestroyed);
      if (Holds(row.givesWhen, flag)) {
        Say(g, kDigHoleGift);
        Say(g, kDigHoleBooks);
        GiveFlags(row, flag);
      }
      break;
    case TalkAction::Say:
      PlayLines(g, TalkLines(row.row));
      GiveFlags(row, flag);
      break;
    case TalkAction::Heal:
      Heal(g);
      break;
    case TalkAction::OpenRock:
      PlayLines(g, TalkLines(row.row));
      GiveFlags(row, flag);
      MapChange(g);  // the rock's cell opens; the caller's redraw shows it
      break;
    case TalkAction::Boss:
      g.TekiNo = int16_t(row.bossKind);
      if (!BossFights(row, flag)) {
        Say(g, kBeatenManLine);
        break;
      }
      PlayLines(g, TalkLines(row.row));
      BossSenStart(g);
      break;
  }
}

}  // namespace

void DarekaIru(Game& g) {
  g.Mitsuketa = 0;
  const int tx = g.PosX + g.MukiDX[g.LastMuki];
  const int ty = g.PosY + g.MukiDY[g.LastMuki];
  auto flag = [&g](int n) { return g.IventFlag[n]; };
  // Every row is tried, also after one has answered, each with the flags as they stand then.
  for (const TalkRow& row : kTalkTable) {
    if (row.map != g.MapNo || row.x != tx || row.y != ty || !Holds(row.when, flag)) continue;
    g.Mitsuketa = 1;
    Answer(g, row);
  }
}

}  // namespace veldara
