/*
 * Builds the expected frames of an animation and checks a running one against them. A FrameScript
 * gathers draws, a zoom, sounds and a random-draw count into a pending frame, and present() seals
 * it under a label. AnimationFixture::play installs a Checker as the host's present hook. The
 * Checker replays each frame's draws onto one ExpectedPicture kept from present to present, so a
 * frame need hold only what changes. It compares the picture, zoom, sounds so far, draws and
 * virtual time; play then checks the present count, total time and the whole sound list.
 */
#include "frame_script.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "shell/form1.h"

namespace veldara::test {
namespace {

// Zero-padded upper-case hex of at least six digits, so kSceneBack prints as 203040.
std::string Hex(uint32_t v) {
  char text[16];
  std::snprintf(text, sizeof text, "%06X", unsigned(v));
  return text;
}

}  // namespace

ExpectedPicture::ExpectedPicture() : pixels_(size_t(kScreenWidth) * kScreenHeight, 0) {}

// Fills the half-open box [x0, x1) x [y0, y1) row by row with no bounds check; stretch and copy
// keep it on the screen.
void ExpectedPicture::fill(uint32_t pixel, int x0, int y0, int x1, int y1) {
  for (int y = y0; y < y1; ++y)
    std::fill(pixels_.begin() + y * kScreenWidth + x0, pixels_.begin() + y * kScreenWidth + x1, pixel);
}

void ExpectedPicture::clear(uint32_t pixel) { std::fill(pixels_.begin(), pixels_.end(), pixel); }

void ExpectedPicture::stretch(uint32_t pixel, Rect r) {
  // A stretched rectangle reaching past any edge is dropped whole: {-1, 0, 10, 10} draws nothing
  // at all.
  if (r.x < 0 || r.y < 0 || r.x + r.w > kScreenWidth || r.y + r.h > kScreenHeight) return;
  fill(pixel, r.x, r.y, r.x + r.w, r.y + r.h);
}

void ExpectedPicture::copy(uint32_t pixel, Rect r) {
  // A copy is clipped instead: {-10, 0, 20, 5} fills columns 0 to 9 of rows 0 to 4.
  fill(pixel, std::max(r.x, 0), std::max(r.y, 0), std::min(r.x + r.w, kScreenWidth),
       std::min(r.y + r.h, kScreenHeight));
}

std::optional<std::string> ExpectedPicture::differences(const plat::Surface& shown) const {
  if (shown.width != kScreenWidth || shown.height != kScreenHeight) return "the picture is not 626 x 453";
  // The box starts inverted, so the first differing pixel sets all four of its edges.
  int x0 = kScreenWidth, y0 = kScreenHeight, x1 = -1, y1 = -1, count = 0;
  std::string first;
  for (int y = 0; y < kScreenHeight; ++y)
    for (int x = 0; x < kScreenWidth; ++x) {
      const uint32_t want = pixels_[size_t(y) * kScreenWidth + x], got = shown.at(x, y);
      if (want == got) continue;
      // Only the first difference in row-by-row order is described; later ones only widen the box
      // and the count.
      if (count++ == 0)
        first = "(" + std::to_string(x) + ", " + std::to_string(y) + ") is " + Hex(got) + ", not " + Hex(want);
      x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
    }
  if (count == 0) return std::nullopt;
  // The box is inclusive: one differing pixel at (3, 4) reads (3, 4)-(3, 4).
  return std::to_string(count) + " pixels differ within (" + std::to_string(x0) + ", " + std::to_string(y0) +
         ")-(" + std::to_string(x1) + ", " + std::to_string(y1) + "); " + first;
}

void FrameScript::stage(std::string name) {
  stage_ = std::move(name);
  // Frame numbers in labels restart at 1 under the new name.
  stageIndex_ = 0;
}

// SentouH is recorded as a frame of its own, already presented, so calls before it belong to the
// frame after it.
void FrameScript::sentouH() {
  pending_.draws.push_back([](ExpectedPicture& p) {
    p.clear(0);
    p.stretch(kSceneBack, {0, 0, 460, 300});
    p.stretch(kEnemyColour, {150, 60, 180, 180});
  });
  pending_.inSentouH = true;
  present();
}

void FrameScript::clear(uint32_t pixel) {
  pending_.draws.push_back([pixel](ExpectedPicture& p) { p.clear(pixel); });
}
void FrameScript::stretch(uint32_t pixel, Rect r) {
  pending_.draws.push_back([pixel, r](ExpectedPicture& p) { p.stretch(pixel, r); });
}
void FrameScript::copy(uint32_t pixel, Rect r) {
  pending_.draws.push_back([pixel, r](ExpectedPicture& p) { p.copy(pixel, r); });
}
void FrameScript::zoom(double s) { pending_.zoom = s; }
void FrameScript::sound(Sound s) { pending_.soundsBefore.push_back(s); }
void FrameScript::randomDraws(uint64_t total) { pending_.randomDraws = total; }

void FrameScript::present(double seconds) {
  pending_.wait = seconds;
  // A SentouH frame borrows the number of the frame that follows without taking it: after "hit
  // frame 2" it reads "hit SentouH before frame 3", and the next own frame is still "hit frame 3".
  pending_.label = pending_.inSentouH ? stage_ + " SentouH before frame " + std::to_string(stageIndex_ + 1)
                                      : stage_ + " frame " + std::to_string(++stageIndex_);
  frames_.push_back(std::move(pending_));
  // Resets the pending frame so the next one starts with no draws, sounds or checks.
  pending_ = {};
}

int FrameScript::ownPresents() const {
  return int(std::count_if(frames_.begin(), frames_.end(), [](const Frame& f) { return !f.inSentouH; }));
}

std::vector<Sound> FrameScript::sounds() const {
  std::vector<Sound> all;
  for (const Frame& f : frames_) all.insert(all.end(), f.soundsBefore.begin(), f.soundsBefore.end());
  return all;
}

int64_t FrameScript::micros() const {
  int64_t total = 0;
  // Each present costs 16,667 us plus its rounded wait: frames waiting 0.01 s and 0 give 26,667 +
  // 16,667 = 43,334.
  for (const Frame& f : frames_) total += 16'667 + std::llround(f.wait * 1e6);
  return total;
}

int FrameScript::waits() const {
  return int(std::count_if(frames_.begin(), frames_.end(), [](const Frame& f) { return f.wait > 0; }));
}

// Sounds, draws and time are taken as they stand now, so every later check counts from here.
FrameScript::Checker::Checker(const FrameScript& script, Game& game, const std::vector<int32_t>& played)
    : script_(script),
      game_(game),
      played_(played),
      playedAtStart_(played.size()),
      drawsAtStart_(game.rng.draws()),
      startUs_(std::llround(game.host.now() * 1e6)) {}

void FrameScript::Checker::operator()(const plat::Surface& shown) {
  const int index = seen++;
  // seen counts every present, including any past the script's end.
  if (index >= script_.presents()) {
    failures.push_back("present " + std::to_string(index + 1) + " comes after the last frame");
    return;
  }
  const Frame& frame = script_.frames_[size_t(index)];
  std::string wrong;
  // The picture is never reset between presents; each frame's draws land on the previous frame's
  // picture.
  for (const auto& draw : frame.draws) draw(picture_);
  if (auto diff = picture_.differences(shown)) wrong += " picture: " + *diff + ";";
  if (frame.zoom && game_.ZoomRate != *frame.zoom)
    wrong += " ZoomRate " + std::to_string(game_.ZoomRate) + ", not " + std::to_string(*frame.zoom) + ";";
  size_t soundsSoFar = 0;
  // Sounds are compared as a running total through this frame, so a sound played one frame early
  // fails only the frame before its own.
  for (int k = 0; k <= index; ++k) soundsSoFar += script_.frames_[size_t(k)].soundsBefore.size();
  if (played_.size() - playedAtStart_ != soundsSoFar)
    wrong += " " + std::to_string(played_.size() - playedAtStart_) + " sounds played, not " +
             std::to_string(soundsSoFar) + ";";
  if (frame.randomDraws && game_.rng.draws() - drawsAtStart_ != *frame.randomDraws)
    wrong += " " + std::to_string(game_.rng.draws() - drawsAtStart_) + " random draws, not " +
             std::to_string(*frame.randomDraws) + ";";
  // Every present costs one display refresh; each wait ends on the first microsecond past it.
  dueUs_ += 16'667;
  // A present must come no earlier than dueUs_ and at most lateUs_ later. Frame 1 waiting 0.01 s
  // is due at 16,667; frame 2 is due at 43,334 and may come at 43,335.
  const int64_t at = std::llround(game_.host.now() * 1e6) - startUs_;
  if (at < dueUs_ || at > dueUs_ + lateUs_)
    wrong += " presented " + std::to_string(at) + " us after the start, not " + std::to_string(dueUs_) + ";";
  dueUs_ += std::llround(frame.wait * 1e6);
  if (frame.wait > 0) ++lateUs_;
  if (!wrong.empty()) failures.push_back(frame.label + ":" + wrong);
}

// Surf(1) gets the background over the 460 x 300 area that sentouH stretches.
void AnimationFixture::SetUp() {
  BattleFixture::SetUp();
  g = &newGame();
  g->TekiNo = 4;
  paintEnemies(*g);
  paint(1, {{0, 0, 460, 300}}, {kSceneBack});
}

void AnimationFixture::paint(int k, std::initializer_list<Rect> rects, std::initializer_list<uint32_t> colours) {
  plat::Surface* surface = g->dd.surface(g->Surf[k]);
  ASSERT_NE(surface, nullptr);
  std::fill(surface->pixels.begin(), surface->pixels.end(), 0u);
  auto colour = colours.begin();
  for (const Rect& r : rects) {
    // On failure the ASSERT returns from paint; colours pair with rectangles in order.
    ASSERT_TRUE(surface->contains(r.x, r.y, r.w, r.h)) << "Surf(" << k << ") is too small";
    for (int y = r.y; y < r.y + r.h; ++y)
      for (int x = r.x; x < r.x + r.w; ++x) surface->at(x, y) = *colour;
    ++colour;
  }
}

uint64_t AnimationFixture::play(const FrameScript& script, const std::function<void()>& animation) {
  auto& played = fx.host.headlessSound().played;
  const size_t soundsBefore = played.size();
  const int presentsBefore = fx.host.presents;
  const uint64_t drawsBefore = g->rng.draws();
  const double start = fx.host.now();
  FrameScript::Checker checker(script, *g, played);
  // The hook holds checker by reference and is cleared before checker goes out of scope.
  fx.host.onPresent = [&](const plat::Surface& shown) { checker(shown); };
  animation();
  fx.host.onPresent = nullptr;

  EXPECT_EQ(fx.host.presents - presentsBefore, script.presents());
  // At most eight failures are reported one by one; the total follows.
  for (size_t n = 0; n < std::min<size_t>(checker.failures.size(), 8); ++n) ADD_FAILURE() << checker.failures[n];
  EXPECT_TRUE(checker.failures.empty()) << checker.failures.size() << " presents differ";
  // Each wait ends on the first microsecond past its time, so it may take one more.
  const int64_t took = std::llround((fx.host.now() - start) * 1e6);
  EXPECT_GE(took, script.micros());
  EXPECT_LE(took, script.micros() + script.waits());
  EXPECT_EQ(SoundsPlayed(*g, played, soundsBefore), script.sounds());
  return g->rng.draws() - drawsBefore;
}

}  // namespace veldara::test
