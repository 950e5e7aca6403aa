// A look at a shared library's file before the system's loader maps it. The loader maps each
// load segment from the file as its program headers place it; a segment that reaches past the
// end of a file cut short is mapped all the same, and the first read there kills the process.
#pragma once
#include <string>
#include <string_view>

namespace plat {

// What keeps `bytes`, a whole file, from being loaded into this program: empty when it is an
// ELF shared object of this program's class, byte order and processor whose program headers
// and load segments all lie inside the file. A file damaged inside its segments passes.
std::string ElfLoadTrouble(std::string_view bytes);

}  // namespace plat
