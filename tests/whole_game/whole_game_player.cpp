#include "whole_game_player.h"

#include <stdexcept>

#include "battle/battle_rules.h"
#include "check/journey_sim.h"
#include "check/talk_outcomes.h"
#include "field/field_menu.h"
#include "field/shop.h"
#include "field/town.h"

namespace veldara::test {
namespace {

using plat::Key;
using worldcheck::Cell;
using worldcheck::StoryEvent;
using worldcheck::StoryFlags;

constexpr int kEndingMap = 64;
// A story that needs more battles than this does not come to its end: the player gives up.
constexpr int kBattleCap = 500;

// Whether the game's flags show the event done: every flag it changes has reached its new
// value. The last battle changes none: the game ends there.
bool Reached(const StoryFlags& game, const StoryEvent& ev) {
  if (ev.before == ev.after) return false;
  const auto values = [](const StoryFlags& f) {
    return std::array<int, 5>{f.screw, f.forest, f.recover, f.cutter, f.raid};
  };
  const auto now = values(game), before = values(ev.before), after = values(ev.after);
  for (size_t i = 0; i < now.size(); ++i)
    if (after[i] != before[i] && now[i] < after[i]) return false;
  return true;
}

}  // namespace

WholeGamePlayer::WholeGamePlayer(plat::HeadlessHost& host, const worldcheck::BuiltWorld& w,
                                 const worldcheck::StoryResult& story, Options options)
    : host_(host),
      w_(w),
      story_(story),
      options_(std::move(options)),
      hands_(host),
      storyRoute_(w),
      errandRoute_(w),
      strength_(w) {}

void WholeGamePlayer::play(Game& g) {
  g_ = &g;
  sessionStarted_ = false;
  host_.onKeyRead = [this](plat::HeadlessHost&, Key k) { beforeRead(k); };
}

Cell WholeGamePlayer::here() const { return {g_->MapNo, g_->PosX, g_->PosY}; }

StoryFlags WholeGamePlayer::flagsNow() const {
  StoryFlags f;
  f.screw = g_->IventFlag[ScrewFlag];
  f.forest = g_->IventFlag[ForestFlag];
  f.recover = g_->IventFlag[BookRecover];
  f.cutter = g_->IventFlag[BookEnergyCutter];
  f.raid = g_->IventFlag[RaidJoined];
  return f;
}

size_t WholeGamePlayer::eventsDone() const {
  const StoryFlags f = flagsNow();
  size_t n = 0;
  while (n < story_.path.size() && Reached(f, story_.path[n])) ++n;
  return n;
}

int WholeGamePlayer::nextBossKind() const {
  for (size_t n = eventsDone(); n < story_.path.size(); ++n)
    if (const int kind = worldcheck::TalkTable()[size_t(story_.path[n].row - 1)].bossKind; kind != kNoBoss)
      return kind;
  return kNoBoss;
}

int WholeGamePlayer::bombToBuy() const {
  const int boss = nextBossKind();
  if (boss == kNoBoss) return 0;
  worldcheck::Heroine h = HeroineOf(*g_);
  const auto held = h.bombs;
  worldcheck::BuyBombs(h, boss);
  // The best buy for the coins first, as BuyBombs chose it, so that the rest of its list follows.
  int best = 0;
  double value = 0;
  for (int k = 1; k <= 7; ++k) {
    const double v = (worldcheck::CommandFactor(k, boss) - 1.0) / ShopPrice(k);
    if (h.bombs[size_t(k)] > held[size_t(k)] && v > value) best = k, value = v;
  }
  return best;
}

void WholeGamePlayer::beforeRead(Key k) {
  hands_.beforeRead(k);
  observe();
  if (hands_.tapping()) return;
  Form1& f = g_->form;
  if (f.Label1().visible()) {
    confirmLine();
  } else if (f.Timer4.Enabled()) {
    town();
  } else if (f.Timer5.Enabled()) {
    menu();
  } else if (f.Timer3.Enabled()) {
    command();
  } else if (f.Timer2.Enabled()) {
    // In a battle only the dodge game reads Left and Right, Right first in each of its frames.
    if (k == Key::Right) dodge();
    if (k != Key::Right && k != Key::Left) hands_.letGoAllBut();
  } else if (f.Ap(4).visible()) {
    hands_.letGoAllBut();  // the field menu opens: the key that opened it is let go
  } else {
    field();
  }
}

void WholeGamePlayer::observe() {
  Game& g = *g_;
  const Cell at = here();
  if (!sessionStarted_) {
    sessionStarted_ = true;
    startedWith_ = g;
    for (int n = 1; n <= 80; ++n) flagsSeen_[n] = g.IventFlag[n];
    lastPlace_ = at;
  }
  if (!(at == lastPlace_)) {
    // A step or a scroll never ends in a cell she cannot enter. (A boss's aftermath may put
    // her on a cell that closes behind her: the second doll's leaves her on map 48 (14, 3).)
    if (walking_) ++tally_.steps;
    if (walking_ && (at.x < 1 || at.x > 15 || at.y < 1 || at.y > 14 || g.TileBlock[g.MapTile[at.map][at.x][at.y]] != 0))
      odd("a step into a cell she cannot enter");
    lastPlace_ = at;
    if (at.map == kEndingMap && !endingSeen_) {
      endingSeen_ = true;
      if (options_.atEnding) options_.atEnding();
    }
  }
  const bool battle = g.form.Timer2.Enabled() || g.form.Timer3.Enabled();
  if (battle && !inBattle_) {
    inBattle_ = true;
    walking_ = false;
    wonBefore_ = g.SentouKaisu;
  } else if (!battle && inBattle_) {
    // No key is read between a battle's last tick and the field: a victory has counted
    // itself by then, a defeat has not.
    inBattle_ = false;
    ++(g.SentouKaisu > wonBefore_ ? tally_.won : tally_.lost);
    if (tally_.won + tally_.lost > kBattleCap)
      throw std::runtime_error("more than " + std::to_string(kBattleCap) + " battles and the story goes no further");
    ++grindBattles_;
    healedForBoss_ = false;
  }
  lookForOddities();
  for (int n = 1; n <= 80; ++n) {
    if (g.IventFlag[n] == flagsSeen_[n]) continue;
    if (n <= kSearchedItems) ++tally_.searches;
    if (n >= ScrewFlag) flagChanges_.push_back({n, g.IventFlag[n]});
    flagsSeen_[n] = g.IventFlag[n];
  }
}

void WholeGamePlayer::odd(const std::string& what) {
  const std::string seen = what + " (" + worldcheck::Where(g_->MapNo, g_->PosX, g_->PosY) + ", " + doing_ + ")";
  for (const std::string& o : oddities_)
    if (o.compare(0, what.size(), what) == 0) return;
  oddities_.push_back(seen);
}

void WholeGamePlayer::lookForOddities() {
  Game& g = *g_;
  if (g.TosHP < 0 || g.TosHP > g.TosMaxHP)
    odd("HP " + std::to_string(g.TosHP) + " of " + std::to_string(g.TosMaxHP));
  for (int k = 1; k <= kBombKinds; ++k)
    if (g.BombNum[k] < 0) odd("bomb " + std::to_string(k) + " held " + std::to_string(g.BombNum[k]) + " times");
  // Numbers inside messages are shown in full-width digits.
  for (auto [line, seen] : {std::pair{&g.form.Text1(), &line1Seen_}, std::pair{&g.form.Text3(), &line2Seen_}}) {
    if (line->text() == *seen) continue;
    *seen = line->text();
    if (seen->find_first_of("0123456789") != std::string::npos) odd("the message \"" + *seen + "\"");
  }
}

void WholeGamePlayer::confirmLine() {
  // One press and one release for the line that waits with its "▼".
  walking_ = false;
  hands_.letGoAllBut(Key::Space);
  if (hands_.isDown(Key::Space))
    hands_.letGo(Key::Space);
  else
    hands_.hold(Key::Space);
}

void WholeGamePlayer::town() {
  Game& g = *g_;
  hands_.letGoAllBut();
  walking_ = false;
  int want = kTownLeaveCursor;
  if (g.TosHP < g.TosMaxHP)
    want = kTownRestCursor;
  else if (const int bomb = bombToBuy())
    want = kTownLeaveCursor - bomb;
  if (g.MenuCursor != want) {
    hands_.tap(want > g.MenuCursor ? Key::Up : Key::Down);
    return;
  }
  hands_.tap(Key::Space);
  if (want == kTownRestCursor) ++tally_.rests, healedForBoss_ = true;
  if (want < kTownLeaveCursor) ++tally_.bombsBought;
}

void WholeGamePlayer::menu() {
  Game& g = *g_;
  hands_.letGoAllBut();
  // Its command has been confirmed; the tick that carries it out still runs.
  if (menuWish_ == MenuWish::None) return;
  const int want = menuWish_ == MenuWish::Save ? kMenuSaveCursor : kMenuExamineCursor;
  if (g.MenuCursor != want) {
    hands_.tap(want == kMenuSaveCursor ? Key::Up : Key::Down);
    return;
  }
  if (menuWish_ == MenuWish::Save) {
    saved_ = true;
    atSave_ = g;
  }
  menuWish_ = MenuWish::None;
  hands_.tap(Key::Space);
}

void WholeGamePlayer::command() {
  Game& g = *g_;
  hands_.letGoAllBut();
  // The plain attack in random battles; against a boss the bomb that hits it hardest.
  int want = kCmdAttack;
  if (g.BossSen == 1)
    for (int b = 1; b <= kBombKinds; ++b)
      if (g.BombNum[b] > 0 && worldcheck::CommandFactor(b, g.TekiNo) > worldcheck::CommandFactor(want, g.TekiNo))
        want = b;
  doing_ = "fight " + g.TekiName[g.TekiNo] + " with command " + std::to_string(want);
  if (g.MenuCursor != want) {
    hands_.tap(Key::Down);
    return;
  }
  hands_.tap(Key::Space);
  if (want != kCmdAttack) ++tally_.bombsThrown;
}

void WholeGamePlayer::dodge() {
  Form1& f = g_->form;
  const auto key = dodgeHand_.frame(host_.presents, f.Picture1(0).visible(), f.Picture1(1).visible());
  hands_.letGoAllBut(key);
  if (key) hands_.hold(*key);
}

}  // namespace veldara::test
