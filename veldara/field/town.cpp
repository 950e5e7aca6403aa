#include "field/town.h"

namespace veldara {

// Placeholder until the town is built.
void HomeTown(Game&) {}
void Timer4_Timer(Game&) {}

}  // namespace veldara
