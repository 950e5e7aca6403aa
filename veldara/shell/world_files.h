// Reading the world from the data files in the game's folder.
#pragma once
#include <filesystem>

#include "shell/data_file.h"
#include "shell/world_tables.h"

namespace veldara {

// Reads item.dat, warp.dat, map0.dat..map64.dat, mapdata.dat and enem0.dat..enem17.dat, in
// this order, from `folder`. WarpCount must be set before. Throws DataError naming the file
// and the value when a file is missing or short, or a value does not fit, would index outside
// a table or lies outside the range in which the game's rules work.
void ReadWorldFiles(const std::filesystem::path& folder, WorldTables& world, EnemyTables& enemies);

// The single readers, in the order above.
void ReadItemFile(const std::filesystem::path& folder, WorldTables& world);
void ReadWarpFile(const std::filesystem::path& folder, WorldTables& world);
void ReadMapFiles(const std::filesystem::path& folder, WorldTables& world);
void ReadTileFile(const std::filesystem::path& folder, WorldTables& world);
void ReadEnemyFiles(const std::filesystem::path& folder, EnemyTables& enemies);

}  // namespace veldara
