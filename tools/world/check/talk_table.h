// The talk cells the game knows (its fixed table of 20 rows) and what each does to the story.
#pragma once
#include <string>
#include <vector>

#include "built_world.h"

namespace worldcheck {

enum class TalkEffect { Line, Heal, Book, TellForest, OpenRock, Boss };

struct TalkRow {
  int row = 0;
  int map = 0, x = 0, y = 0;
  const char* who = "";
  TalkEffect effect = TalkEffect::Line;
  int boss = -1;  // enemy kind of a boss row
};

// The 20 rows in the game's order.
const std::vector<TalkRow>& TalkTable();
// True when the row answers with these flags (rows 12, 19 and 20 ask for flags).
bool RowAnswers(const TalkRow& row, const StoryFlags& f);

// What a won boss battle leaves: the flags and where the heroine stands.
struct BossOutcome {
  StoryFlags flags;
  Cell at;
  bool ending = false;
};
// The aftermath of beating the boss of `row` while standing on `at`.
BossOutcome AfterBoss(const TalkRow& row, StoryFlags f, const Cell& at);
// The flags after a talk row that is not a boss (the forest tale, the rock).
StoryFlags AfterTalk(const TalkRow& row, StoryFlags f);

}  // namespace worldcheck
