/*
 * Fills the message window in two steps: the title line, then both credit lines, with a pump of
 * window messages between them.
 */
#include "field/about.h"

#include "shell/message_window.h"
#include "shell/waits.h"

namespace veldara {

void ShowAbout(Game& g) {
  g.MsgText = "Ｋｏｒｖａｎｅ ～ ゾルベクの野望";
  TextMoving(g);
  g.window.pump();
  g.MsgText = std::string(kCreditLines[0]);
  TextNotMoving(g);
  g.MsgText = std::string(kCreditLines[1]);
  TextBNotMoving(g);
  WaitTime(g, 200);
}

}  // namespace veldara
