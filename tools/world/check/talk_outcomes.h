// What talking does to the story, as the checker walks it over the game's talk table: which
// rows answer with the story's flags, and what a talk or a won boss battle leaves behind.
#pragma once
#include "built_world.h"
#include "field/talk_table.h"

namespace worldcheck {

using veldara::TalkAction;
using veldara::TalkRow;

// The game's 20 rows in the order it tries them.
inline constexpr const auto& TalkTable() { return veldara::kTalkTable; }
// True when the heroine on `at` stands next to the row's cell (she talks to it facing it).
bool NextTo(const Cell& at, const TalkRow& row);
// True when the row answers with these flags, a boss row only when its battle starts.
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
