/*
 * Key and stick reads forwarded to the host, plus two checks that merge a key with a stick value.
 */
#include "shell/input.h"

namespace veldara {

bool KeyPressed(Game& g, Key k) { return g.host.asyncKey(k); }

int StickDirection(Game& g) { return g.host.pad().JUDLR(1); }

int StickButtons(Game& g) { return g.host.pad().JB(1); }

bool DirectionAsked(Game& g, Key arrow, int stickCode) {
  // Both reads go into locals before the ||, so short-circuiting never skips the stick read.
  const bool key = KeyPressed(g, arrow);
  const int stick = StickDirection(g);
  return key || stick == stickCode;
}

bool ConfirmPressed(Game& g) {
  const bool space = KeyPressed(g, Key::Space);
  const int buttons = StickButtons(g);
  return space || buttons == 1;
}

}  // namespace veldara
