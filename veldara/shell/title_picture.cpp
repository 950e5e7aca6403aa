/*
 * Takes the title picture off; the pump lets the repaint happen first.
 */
#include "shell/title_picture.h"

namespace veldara {

void HideTitlePicture(Game& g) {
  g.form.Image2().hide();
  g.form.Image2().Refresh();
  g.window.pump();
}

}  // namespace veldara
