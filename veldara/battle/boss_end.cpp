#include "battle/boss_end.h"

#include "battle/boss_aftermath.h"
#include "field/field_drawing.h"
#include "field/story_map_changes.h"

namespace veldara {
namespace {

// The way back to the field after every aftermath: FieldMode armed first (its tick comes
// after the battle's tick has returned), the window closed, the field redrawn with the map
// changes the story flags now call for, and the boss flag cleared.
void BackToField(Game& g) {
  g.form.Timer1.setEnabled(true);
  CloseMessageWindow(g);
  g.window.pump();
  MapChange(g);
  RedrawField(g);
  g.BossSen = 0;
  g.window.pump();
}

}  // namespace

void BossEnd(Game& g) {
  BossAftermath(g);  // after the last boss it ends the program
  BackToField(g);
}

}  // namespace veldara
