// The whole check of a built game folder: every rule, the story search and the simulated
// journey, with the short report it prints.
#pragma once
#include <filesystem>
#include <string>

#include "built_world.h"
#include "journey_sim.h"

namespace worldcheck {

struct CheckResult {
  Problems problems;   // empty when the world keeps every rule
  std::string report;  // maps, regions, the story path, the battles
};

struct CheckOptions {
  bool simulate = true;  // run the journey simulation and hold the world to its targets
  // The saved game to check as the one the game ships with; empty: the folder's save.dat.
  // The game folder's own save.dat becomes the player's as soon as a game is saved.
  std::filesystem::path save;
  // The built tile sheet whose pictures the brightness rule measures; empty: the one the build
  // draws beside the game folder (../assets/pictures/tile_sheet.bmp), measured when it is there.
  std::filesystem::path tileSheet;
  JourneyOptions journey;
};

// Checks the data files in `folder` (item.dat, warp.dat, the maps, mapdata.dat, the enemies)
// and the shipped save.dat (options.save, or the folder's).
CheckResult CheckWorld(const std::filesystem::path& folder, const CheckOptions& options);

}  // namespace worldcheck
