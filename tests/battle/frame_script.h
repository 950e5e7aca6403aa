// What an animation should show, frame by frame: the expected picture of every present built
// from solid rectangles, with the sounds, random draws, scale and wait that go with it. A
// checker compares a running animation's presents with it as they happen, each at its moment
// on the virtual clock.
#pragma once
#include <cmath>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "battle_fixture.h"
#include "draw/surface.h"
#include "played_sounds.h"
#include "shell/game.h"

namespace veldara::test {

// A picture of the back buffer's size, drawn the way the drawing library draws: a stretched
// rectangle that does not lie inside is refused whole, an unscaled copy is clipped.
class ExpectedPicture {
 public:
  ExpectedPicture();
  void clear(uint32_t pixel);
  void stretch(uint32_t pixel, Rect r);
  void copy(uint32_t pixel, Rect r);
  // Where `shown` differs (the box of differing pixels and the first one), or nothing.
  std::optional<std::string> differences(const plat::Surface& shown) const;

 private:
  void fill(uint32_t pixel, int x0, int y0, int x1, int y1);
  std::vector<uint32_t> pixels_;
};

// The solid colour of the battle background in the tests; the enemy is kEnemyColour.
constexpr uint32_t kSceneBack = 0x203040;

class FrameScript {
 public:
  // Names the frames that follow in failure messages.
  void stage(std::string name);
  // SentouH: the plain scene (the background, the enemy at (150, 60), 180 px), presented.
  void sentouH();
  // Draws into the next frame.
  void clear(uint32_t pixel);
  void stretch(uint32_t pixel, Rect r);
  void copy(uint32_t pixel, Rect r);
  // ZoomRate must hold `s` at the next present.
  void zoom(double s);
  // The sound is played before the next present.
  void sound(Sound s);
  // The game has drawn `total` random numbers since the start when the next present comes.
  void randomDraws(uint64_t total);
  // The frame is presented, then `seconds` are waited.
  void present(double seconds = 0);

  int presents() const { return int(frames_.size()); }
  // The presents that are not inside SentouH.
  int ownPresents() const;
  std::vector<Sound> sounds() const;
  // The virtual time of the whole script in microseconds (one display refresh a present),
  // and how many waits it holds (each may end one microsecond late).
  int64_t micros() const;
  int waits() const;

  // Checks a game's presents against the script as they come. Install before the animation.
  class Checker {
   public:
    Checker(const FrameScript& script, Game& game, const std::vector<int32_t>& played);
    void operator()(const plat::Surface& shown);
    // Every difference found, one line a present; empty when the presents matched.
    std::vector<std::string> failures;
    int seen = 0;

   private:
    const FrameScript& script_;
    Game& game_;
    const std::vector<int32_t>& played_;
    size_t playedAtStart_;
    uint64_t drawsAtStart_;
    ExpectedPicture picture_;
    int64_t startUs_;
    int64_t dueUs_ = 0;  // when the next present is due after the start, at the earliest
    int lateUs_ = 0;     // how much later it may come: one microsecond for each wait before it
  };

 private:
  struct Frame {
    std::vector<std::function<void(ExpectedPicture&)>> draws;
    std::optional<double> zoom;
    std::vector<Sound> soundsBefore;
    std::optional<uint64_t> randomDraws;
    double wait = 0;
    bool inSentouH = false;
    std::string label;
  };
  Frame pending_;
  std::vector<Frame> frames_;
  std::string stage_ = "frame";
  int stageIndex_ = 0;
};

// A new game in a battle scene against kind 4 whose pictures are solid colours: the enemy
// kEnemyColour, the background kSceneBack, every sprite as a test paints it.
class AnimationFixture : public BattleFixture {
 protected:
  void SetUp() override;
  // Blackens surface Surf(k), then paints each rectangle its colour.
  void paint(int k, std::initializer_list<Rect> rects, std::initializer_list<uint32_t> colours);
  // Plays `animation`, checking every present against the script as it comes, then the count of
  // presents, the virtual time and the sounds. Returns the random draws.
  uint64_t play(const FrameScript& script, const std::function<void()>& animation);

  Game* g = nullptr;
};

}  // namespace veldara::test
