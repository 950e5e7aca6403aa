#include "shell/shutdown.h"

#include "shell/save_file.h"
#include "shell/vb_dsound.h"

namespace veldara {
namespace {

// The program is ending: the last pump shows the window's final state and handles no click or
// close request any more.
void LastPump(Game& g) {
  g.window.onClick = nullptr;
  g.window.onClose = nullptr;
  g.window.pump();
}

}  // namespace

void EndWithoutSaving(Game& g, ProgramEnd::Reason reason) {
  g.dd.ddQuit();
  ReleaseSounds(g);
  LastPump(g);
  throw ProgramEnd{reason};
}

void Endmae(Game& g) {
  if (g.NoSave == 0) StSave(g);
  EndWithoutSaving(g, ProgramEnd::Reason::Endmae);
}

void Form_Unload(Game& g) {
  ReleaseSounds(g);
  g.dd.ddQuit();
  LastPump(g);
  throw ProgramEnd{ProgramEnd::Reason::FormUnload};
}

}  // namespace veldara
