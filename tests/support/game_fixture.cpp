#include "game_fixture.h"

#include "shell/startup.h"

namespace veldara::test {

Game& GameFixture::make() {
  world.write();
  game = std::make_unique<Game>(host, world.folder(), seed_);
  return *game;
}

Game& GameFixture::loadTitle() {
  make();
  Form_Load(*game);
  return *game;
}

Game& GameFixture::startFrom(int index) {
  loadTitle();
  Command1_Click(*game, index);
  return *game;
}

std::pair<int, int> GameFixture::buttonCentre(int index) { return {184 + 120, (index == 0 ? 168 : 256) + 16}; }

}  // namespace veldara::test
