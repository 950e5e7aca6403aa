/*
 * Holds the game's fixed table of 20 talk cells, each with its map, position, label, effect and,
 * for a boss, its enemy kind, together with the story rules that read it. RowAnswers gates three
 * rows on the flags, AfterBoss maps a boss kind to the flags and cell a win leaves, and AfterTalk
 * applies the forest tale and the rock.
 */
#include "talk_table.h"

namespace worldcheck {

const std::vector<TalkRow>& TalkTable() {
  using E = TalkEffect;
  static const std::vector<TalkRow> rows = {
      {1, 2, 11, 7, "the man who dug the hole", E::Line},
      {2, 32, 6, 10, "エネッセ", E::TellForest},
      {3, 5, 6, 11, "the book of ナム", E::Book},
      {4, 30, 5, 8, "the book of ボムスチール", E::Book},
      {5, 12, 13, 6, "the book of バブリコール", E::Book},
      {6, 58, 8, 8, "the book of デストラクション", E::Book},
      {7, 32, 5, 5, "ドライバ", E::Line},
      {8, 32, 9, 3, "ニプト", E::Line},
      {9, 14, 4, 5, "the traveller at the blocked road", E::Line},
      {10, 26, 8, 10, "dad？ (boss)", E::Boss, 7},
      {11, 40, 7, 3, "the first doll (boss)", E::Boss, 10},
      {12, 55, 12, 6, "the man at the base (boss)", E::Boss, 8},
      {13, 52, 8, 5, "the second doll (boss)", E::Boss, 11},
      {14, 62, 8, 3, "ゾルベク (last boss)", E::Boss, 9},
      {15, 27, 7, 8, "the man in the cellar", E::Line},
      {16, 40, 11, 9, "the healing spot of the glade", E::Heal},
      {17, 60, 3, 7, "the healing spot of the hollow", E::Heal},
      {18, 60, 11, 11, "the stranded traveller", E::Line},
      {19, 18, 13, 8, "the rock with a small hole", E::Line},
      {20, 18, 13, 8, "the rock, with the screw", E::OpenRock},
  };
  return rows;
}

// Rows 19 and 20 share the rock's cell: screw 0 picks the first, screw 1 the second, and once the
// rock is open (screw 2) neither answers.
bool RowAnswers(const TalkRow& row, const StoryFlags& f) {
  if (row.row == 12) return f.recover == 0;  // the beaten man only lies there
  if (row.row == 19) return f.screw == 0;
  if (row.row == 20) return f.screw == 1;
  return true;
}

BossOutcome AfterBoss(const TalkRow& row, StoryFlags f, const Cell& at) {
  // Boss kinds without a case, such as 9, mark the ending.
  switch (row.boss) {
    case 7: f.raid = 1; return {f, {2, 11, 12}};
    case 10: f.cutter = 1; return {f, {12, 10, 8}};
    case 11: f.screw = 1; return {f, {48, 14, 3}};
    case 8: f.recover = 1; return {f, at};
    default: return {f, at, true};
  }
}

StoryFlags AfterTalk(const TalkRow& row, StoryFlags f) {
  // The forest tale only moves forest from 0 to 1, leaving any higher value as it is.
  if (row.effect == TalkEffect::TellForest && f.forest == 0) f.forest = 1;
  if (row.effect == TalkEffect::OpenRock) f.screw = 2;
  return f;
}

}  // namespace worldcheck
