// The saved game save.dat: 98 numbers on 90 lines (the heroine's values and place, her
// bombs, the story flags), read once at start-up and rewritten whole by StSave.
#pragma once
#include <string>

#include "shell/game.h"

namespace veldara {

// Reads save.dat into the game; throws DataError naming the file and the value when it is
// missing, short, or holds a value that does not fit or that play cannot make (a heroine
// off the maps, hit points above their maximum, a count below 0, a story flag's unknown value).
// What a save cut off by a crash left beside it is removed first; when something there cannot
// be removed (a folder of that name), the DataError names it.
void ReadSaveFile(Game& g);
// The text of the saved game: line 1 nine values with commas, then one value a line, CR LF.
std::string SaveFileText(const GameState& s);
// Writes save.dat. When it cannot be written the old file stays whole, the player is told
// and the program ends without saving (ProgramEnd SaveFailed).
void StSave(Game& g);
// Writes save.dat; when it cannot be written the old file stays whole and the player is told.
// Returns whether the game was saved; the program goes on either way.
bool SaveOrTell(Game& g);

}  // namespace veldara
