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

void GameFixture::confirmLines() {
  host.onIdle = [this](plat::HeadlessHost& h) {
    if (!game || !game->form.Label1().visible()) return;
    // One press and one release for each line that waits with its "▼".
    if (h.keys().isDown(plat::Key::Space)) {
      h.keys().release(plat::Key::Space);
    } else {
      lines.push_back(game->form.Text1().text());
      h.keys().press(plat::Key::Space);
    }
  };
}

void GameFixture::tapNow(plat::Key k) {
  host.keys().press(k);
  host.keys().release(k);
}

std::pair<int, int> GameFixture::buttonCentre(int index) { return {184 + 120, (index == 0 ? 168 : 256) + 16}; }

}  // namespace veldara::test
