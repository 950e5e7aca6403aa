// The program veldara: opens the window on SDL and runs the game from its own folder.
#include <SDL.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <utility>

#include "owners/sdl_owners.h"
#include "pad/deferred_padlink.h"
#include "program/run.h"
#include "sdl/sdl_host.h"
#include "sound/mixer_sound.h"

namespace {

// The folder that holds the program file: every data file, sound and the save lie there.
std::filesystem::path ProgramFolder() {
  std::error_code ec;
  const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (!ec) return exe.parent_path();
  const plat::SdlTextPtr base(SDL_GetBasePath());
  return base ? base.get() : ".";
}

}  // namespace

int main(int, char**) {
  using namespace veldara;
  const std::filesystem::path folder = ProgramFolder();
  try {
    // Loaded before SDL starts its threads: the library is tried first in a forked process.
    auto pad = std::make_unique<plat::DeferredPadlink>(folder.string());
    const PictureStore& pictures = StoredPictures();
    plat::SdlHost host(kCaption, kScreenWidth, kScreenHeight, &pictures.window(WindowPicture::Icon));
    host.setPad(std::move(pad));
    host.setSound(std::make_unique<plat::MixerSound>());
    Game game(host, folder);
    return ExitStatus(RunGame(game));
  } catch (const std::exception& e) {
    std::fprintf(stderr, "veldara: %s\n", e.what());
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, kCaption, plat::MessageBoxText(e.what()).c_str(), nullptr);
    return 1;
  }
}
