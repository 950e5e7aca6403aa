// One running game: its state, its window with the controls, the drawing library, the
// random numbers, and the host it runs on. A test makes a fresh one for every case.
#pragma once
#include <filesystem>
#include <optional>

#include "draw/vbddraw.h"
#include "form/window.h"
#include "host/host.h"
#include "shell/folder_writes.h"
#include "shell/form1.h"
#include "shell/game_state.h"
#include "shell/picture_store.h"
#include "shell/random.h"

namespace veldara {

// Thrown by the exit paths; only the run loop catches it, so the same code ends the process
// in the program and ends just the game in a test.
struct ProgramEnd {
  enum class Reason { Endmae, FormUnload, StartupFailure, SaveFailed };
  Reason reason;
};

// The pictures stored in the program, decoded once.
const PictureStore& StoredPictures();

class Game : public GameState {
 public:
  // `folder` is the program's folder: the data files, the sounds and the saved game. With a
  // seed the random numbers repeat draw for draw; without one they are seeded from the clock.
  Game(plat::Host& host, std::filesystem::path folder, std::optional<uint32_t> seed = std::nullopt);
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  // One uniform random number in [0, 1) of single precision.
  float Rnd() { return rng(); }

  plat::Host& host;
  const std::filesystem::path folder;
  const PictureStore& pictures;
  plat::Window window;
  Form1 form;
  plat::VbDDraw dd;
  Random rng;
  const std::optional<uint32_t> fixedSeed;
  // The calls by which a save changes `folder`.
  FolderWrites folderWrites;
};

}  // namespace veldara
