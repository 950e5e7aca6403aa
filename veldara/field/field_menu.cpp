#include "field/field_menu.h"

namespace veldara {

// Placeholder until the field menu is built.
void Timer5_Timer(Game&) {}

}  // namespace veldara
