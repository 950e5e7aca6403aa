/*
 * Constructs a game whose window is built before form and dd, which both use it, and whose picture
 * store every Game shares.
 */
#include "shell/game.h"

namespace veldara {

const PictureStore& StoredPictures() {
  static const PictureStore store;
  return store;
}

Game::Game(plat::Host& h, std::filesystem::path f, std::optional<uint32_t> seed)
    : host(h),
      folder(std::move(f)),
      pictures(StoredPictures()),
      window(h, kScreenWidth, kScreenHeight),
      form(window, h, pictures),
      dd(window),
      rng(seed.value_or(1)),
      fixedSeed(seed) {}

}  // namespace veldara
