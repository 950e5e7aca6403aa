#include "talk_outcomes.h"

#include <cstdlib>

namespace worldcheck {
namespace {

// The story flag `n` as StoryFlags holds it; the flags it does not follow (the books the
// talks hand over) read 0 and take any value written to them.
struct FlagView {
  StoryFlags& f;
  int& other;
  int& operator()(int n) const {
    switch (n) {
      case veldara::ScrewFlag: return f.screw;
      case veldara::ForestFlag: return f.forest;
      case veldara::BookRecover: return f.recover;
      case veldara::BookEnergyCutter: return f.cutter;
      case veldara::RaidJoined: return f.raid;
      default: return other = 0;
    }
  }
};

}  // namespace

bool NextTo(const Cell& at, const TalkRow& row) {
  return at.map == row.map && std::abs(at.x - row.x) + std::abs(at.y - row.y) == 1;
}

bool RowAnswers(const TalkRow& row, const StoryFlags& f) {
  StoryFlags copy = f;
  int other = 0;
  const FlagView flag{copy, other};
  if (!veldara::Holds(row.when, flag)) return false;
  return row.action != TalkAction::Boss || veldara::BossFights(row, flag);
}

BossOutcome AfterBoss(const TalkRow& row, StoryFlags f, const Cell& at) {
  switch (row.bossKind) {
    case 7: f.raid = 1; return {f, {2, 11, 12}};
    case 10: f.cutter = 1; return {f, {12, 10, 8}};
    case 11: f.screw = 1; return {f, {48, 14, 3}};
    case 8: f.recover = 1; return {f, at};
    default: return {f, at, true};
  }
}

StoryFlags AfterTalk(const TalkRow& row, StoryFlags f) {
  int other = 0;
  veldara::GiveFlags(row, FlagView{f, other});
  return f;
}

}  // namespace worldcheck
