// The talk table: who or what answers on which cell, when it answers, and what the answer
// does to the story flags. A fixed table of the program, tried row by row in this order.
// Shared by the game, which runs it when the heroine talks, and by the world checker, which
// walks the story over it.
#pragma once
#include <array>

#include "shell/game_state.h"

namespace veldara {

// What a row does when it answers.
enum class TalkAction {
  DigHole,   // the man by the dug hole: his tale, and two books while flag 75 is 0
  Say,       // its lines only: a person, a book found, the rock's hole
  Heal,      // a free full heal
  OpenRock,  // the doll's screw opens the rock on map 18
  Boss,      // a boss scene and its battle
};

// Flag `flag` compared for equality with `value`; flag 0 stands for "always".
struct FlagIs {
  int flag = 0;
  int value = 0;
};

// Flag `flag` set to `value`; flag 0 sets nothing.
struct FlagSet {
  int flag = 0;
  int value = 0;
};

struct TalkRow {
  int row;                       // 1..20
  int map, x, y;                 // the cell the heroine faces
  FlagIs when;                   // the row answers only while this holds
  TalkAction action;
  int bossKind;                  // the enemy kind of a boss row; -1 for the others
  int beatenFlag;                // a boss that only lies there once this flag is not 0; 0 for none
  FlagIs givesWhen;              // the flags below are set only while this holds
  std::array<FlagSet, 2> gives;  // set after the row's lines
  const char* who;               // who or what answers, for the world checker's reports
};

constexpr int kNoBoss = -1;

// The 20 rows in the order they are tried.
constexpr std::array<TalkRow, 20> kTalkTable{{
    {1, 2, 11, 7, {}, TalkAction::DigHole, kNoBoss, 0, {BookLevelUp, 0}, {{{BookLevelUp, 1}, {BookTimeStop, 1}}},
     "the man who dug the hole"},
    {2, 32, 6, 10, {}, TalkAction::Say, kNoBoss, 0, {ForestFlag, 0}, {{{ForestFlag, 1}}}, "エネッセ"},
    {3, 5, 6, 11, {BookNam, 0}, TalkAction::Say, kNoBoss, 0, {}, {{{BookNam, 1}}}, "the book of ナム"},
    {4, 30, 5, 8, {BookBombSteal, 0}, TalkAction::Say, kNoBoss, 0, {}, {{{BookBombSteal, 1}}},
     "the book of ボムスチール"},
    {5, 12, 13, 6, {BookBubbliCall, 0}, TalkAction::Say, kNoBoss, 0, {}, {{{BookBubbliCall, 1}}},
     "the book of バブリコール"},
    {6, 58, 8, 8, {BookDestruction, 0}, TalkAction::Say, kNoBoss, 0, {}, {{{BookDestruction, 1}}},
     "the book of デストラクション"},
    {7, 32, 5, 5, {}, TalkAction::Say, kNoBoss, 0, {}, {}, "ドライバ"},
    {8, 32, 9, 3, {}, TalkAction::Say, kNoBoss, 0, {}, {}, "ニプト"},
    {9, 14, 4, 5, {}, TalkAction::Say, kNoBoss, 0, {}, {}, "the traveller at the blocked road"},
    {10, 26, 8, 10, {}, TalkAction::Boss, 7, 0, {}, {}, "dad？ (boss)"},
    {11, 40, 7, 3, {}, TalkAction::Boss, 10, 0, {}, {}, "the first doll (boss)"},
    {12, 55, 12, 6, {}, TalkAction::Boss, 8, BookRecover, {}, {}, "the man at the base (boss)"},
    {13, 52, 8, 5, {}, TalkAction::Boss, 11, 0, {}, {}, "the second doll (boss)"},
    {14, 62, 8, 3, {}, TalkAction::Boss, 9, 0, {}, {}, "ゾルベク (last boss)"},
    {15, 27, 7, 8, {}, TalkAction::Say, kNoBoss, 0, {}, {}, "the man in the cellar"},
    {16, 40, 11, 9, {}, TalkAction::Heal, kNoBoss, 0, {}, {}, "the healing spot of the glade"},
    {17, 60, 3, 7, {}, TalkAction::Heal, kNoBoss, 0, {}, {}, "the healing spot of the hollow"},
    {18, 60, 11, 11, {}, TalkAction::Say, kNoBoss, 0, {}, {}, "the stranded traveller"},
    // The rock's two rows ask for flag 60 by equality: once row 20 has set 2, neither answers.
    {19, 18, 13, 8, {ScrewFlag, 0}, TalkAction::Say, kNoBoss, 0, {}, {}, "the rock with a small hole"},
    {20, 18, 13, 8, {ScrewFlag, 1}, TalkAction::OpenRock, kNoBoss, 0, {}, {{{ScrewFlag, 2}}},
     "the rock, with the screw"},
}};

// Whether the test holds for the flags that `flag(n)` reads.
template <class FlagOf>
constexpr bool Holds(const FlagIs& test, const FlagOf& flag) {
  return test.flag == 0 || flag(test.flag) == test.value;
}

// Whether a boss row starts its battle: not while its boss lies beaten.
template <class FlagOf>
constexpr bool BossFights(const TalkRow& row, const FlagOf& flag) {
  return row.bossKind != kNoBoss && (row.beatenFlag == 0 || flag(row.beatenFlag) == 0);
}

// Sets the row's flags when they are due; `flag(n)` gives a reference to flag n.
template <class FlagRef>
constexpr void GiveFlags(const TalkRow& row, const FlagRef& flag) {
  if (!Holds(row.givesWhen, flag)) return;
  for (const FlagSet& s : row.gives)
    if (s.flag != 0) flag(s.flag) = s.value;
}

// Row i stands at place i - 1.
constexpr bool RowsInOrder() {
  for (size_t i = 0; i < kTalkTable.size(); ++i)
    if (kTalkTable[i].row != int(i) + 1) return false;
  return true;
}
static_assert(RowsInOrder());

}  // namespace veldara
