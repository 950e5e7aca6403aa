// Fixed places, talk cells, hidden items and enemies.
#include <set>
#include <tuple>

#include "talk_outcomes.h"
#include "world_rules.h"

namespace worldcheck {
namespace {

// All story flags at their first value.
const StoryFlags kStart{};

// True when any of the four orthogonal neighbours is walkable under these flags.
bool facedFromWalkable(const BuiltWorld& w, const StoryFlags& f, int map, int x, int y) {
  static const int dx[4] = {0, 1, 0, -1}, dy[4] = {-1, 0, 1, 0};
  for (int d = 0; d < 4; ++d)
    if (Walkable(w, f, map, x + dx[d], y + dy[d])) return true;
  return false;
}

}  // namespace

Problems CheckFixedPlaces(const BuiltWorld& w) {
  Problems out;
  const auto& t = w.tables;
  struct Kind {
    int tile;
    bool walkable;
    const char* what;
  } kinds[] = {{44, true, "the opened rock"}, {50, true, "the open path"}, {131, false, "the rock with a hole"},
               {133, false, "the barrier"}};
  // Each listed tile's TileBlock must match the walkability its role needs.
  for (const Kind& k : kinds)
    if ((t.TileBlock[k.tile] == 0) != k.walkable)
      out.push_back("mapdata.dat: tile " + std::to_string(k.tile) + " (" + k.what + ") must be " +
                    (k.walkable ? "walkable" : "blocked"));
  struct Fixed {
    int map, x, y;
    StoryFlags flags;
    const char* what;
  } cells[] = {
      {0, 11, 9, kStart, "the town entrance"},
      {63, 8, 4, kStart, "the heroine's place in the opening"},
      {12, 10, 7, {0, 1, 0, 0, 1}, "the step into the forest"},
      {12, 10, 8, kStart, "the cell below the forest path"},
      {2, 11, 12, {0, 0, 0, 0, 1}, "where the heroine wakes after the base"},
      {12, 10, 8, {0, 1, 0, 1, 1}, "where the heroine is sent back from the forest"},
      {48, 14, 3, kStart, "the narrow way to the second doll"},
  };
  // Each fixed cell is checked under its own flags: {0, 1, 0, 0, 1}, for example, is forest 1 and
  // raid 1 with the rest at 0.
  for (const Fixed& c : cells)
    if (!Walkable(w, c.flags, c.map, c.x, c.y))
      out.push_back(Where(c.map, c.x, c.y) + " (" + c.what + ") is not walkable");
  // The riverside of the opening shows the fouled river.
  bool fouled = false;
  // Any one cell of tile 29 among map 63's inner cells is enough.
  for (int x = 1; x <= 15; ++x)
    for (int y = 1; y <= 14; ++y) fouled = fouled || t.MapTile[63][x][y] == 29;
  if (!fouled) out.push_back("map 63: the riverside of the opening shows no fouled river (tile 29)");
  // Below row 6 of map 28 the heroine is on map 31 without a change on the screen.
  for (int x = 1; x <= 15; ++x)
    for (int y = 1; y <= 14; ++y) {
      const int a = t.MapTile[28][x][y], b = t.MapTile[31][x][y];
      // Sheet positions are compared, not tile numbers, so two different tiles drawn from the same
      // sheet cell still pass.
      if (t.TileSx[a] != t.TileSx[b] || t.TileSy[a] != t.TileSy[b]) {
        out.push_back(Where(31, x, y) + " does not look like " + Where(28, x, y) + ": the switch between them would show");
        // Setting x past 15 and breaking leaves both loops, so only the first mismatch is
        // reported.
        x = 16;
        break;
      }
    }
  // The ending's map keeps the last boss's cell and the cell she fought from.
  if (t.MapTile[64][8][3] != t.MapTile[62][8][3] || !Walkable(w, kStart, 64, 8, 4))
    out.push_back("map 64 (8, 4): the ending does not keep the place from which ゾルベク is fought");
  return out;
}

Problems CheckTalkCells(const BuiltWorld& w) {
  Problems out;
  for (const TalkRow& r : TalkTable()) {
    // Each talk row is checked under the flags it needs: row 20 with screw 1, and rows whose
    // bossKind is 8 or above with raid 1.
    StoryFlags f;
    if (r.row == 20) f.screw = 1;
    if (r.bossKind >= 8 || r.bossKind == 10) f.raid = 1;
    // Someone stands on a talk cell, so its tile must block.
    if (w.tables.TileBlock[TileAt(w, f, r.map, r.x, r.y)] == 0)
      out.push_back(Where(r.map, r.x, r.y) + " (" + r.who + "): the talk cell is walkable; someone must stand there");
    if (!facedFromWalkable(w, f, r.map, r.x, r.y))
      out.push_back(Where(r.map, r.x, r.y) + " (" + r.who + "): no walkable cell faces the talk cell");
  }
  return out;
}

Problems CheckHiddenItems(const BuiltWorld& w) {
  Problems out;
  const auto& t = w.tables;
  std::set<std::tuple<int, int, int>> warps;
  // Every warp cell is collected as a (map, x, y) triple for the lookups below.
  for (int i = 1; i <= t.WarpCount; ++i) warps.insert({t.WarpMap[i], t.WarpX[i], t.WarpY[i]});
  bool bomb8 = false, bomb9 = false;
  // Hidden item records 1 to 40.
  for (int i = 1; i <= 40; ++i) {
    const std::string at = "item.dat record " + std::to_string(i) + ", " + Where(t.HiddenMap[i], t.HiddenX[i], t.HiddenY[i]);
    // The items are checked with screw 2, forest 1 and raid 1, recover and cutter left at 0.
    StoryFlags open{2, 1, 0, 0, 1};
    if (!Walkable(w, open, t.HiddenMap[i], t.HiddenX[i], t.HiddenY[i])) out.push_back(at + ": not a walkable cell");
    if (warps.count({t.HiddenMap[i], t.HiddenX[i], t.HiddenY[i]})) out.push_back(at + ": lies on a warp point");
    // Maps 63 and above are rejected for hidden items.
    if (t.HiddenMap[i] >= 63) out.push_back(at + ": lies on a map the heroine never walks");
    // Bombs 8 and 9 each need at least one of the 40 records to hold them.
    bomb8 = bomb8 || t.HiddenItem[i] == 8;
    bomb9 = bomb9 || t.HiddenItem[i] == 9;
  }
  if (!bomb8) out.push_back("item.dat: no findable ドライバボム (bomb 8): it is not sold");
  if (!bomb9) out.push_back("item.dat: no findable daviボム (bomb 9): it is not sold");
  return out;
}

Problems CheckEnemies(const BuiltWorld& w) {
  Problems out;
  const auto& e = w.enemies;
  // The game's reader holds the numbers to the ranges in which a battle works; a victory's
  // lines name the coins and the points won, and a reward of 0 reads as nothing won.
  for (int k = 0; k < 18; ++k) {
    const std::string file = "enem" + std::to_string(k) + ".dat";
    if (e.TekiName[k].empty()) out.push_back(file + ": the name is empty");
    if (e.TekiSpMsg[k].empty()) out.push_back(file + ": the special attack line is empty");
    if (e.TekiBonus[k] == 0) out.push_back(file + ": bonus 0: the victory's line shows a growth of ０ points");
    if (e.TekiCoin[k] == 0) out.push_back(file + ": coins 0: the victory's line shows ０ coins won");
  }
  // Only the three slots of maps 0..62 are checked; kinds 7 to 11 are rejected in random battle
  // slots.
  for (int m = 0; m < 63; ++m)
    for (int s = 0; s < 3; ++s) {
      const int k = w.tables.MapEnemy[m][s];
      if (k >= 7 && k <= 11)
        out.push_back("map" + std::to_string(m) + ".dat: enemy slot " + std::to_string(s + 1) + " is boss kind " +
                      std::to_string(k) + "; random battles use kinds 0..6 and 12..17");
    }
  return out;
}

}  // namespace worldcheck
