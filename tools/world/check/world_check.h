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
  JourneyOptions journey;
};

// Checks the data files in `folder` (item.dat, warp.dat, the maps, mapdata.dat, the enemies
// and save.dat).
CheckResult CheckWorld(const std::filesystem::path& folder, const CheckOptions& options);

}  // namespace worldcheck
