/*
 * Loads a built game folder and its save into one world, runs every rule check and then the story
 * search, and gathers their problems into one list. The report text is built alongside: map
 * counts, the story regions and path, brightness, battle lines and, when asked for and the story
 * path is complete, the simulated journey held to its targets. A world that fails to load yields
 * just that load problem and an empty report.
 */
#include "world_check.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>
#include <stdexcept>

#include "battle_line_rule.h"
#include "bitmap/bitmap.h"
#include "brightness_rule.h"
#include "shell/data_file.h"
#include "story_search.h"
#include "talk_outcomes.h"
#include "world_rules.h"

namespace worldcheck {
namespace {

void append(Problems& to, const Problems& from) { to.insert(to.end(), from.begin(), from.end()); }

// Rounds a share to whole percent: 0.456 gives "46 %".
std::string percent(double v) { return std::to_string(int(std::lround(v * 100))) + " %"; }

void reportStory(std::ostringstream& out, const StoryResult& s) {
  out << "regions (maps the heroine can reach):\n";
  for (const auto& [flags, maps] : s.stageMaps) out << "  " << Describe(flags) << ": " << maps << " maps\n";
  out << "story path (" << (s.complete ? "complete" : "broken") << "):\n";
  int i = 0;
  for (const StoryEvent& ev : s.path)
    out << "  " << ++i << ". " << ev.steps << " steps, then from " << Where(ev.from.map, ev.from.x, ev.from.y) << ": "
        << ev.what << "\n";
}

void reportJourney(std::ostringstream& out, const JourneyResult& j, const JourneyOptions& o) {
  out << "battles (" << o.runs << " simulated journeys, " << o.exploreSteps << " steps exploring each map the path enters):\n";
  for (const BossStage& b : j.bosses) {
    int bombs = 0;
    // Bombs are summed over kinds 1 to 9 of the stats held before the boss.
    for (int k = 1; k <= 9; ++k) bombs += b.before.bombs[size_t(k)];
    char line[256];
    std::snprintf(line, sizeof line,
                  "  %s (kind %d) after %.0f battles (%s of the random ones won): HP %d, attack %d, speed %d, %d bombs; wins %s, %.1f tries\n",
                  b.name.c_str(), b.kind, b.battlesBefore, percent(b.randomWinRate).c_str(), b.before.maxHp, b.before.pow, b.before.speed, bombs,
                  percent(b.winRate).c_str(), b.attempts);
    out << line;
  }
  char line[160];
  std::snprintf(line, sizeof line, "  random battles won: %s; expected battles to the ending: %.0f\n",
                percent(j.randomWinRate).c_str(), j.battlesToEnding);
  out << line;
}

void checkBrightness(const BuiltWorld& w, const std::filesystem::path& folder, const CheckOptions& options,
                     CheckResult& r, std::ostringstream& out) {
  // An explicit tile sheet is not checked for existence, so a missing one surfaces as a load
  // problem; only an absent default sheet is just noted in the report.
  std::filesystem::path sheet = options.tileSheet;
  if (sheet.empty()) {
    sheet = folder / ".." / "assets" / "pictures" / "tile_sheet.bmp";
    if (!std::filesystem::exists(sheet)) {
      out << "brightness: not measured (no tile sheet at " << sheet.string() << ")\n";
      return;
    }
  }
  std::vector<MapBrightness> figures;
  try {
    figures = MeasureBrightness(w, plat::loadBmpFile(sheet.string()));
  } catch (const plat::BitmapError& e) {
    r.problems.push_back(e.what());
    return;
  }
  append(r.problems, CheckBrightness(figures));
  // Sorting by gap puts the maps whose walkable and blocking cells lie closest in brightness
  // first; the report shows at most five.
  std::sort(figures.begin(), figures.end(), [](const MapBrightness& a, const MapBrightness& b) { return a.gap() < b.gap(); });
  out << "brightness (walkable cells against the blocking cells beside them, at least " << int(kMinBrightnessGap)
      << " apart); the closest maps:\n";
  for (size_t i = 0; i < figures.size() && i < 5; ++i) {
    char line[120];
    std::snprintf(line, sizeof line, "  map %d: %.1f (walkable %.1f, blocking %.1f)\n", figures[i].map, figures[i].gap(),
                  figures[i].walkable, figures[i].blocking);
    out << line;
  }
}

void checkBattleLines(const BuiltWorld& w, CheckResult& r, std::ostringstream& out) {
  std::vector<BattleLine> lines;
  try {
    // The renderer is built inside the try, so a failure to create it is reported like a failed
    // measurement.
    plat::TextRenderer text;
    lines = MeasureBattleLines(w, text);
  } catch (const std::runtime_error& e) {
    r.problems.push_back(std::string("the battle lines were not measured: ") + e.what());
    return;
  }
  append(r.problems, CheckBattleLines(lines));
  const auto widest =
      std::max_element(lines.begin(), lines.end(), [](const BattleLine& a, const BattleLine& b) { return a.width < b.width; });
  out << "battle lines on message line 1 (one row of " << MessageLine1WrapWidth() << " pixels): the widest is "
      << widest->width << " pixels, " << widest->source << ": " << widest->text << "\n";
}

}  // namespace

CheckResult CheckWorld(const std::filesystem::path& folder, const CheckOptions& options) {
  CheckResult r;
  BuiltWorld w;
  // Without an explicit save, the folder's own save.dat is checked.
  const std::filesystem::path save = options.save.empty() ? folder / "save.dat" : options.save;
  try {
    w = LoadBuiltWorld(folder, save);
  } catch (const veldara::DataError& e) {
    r.problems.push_back(e.what());
    return r;
  }
  append(r.problems, CheckFileLayout(folder, save));
  append(r.problems, CheckSave(w));
  append(r.problems, CheckFixedPlaces(w));
  append(r.problems, CheckTalkCells(w));
  append(r.problems, CheckWarps(w));
  append(r.problems, CheckEdges(w));
  append(r.problems, CheckHiddenItems(w));
  append(r.problems, CheckEnemies(w));
  append(r.problems, CheckRoadPatterns(w));
  const StoryResult story = SearchStory(w);
  append(r.problems, story.problems);

  std::ostringstream out;
  out << "maps: 65, " << story.reachableMaps << " of them reachable in play; " << story.reachableStates
      << " places and story stages searched\n";
  reportStory(out, story);
  checkBrightness(w, folder, options, r, out);
  checkBattleLines(w, r, out);
  // The simulation takes the story result and runs only when the staged story path reached its
  // end.
  if (options.simulate && story.complete) {
    const JourneyResult j = SimulateJourney(w, story, options.journey);
    reportJourney(out, j, options.journey);
    if (j.unfinished > 0)
      r.problems.push_back("simulation: " + std::to_string(j.unfinished) + " of " +
                           std::to_string(options.journey.runs) + " journeys could not beat a boss");
    // The expected battles to the ending must lie within 60 to 150, and each boss must be won at
    // least half the time.
    if (j.battlesToEnding < 60 || j.battlesToEnding > 150)
      r.problems.push_back("simulation: " + std::to_string(int(j.battlesToEnding)) +
                           " battles to the ending, expected 60 to 150");
    for (const BossStage& b : j.bosses)
      if (b.winRate < 0.5)
        r.problems.push_back("simulation: " + b.name + " (kind " + std::to_string(b.kind) + ") is won only " +
                             percent(b.winRate) + " of the time at the heroine's expected values");
  }
  r.report = out.str();
  return r;
}

}  // namespace worldcheck
