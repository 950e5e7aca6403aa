#include "field/field_mode.h"

namespace veldara {

void Timer1_Timer(Game& g) {
  // Walking is not built yet: the field stays as drawn.
  g.form.Timer1.setEnabled(false);
  g.form.Timer1.setEnabled(true);
}

}  // namespace veldara
