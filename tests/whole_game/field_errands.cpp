// The player on the field: what it walks to next, and how it gets there.
#include <stdexcept>

#include "check/talk_outcomes.h"
#include "field/shop.h"
#include "field/town.h"
#include "whole_game_player.h"

namespace veldara::test {
namespace {

using plat::Key;
using worldcheck::Cell;
using worldcheck::StoryFlags;

constexpr Cell kTownEntrance{kTownEntranceMap, kTownEntranceX, kTownEntranceY};
constexpr double kBossTarget = 0.8;   // it challenges a boss once it would win four times in five
constexpr double kRoadTarget = 0.85;  // and walks on into a map whose battles it wins this often
constexpr int kGrindCap = 80;         // battles it fights at the most before an event of the story
constexpr int kDetour = 20;           // steps it walks aside for an item or a book

const TalkRow& Row(int n) { return worldcheck::TalkTable()[size_t(n - 1)]; }

Key Arrow(int direction) {
  static const Key keys[5] = {Key::Space, Key::Up, Key::Right, Key::Down, Key::Left};
  return keys[direction];
}

int Opposite(int direction) { return (direction + 1) % 4 + 1; }

// The direction from `at` to its neighbouring cell (x, y).
int DirectionTo(const Cell& at, int x, int y) {
  if (y < at.y) return 1;
  if (x > at.x) return 2;
  if (y > at.y) return 3;
  return 4;
}

bool IsBookRow(const TalkRow& row) { return row.row == 1 || (row.row >= 3 && row.row <= 6); }

std::runtime_error NoWay(const Cell& at, const std::string& to, const StoryFlags& f) {
  return std::runtime_error("the player finds no way from " + worldcheck::Where(at.map, at.x, at.y) + " to " + to +
                            " (" + worldcheck::Describe(f) + ")");
}

}  // namespace

void WholeGamePlayer::field() {
  const Cell at = here();
  const StoryFlags f = flagsNow();
  walking_ = false;
  switch (choose(at, f)) {
    case Errand::Save:
      doing_ = "save and quit";
      openMenu(MenuWish::Save);
      return;
    case Errand::Heal: heal(at, f); return;
    case Errand::Shop:
      doing_ = "walk to the town to buy bombs";
      if (at == kTownEntrance) return stepOff(at, f);
      walkTowards(errandRoute_, "the town", at, f, [](const Cell& c) { return c == kTownEntrance; });
      return;
    case Errand::Side: side(at, f); return;
    case Errand::Grind:
      if (pace(at, f)) return;
      break;  // no room to pace here: on along the story's way
    case Errand::Story: break;
  }
  storyStep(at, f, true);
}

WholeGamePlayer::Errand WholeGamePlayer::choose(const Cell& at, const StoryFlags& f) {
  const Game& g = *g_;
  const size_t done = eventsDone();
  if (options_.saveAfterEvents && !saved_ && done >= *options_.saveAfterEvents) return Errand::Save;
  if (g.TosHP * 2 < g.TosMaxHP) return Errand::Heal;
  if (done >= story_.path.size()) throw std::runtime_error("the story's path is done, yet the game goes on");
  if (done != grindEvent_) grindEvent_ = done, grindBattles_ = 0;
  const int boss = Row(story_.path[done].row).bossKind;
  if (boss != kNoBoss) {
    if (strength_.bossChance(g, boss) < kBossTarget) {
      if (g.TosCoin >= ShopPrice(1) && strength_.bossChanceAfterShopping(g, boss) >= kBossTarget)
        return Errand::Shop;
      if (grindBattles_ < kGrindCap) return Errand::Grind;
    }
    if (g.TosHP * 4 < g.TosMaxHP * 3 && !healedForBoss_) return Errand::Heal;
  }
  lookAround(at, f);
  if (sideItem_ || sideRow_) return Errand::Side;
  // It grows stronger here before it walks on into a map whose battles are too strong for it.
  if (grindBattles_ < kGrindCap) {
    storyStep(at, f, false);
    const auto ahead = storyRoute_.nextMap(at);
    if (ahead && strength_.mapChance(g, *ahead) < kRoadTarget && strength_.mapChance(g, at.map) >= kRoadTarget)
      return Errand::Grind;
  }
  return Errand::Story;
}

bool WholeGamePlayer::storyStep(const Cell& at, const StoryFlags& f, bool act) {
  const worldcheck::StoryEvent& ev = story_.path[eventsDone()];
  const auto direction =
      storyRoute_.next("story event " + std::to_string(ev.row), f, at, [&ev](const Cell& c) { return c == ev.from; });
  if (!direction) throw NoWay(at, ev.what, f);
  if (!act) return *direction != 0;
  if (*direction != 0) {
    doing_ = "walk to " + ev.what;
    walk(*direction);
    return true;
  }
  doing_ = "talk to " + ev.what;
  talkTo(Row(ev.row), at);
  return false;
}

bool WholeGamePlayer::walkTowards(Route& route, const std::string& target, const Cell& at, const StoryFlags& f,
                                  const std::function<bool(const Cell&)>& arrived) {
  const auto direction = route.next(target, f, at, arrived);
  if (!direction) throw NoWay(at, target, f);
  if (*direction == 0) return false;
  walk(*direction);
  return true;
}

void WholeGamePlayer::walk(int direction) {
  hands_.letGoAllBut(Arrow(direction));
  hands_.hold(Arrow(direction));
  walking_ = true;
}

void WholeGamePlayer::stepOff(const Cell& at, const StoryFlags& f) {
  for (int d = 1; d <= 4; ++d)
    if (worldcheck::Move(w_, f, at, d)) return walk(d);
}

void WholeGamePlayer::talkTo(const TalkRow& row, const Cell& at) {
  const int d = DirectionTo(at, row.x, row.y);
  // Every talk cell is blocked: a walking attempt towards it only turns her to face it.
  if (g_->LastMuki != d) return walk(d);
  hands_.letGoAllBut();
  hands_.tap(Key::Space);
}

void WholeGamePlayer::openMenu(MenuWish wish) {
  menuWish_ = wish;
  hands_.letGoAllBut(Key::Esc);
  hands_.hold(Key::Esc);
}

void WholeGamePlayer::heal(const Cell& at, const StoryFlags& f) {
  doing_ = "walk to the town or a healing spot";
  // The town opens only on a step onto its entrance.
  if (at == kTownEntrance) return stepOff(at, f);
  const auto healer = [](const Cell& c) {
    return c == kTownEntrance || worldcheck::NextTo(c, Row(16)) || worldcheck::NextTo(c, Row(17));
  };
  if (walkTowards(errandRoute_, "a healer", at, f, healer)) return;
  for (int n : {16, 17})
    if (worldcheck::NextTo(at, Row(n))) {
      talkTo(Row(n), at);
      if (hands_.tapping()) ++tally_.rests, healedForBoss_ = true;
    }
}

bool WholeGamePlayer::pace(const Cell& at, const StoryFlags& f) {
  // Back and forth between two plain cells of this map: no warp, no scene, not the town.
  for (int d = 1; d <= 4; ++d) {
    const auto to = worldcheck::Move(w_, f, at, d);
    if (!to || to->map != at.map || std::abs(to->x - at.x) + std::abs(to->y - at.y) != 1 || *to == kTownEntrance)
      continue;
    if (const auto back = worldcheck::Move(w_, f, *to, Opposite(d)); back && *back == at) {
      doing_ = "grow stronger on map " + std::to_string(at.map);
      walk(d);
      return true;
    }
  }
  return false;
}

void WholeGamePlayer::lookAround(const Cell& at, const StoryFlags& f) {
  const auto itemAt = [this](const Cell& c) {
    for (int i = 1; i <= kSearchedItems; ++i)
      if (g_->IventFlag[i] == 0 && w_.tables.HiddenMap[i] == c.map && w_.tables.HiddenX[i] == c.x &&
          w_.tables.HiddenY[i] == c.y)
        return i;
    return 0;
  };
  const auto bookBeside = [this](const Cell& c) -> const TalkRow* {
    auto flag = [this](int n) { return g_->IventFlag[n]; };
    for (const TalkRow& row : worldcheck::TalkTable())
      if (IsBookRow(row) && worldcheck::NextTo(c, row) && Holds(row.when, flag) && Holds(row.givesWhen, flag))
        return &row;
    return nullptr;
  };
  // Still on the way to the one it chose.
  if (f == lookedWith_ && ((sideItem_ && g_->IventFlag[sideItem_] == 0) ||
                           (sideRow_ && bookBeside(sideRowFrom_) == sideRow_)))
    return;
  sideItem_ = 0;
  sideRow_ = nullptr;
  // It looks about once on each map it comes to, and again after each detour.
  if (at.map == lookedAt_.map && f == lookedWith_ && !lookAgain_) return;
  lookedAt_ = at;
  lookedWith_ = f;
  lookAgain_ = false;
  const auto walk = worldcheck::ShortestWalk(
      w_, f, at, [&](const Cell& c) { return itemAt(c) != 0 || bookBeside(c) != nullptr; }, kDetour);
  if (!walk) return;
  const Cell end = walk->cells.empty() ? at : walk->cells.back();
  sideItem_ = itemAt(end);
  if (!sideItem_) sideRow_ = bookBeside(end), sideRowFrom_ = end;
}

void WholeGamePlayer::side(const Cell& at, const StoryFlags& f) {
  if (sideItem_) {
    const Cell item{w_.tables.HiddenMap[sideItem_], w_.tables.HiddenX[sideItem_], w_.tables.HiddenY[sideItem_]};
    doing_ = "search item " + std::to_string(sideItem_);
    if (walkTowards(errandRoute_, doing_, at, f, [&](const Cell& c) { return c == item; })) return;
    openMenu(MenuWish::Examine);  // "調べる" searches without talking first
    lookAgain_ = true;
    return;
  }
  const TalkRow& row = *sideRow_;
  doing_ = std::string("read ") + row.who;
  if (walkTowards(errandRoute_, doing_, at, f, [&](const Cell& c) { return worldcheck::NextTo(c, row); })) return;
  talkTo(row, at);
  lookAgain_ = true;
}

}  // namespace veldara::test
