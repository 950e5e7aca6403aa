/*
 * Searches the game as a graph whose nodes pair a set of story flags with a cell. A breadth-first
 * pass from a new game on the town entrance follows walks and flag-changing talks, records every
 * edge and every state beside the last battle, and reports bosses fought out of order. A backward
 * pass over those edges marks the states that can still finish, and a reverse walk per flag set
 * marks the cells that lead back to town. stagedPath then replays the fixed story order to build
 * the reported path and its stages.
 */
#include "story_search.h"

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <set>

#include "field_moves.h"
#include "talk_outcomes.h"

namespace worldcheck {
namespace {

// A new game and every lost battle put the heroine on the town entrance.
constexpr Cell kTownEntrance{0, 11, 9};
// The story in the order the tale tells it, as talk rows.
constexpr int kStoryRows[] = {10, 2, 11, 12, 13, 20, 14};

// Decodes a flag index as mixed-radix digits, lowest first: raid, cutter and recover take two
// values, forest three, and screw keeps the rest; 13 gives raid 1, cutter 0, recover 1, forest 1,
// screw 0. The digit order must match StoryFlags::index(), since node numbers are decoded here.
StoryFlags flagsOf(int index) {
  StoryFlags f;
  f.raid = index % 2, index /= 2;
  f.cutter = index % 2, index /= 2;
  f.recover = index % 2, index /= 2;
  f.forest = index % 3, index /= 3;
  f.screw = index;
  return f;
}

Cell cellOf(int index) { return Cell::fromIndex(index); }
// The flags sit above the cell, so n / Cell::kCount recovers the flags and n % Cell::kCount the
// cell.
int node(const StoryFlags& f, const Cell& c) { return f.index() * Cell::kCount + c.index(); }

// Every state one action leads to: a walking attempt, or a talk that changes the story.
struct Next {
  int to;
  int row;  // 0 for a walk
};
// Walks keep the flags, and a talk counts only beside a row that answers. A won boss moves her to
// AfterBoss's cell even when the flags stay the same, and the ending battle leads nowhere; any
// other talk adds an edge only when it changes the flags, so lines and healing spots add no
// self-loops.
std::vector<Next> successors(const BuiltWorld& w, const StoryFlags& f, const Cell& at) {
  std::vector<Next> out;
  for (const Cell& c : Moves(w, f, at)) out.push_back({node(f, c), 0});
  for (const TalkRow& r : TalkTable()) {
    if (!NextTo(at, r) || !RowAnswers(r, f)) continue;
    if (r.action == TalkAction::Boss) {
      const BossOutcome o = AfterBoss(r, f, at);
      if (!o.ending) out.push_back({node(o.flags, o.at), r.row});
    } else if (const StoryFlags after = AfterTalk(r, f); !(after == f)) {
      out.push_back({node(after, at), r.row});
    }
  }
  return out;
}

// Walks under fixed flags from `start` to a cell facing `row`; fills the event or returns false.
bool walkTo(const BuiltWorld& w, const StoryFlags& f, const Cell& start, const TalkRow& row, StoryEvent& ev) {
  // The goal test is the row's own answer rule under the current flags. An empty walk means she
  // already stands beside the row, so from falls back to start and steps is 0.
  const auto walk = ShortestWalk(w, f, start, [&](const Cell& at) { return NextTo(at, row) && RowAnswers(row, f); });
  if (!walk) return false;
  ev.from = walk->cells.empty() ? start : walk->cells.back();
  ev.steps = int(walk->cells.size());
  for (const Cell& c : walk->cells) ev.mapsWalked.push_back(c.map);
  return true;
}

// Cells from which the town can be reached by walking alone, under `f`.
std::vector<char> cellsReachingTown(const BuiltWorld& w, const StoryFlags& f) {
  // Reverses every move under these flags over all 65 maps; a breadth-first pass from the town
  // entrance over the reversed moves then marks each cell whose walk reaches the town.
  std::vector<std::vector<int>> back(Cell::kCount);
  for (int m = 0; m < 65; ++m)
    for (int x = 1; x <= 15; ++x)
      for (int y = 1; y <= 14; ++y)
        for (const Cell& c : Moves(w, f, {m, x, y})) back[c.index()].push_back(Cell{m, x, y}.index());
  std::vector<char> ok(Cell::kCount, 0);
  std::deque<int> queue{kTownEntrance.index()};
  ok[kTownEntrance.index()] = 1;
  while (!queue.empty()) {
    const int at = queue.front();
    queue.pop_front();
    for (int b : back[at])
      if (!ok[b]) ok[b] = 1, queue.push_back(b);
  }
  return ok;
}

// Every talk cell can be talked to, and every hidden item and warp point lies where the
// heroine can get, at some stage of the story.
void reachRules(const BuiltWorld& w, const std::vector<char>& seen, Problems& out) {
  std::vector<char> ever(Cell::kCount, 0);
  // Indexed by row number, which starts at 1, hence the extra slot.
  std::vector<char> talked(TalkTable().size() + 1, 0);
  for (int n = 0; n < int(seen.size()); ++n) {
    if (!seen[n]) continue;
    const StoryFlags f = flagsOf(n / Cell::kCount);
    const Cell at = cellOf(n % Cell::kCount);
    ever[at.index()] = 1;
    for (const TalkRow& row : TalkTable())
      if (NextTo(at, row) && RowAnswers(row, f)) talked[size_t(row.row)] = 1;
  }
  for (const TalkRow& row : TalkTable())
    if (!talked[size_t(row.row)] && row.bossKind != 9)
      out.push_back(Where(row.map, row.x, row.y) + " (" + row.who + "): the heroine can never talk to it");
  const auto& t = w.tables;
  // Hidden items are records 1 to 40 and warp points 1 to WarpCount; each counts as reached when
  // its cell was reached under any flags.
  for (int i = 1; i <= 40; ++i)
    if (!ever[Cell{t.HiddenMap[i], t.HiddenX[i], t.HiddenY[i]}.index()])
      out.push_back("item.dat record " + std::to_string(i) + ", " + Where(t.HiddenMap[i], t.HiddenX[i], t.HiddenY[i]) +
                    ": the heroine never gets there");
  for (int i = 1; i <= t.WarpCount; ++i)
    if (!ever[Cell{t.WarpMap[i], t.WarpX[i], t.WarpY[i]}.index()])
      out.push_back("warp point " + std::to_string(i) + ", " + Where(t.WarpMap[i], t.WarpX[i], t.WarpY[i]) +
                    ": the heroine never gets there");
}

// Replays kStoryRows from a new game, walking under the flags of the moment; a boss leaves her
// where AfterBoss puts her, any other talk where she stood. Rows are looked up at rowNumber - 1,
// so the table must list them by row number. The first unreachable row adds one problem and leaves
// complete false.
void stagedPath(const BuiltWorld& w, StoryResult& r) {
  StoryFlags f;
  Cell at = kTownEntrance;
  for (int rowNumber : kStoryRows) {
    const TalkRow& row = TalkTable()[rowNumber - 1];
    StoryEvent ev;
    ev.row = rowNumber;
    ev.what = row.who;
    ev.before = f;
    if (!walkTo(w, f, at, row, ev)) {
      r.problems.push_back("the story stops: " + std::string(row.who) + " at " + Where(row.map, row.x, row.y) +
                           " cannot be reached from " + Where(at.map, at.x, at.y) + " (" + Describe(f) + ")");
      return;
    }
    if (row.action == TalkAction::Boss) {
      const BossOutcome o = AfterBoss(row, f, ev.from);
      f = o.flags;
      at = o.at;
    } else {
      f = AfterTalk(row, f);
      at = ev.from;
    }
    ev.after = f;
    r.path.push_back(ev);
  }
  r.complete = true;
}

}  // namespace

std::string Describe(const StoryFlags& f) {
  std::string s;
  auto add = [&](const std::string& part) { s += (s.empty() ? "" : ", ") + part; };
  if (f.raid) add("dad along");
  if (f.forest) add("told of the book");
  if (f.cutter) add("first doll beaten");
  if (f.recover) add("base boss beaten");
  if (f.screw == 1) add("screw taken");
  if (f.screw == 2) add("rock opened");
  return s.empty() ? "the start" : s;
}

StoryResult SearchStory(const BuiltWorld& w) {
  StoryResult r;
  // Forward over every state the heroine can reach from a new game.
  const int total = StoryFlags::kCount * Cell::kCount;
  std::vector<char> seen(total, 0);
  std::vector<std::pair<int, int>> edges;
  std::vector<int> goals;
  std::deque<int> queue{node(StoryFlags{}, kTownEntrance)};
  seen[queue.front()] = 1;
  // Any state beside this row's cell is a goal, whether or not the row answers there.
  const TalkRow& last = TalkTable()[13];
  while (!queue.empty()) {
    const int n = queue.front();
    queue.pop_front();
    const StoryFlags f = flagsOf(n / Cell::kCount);
    const Cell at = cellOf(n % Cell::kCount);
    if (NextTo(at, last)) goals.push_back(n);
    for (const Next& s : successors(w, f, at)) {
      edges.push_back({n, s.to});
      if (!seen[s.to]) seen[s.to] = 1, queue.push_back(s.to);
      // Walk edges carry row 0 and skip the order checks. Each check runs per edge, so one gate
      // left open can be reported from many cells.
      if (s.row == 0) continue;
      const TalkRow& row = TalkTable()[s.row - 1];
      if (row.bossKind >= 8 && !f.raid)
        r.problems.push_back(std::string(row.who) + " at " + Where(row.map, row.x, row.y) +
                             " can be fought before dad travels along (from " + Where(at.map, at.x, at.y) + ")");
      if (row.bossKind == 11 && f.screw != 0)
        r.problems.push_back("the second doll at " + Where(row.map, row.x, row.y) +
                             " can be reached again after its screw was taken: map 48 (14, 3) does not close");
      if (row.bossKind == 10 && f.cutter != 0)
        r.problems.push_back("the first doll at " + Where(row.map, row.x, row.y) +
                             " can be reached again: the forest does not close behind the heroine");
    }
  }
  std::set<int> maps;
  for (int n = 0; n < total; ++n)
    if (seen[n]) ++r.reachableStates, maps.insert(cellOf(n % Cell::kCount).map);
  r.reachableMaps = int(maps.size());
  if (goals.empty()) r.problems.push_back("the last battle with ゾルベク at map 62 (8, 3) can never be reached");

  // Backward from the last battle: every reachable state must still lead there.
  std::vector<std::vector<int>> back(total);
  // Reversing the recorded edges lets a pass from the goals mark every state with a route to the
  // last battle.
  for (const auto& [a, b] : edges) back[b].push_back(a);
  std::vector<char> finishes(total, 0);
  std::deque<int> q2(goals.begin(), goals.end());
  for (int g : goals) finishes[g] = 1;
  while (!q2.empty()) {
    const int n = q2.front();
    q2.pop_front();
    for (int b : back[n])
      if (!finishes[b]) finishes[b] = 1, q2.push_back(b);
  }
  // And by walking alone she can always get back to the town.
  std::vector<std::vector<char>> toTown(StoryFlags::kCount);
  std::set<std::pair<int, int>> reported;  // (flags, map)
  for (int n = 0; n < total; ++n) {
    if (!seen[n]) continue;
    const int fi = n / Cell::kCount;
    const Cell at = cellOf(n % Cell::kCount);
    // Built once per flag set on first use; an empty vector marks one not built yet.
    if (toTown[fi].empty()) toTown[fi] = cellsReachingTown(w, flagsOf(fi));
    // lost is judged only when some goal exists; otherwise the missing-ending problem already
    // covers it.
    const bool stuck = !toTown[fi][at.index()], lost = !goals.empty() && !finishes[n];
    // Each flag set and map is reported once, and only the first 12 such pairs produce lines.
    if ((stuck || lost) && reported.insert({fi, at.map}).second && reported.size() <= 12)
      r.problems.push_back(Where(at.map, at.x, at.y) + " (" + Describe(flagsOf(fi)) + "): " +
                           (stuck ? "the heroine cannot walk back to the town from here"
                                  : "the story can no longer be finished from here"));
  }
  reachRules(w, seen, r.problems);
  stagedPath(w, r);
  // The maps open at each stage of the path, and those its walk enters for the first time.
  std::set<int> known;
  // i runs one past the last event so the stage after it is counted too; a stage with the same
  // flags as the previous one is not listed again.
  for (size_t i = 0; i <= r.path.size(); ++i) {
    const StoryFlags f = i == 0 ? StoryFlags{} : r.path[i - 1].after;
    std::set<int> open;
    for (int c = 0; c < Cell::kCount; ++c)
      if (seen[f.index() * Cell::kCount + c]) open.insert(cellOf(c).map);
    if (r.stageMaps.empty() || !(r.stageMaps.back().first == f)) r.stageMaps.push_back({f, int(open.size())});
    if (i == r.path.size()) break;
    // A map counts as opened by the earliest event whose walk enters it.
    for (int m : r.path[i].mapsWalked)
      if (known.insert(m).second) r.path[i].mapsOpened.push_back(m);
  }
  return r;
}

}  // namespace worldcheck
