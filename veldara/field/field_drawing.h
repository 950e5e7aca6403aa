// Drawing the field: the current map's 15 x 14 cells and the heroine on her cell.
#pragma once
#include "shell/game.h"

namespace veldara {

// The top-left pixel of cell (x, y): column 1 starts 10 pixels left of the window.
constexpr int CellX(int x) { return 32 * x - 42; }
constexpr int CellY(int y) { return 32 * y - 30; }

// Clears the back buffer, draws the map and the heroine (facing Muki), and presents.
void MapWrite(Game& g);
// Clears the back buffer and draws the map only; no present.
void MapWriteH(Game& g);
// Draws the heroine on her cell facing LastMuki; no present.
void DrawHeroine(Game& g);
// Draws the heroine's sprite of direction `direction` with her walking frame at (x, y).
void DrawHeroineAt(Game& g, int x, int y, int direction);
// Draws tile `tile` at pixel (x, y) of the back buffer.
void DrawTile(Game& g, int tile, int x, int y);
// Draws tile `tile` at pixel (x, y) of surface `dst`, clipped at clipRight x ScreenH.
void DrawTileOn(Game& g, int32_t dst, int32_t clipRight, int tile, int x, int y);
// Draws the heroine's sprite of `direction` with her walking frame at (x, y) of surface `dst`,
// clipped at clipRight x ScreenH.
void DrawHeroineOn(Game& g, int32_t dst, int32_t clipRight, int x, int y, int direction);
// Hides the message window (repainted at once) and its two lines.
void CloseMessageWindow(Game& g);
// Draws the map and the heroine facing LastMuki, and presents.
void RedrawField(Game& g);
// Closes the message window, redraws the field and the heroine, and arms the field mode.
void ReturnToField(Game& g);
// ReturnToField without arming the field mode: BattleMode disarmed, the message window closed,
// the field and the heroine redrawn, with a pump of window messages before and after.
void LeaveBattleView(Game& g);

}  // namespace veldara
