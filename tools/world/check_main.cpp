// world_check: checks the built world in a game folder and prints its report.
//
//   world_check <game folder> [--save SHIPPED_SAVE] [--tiles TILE_SHEET.bmp] [--no-simulation] [--runs N]
//               [--dodge SHARE]
//
// Exits 0 when every rule holds, 1 with one line per broken rule otherwise.
#include <cstdlib>
#include <iostream>
#include <string>

#include "check/world_check.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::cerr << "usage: world_check <game folder> [--save SHIPPED_SAVE] [--tiles TILE_SHEET.bmp] [--no-simulation] "
                 "[--runs N] [--dodge SHARE]\n";
    return 2;
  }
  worldcheck::CheckOptions options;
  for (int i = 2; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--no-simulation") options.simulate = false;
    else if (arg == "--save" && i + 1 < argc) options.save = argv[++i];
    else if (arg == "--tiles" && i + 1 < argc) options.tileSheet = argv[++i];
    else if (arg == "--runs" && i + 1 < argc) options.journey.runs = std::atoi(argv[++i]);
    else if (arg == "--dodge" && i + 1 < argc)  // share of normal blows the player reflects
      options.journey.random.dodge = options.journey.boss.dodge = std::atof(argv[++i]);
    else {
      std::cerr << "world_check: unknown option " << arg << "\n";
      return 2;
    }
  }
  const worldcheck::CheckResult r = worldcheck::CheckWorld(argv[1], options);
  std::cout << r.report;
  for (const std::string& p : r.problems) std::cout << "PROBLEM: " << p << "\n";
  std::cout << (r.problems.empty() ? "world check passed\n" : "world check FAILED\n");
  return r.problems.empty() ? 0 : 1;
}
