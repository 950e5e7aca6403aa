#include "game_fixture.h"

#include "program/startup.h"

namespace veldara::test {

Game& GameFixture::make() {
  // What watched the last game's frames ends with it: it may refer to that game, and it
  // would copy every frame of the new game's opening.
  host.onPresent = nullptr;
  host.onShow = nullptr;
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
  if (index != 0) {
    Command1_Click(*game, index);
    return *game;
  }
  // A new game tells the opening story first: a player confirms its lines as they come, then
  // hands the field over to the test's own player.
  auto testsPlayer = std::move(host.onIdle);
  host.onIdle = linePlayer(nullptr);
  Command1_Click(*game, 0);
  host.onIdle = std::move(testsPlayer);
  // The record of sounds starts at the hand-over, as it does for a continued game.
  host.headlessSound().played.clear();
  return *game;
}

std::function<void(plat::HeadlessHost&)> GameFixture::linePlayer(std::vector<std::string>* record) {
  return [this, record](plat::HeadlessHost& h) {
    if (!game || !game->form.Label1().visible()) return;
    // One press and one release for each line that waits with its "▼".
    if (h.keys().isDown(plat::Key::Space)) {
      h.keys().release(plat::Key::Space);
    } else {
      if (record) record->push_back(game->form.Text1().text());
      h.keys().press(plat::Key::Space);
    }
  };
}

void GameFixture::confirmLines() { host.onIdle = linePlayer(&lines); }

void GameFixture::tapNow(plat::Key k) {
  host.keys().press(k);
  host.keys().release(k);
}

std::pair<int, int> GameFixture::buttonCentre(int index) { return {184 + 120, (index == 0 ? 168 : 256) + 16}; }

}  // namespace veldara::test
