// Where each map sits on the atlas: maps joined by their edges stand side by side as on the
// island; maps reached only by warps form their own groups, packed in rows below.
#pragma once
#include <map>
#include <vector>

namespace atlas {

// A map and the maps entered off its four edges (itself where an edge leads nowhere).
struct MapLinks {
  int map = 0;
  int north = 0, south = 0, west = 0, east = 0;
};

// A place on the atlas grid, in whole map slots from the top left.
struct Slot {
  int column = 0, row = 0;
  bool operator==(const Slot&) const = default;
};

// Slots for every given map, no two alike. Links to maps not given are ignored. A group
// grows from its lowest map along links that lead both ways, then along one-way links; a map
// whose slot is taken starts a group of its own. The first group stands on top; the others
// follow in rows no wider than it (or `minWidth` slots), by their lowest map.
std::map<int, Slot> LayOutMaps(const std::vector<MapLinks>& maps, int minWidth = 4);

}  // namespace atlas
