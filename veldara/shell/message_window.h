// The message window and the status panel.
#pragma once
#include <span>
#include <string>

#include "shell/game.h"

namespace veldara {

// Shows MsgText on line 1 with "▼" and waits for the confirm input to be released, pressed
// and released; then plays the confirm sound. The window stays open.
void TextMoving(Game& g);
// Shows the lines one after another, each with TextMoving.
void PlayLines(Game& g, std::span<const char* const> lines);
// Writes MsgText on line 1 and empties line 2; no wait.
void TextNotMoving(Game& g);
// Writes MsgText on line 2; no wait.
void TextBNotMoving(Game& g);
// Sets MsgText to `text` and shows it on line 1, emptying line 2 (TextNotMoving).
void ShowLine1(Game& g, std::string text);
// Sets MsgText to `text` and shows it on line 2 (TextBNotMoving).
void ShowLine2(Game& g, std::string text);
// Writes the heroine's five values into the status panel in plain digits.
void HPSousa(Game& g);

}  // namespace veldara
