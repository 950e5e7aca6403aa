// Writing the world's data files from the sources: CRLF line ends, one record per line,
// values separated by commas, enemy texts in code page 932.
#pragma once
#include <filesystem>
#include <string>

#include "world_source.h"

namespace worldsrc {

// The text of each data file.
std::string ItemFileText(const WorldSource& w);
std::string TileFileText(const WorldSource& w);
std::string WarpFileText(const WorldSource& w);
std::string MapFileText(const MapSource& m);
std::string EnemyFileText(const EnemyKind& e);  // throws SourceError when a text has no Shift-JIS form
std::string SaveFileText(const std::vector<int>& values);

// Writes item.dat, mapdata.dat, warp.dat, map0.dat..map64.dat and enem0.dat..enem17.dat into `folder`.
void WriteWorldFiles(const WorldSource& w, const std::filesystem::path& folder);
// Writes `text` to `path` (binary, as it stands).
void WriteFile(const std::filesystem::path& path, const std::string& text);

}  // namespace worldsrc
