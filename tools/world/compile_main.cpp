// world_compile: turns the readable world sources into the game's data files.
//
//   world_compile <source folder> <game folder> <shipped save.dat>
//
// Writes the data files into the game folder and the shipped saved game to the given path.
// The build lays that save.dat into the game folder only when it has none.
#include <filesystem>
#include <iostream>

#include "source/data_writer.h"

int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage: world_compile <source folder> <game folder> <shipped save.dat>\n";
    return 2;
  }
  try {
    const worldsrc::WorldSource world = worldsrc::LoadWorldSource(argv[1]);
    const std::filesystem::path game = argv[2];
    worldsrc::WriteWorldFiles(world, game);
    const std::string save = worldsrc::SaveFileText(world.save);
    const std::filesystem::path shipped = argv[3];
    std::filesystem::create_directories(shipped.parent_path());
    worldsrc::WriteFile(shipped, save);
  } catch (const std::exception& e) {
    std::cerr << "world_compile: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
