#include "draw/frame_recording.h"

#include <algorithm>

namespace plat {
namespace {

// Past these, the parts that differ are drawn as one.
constexpr size_t kMostParts = 8;
// The longest list kept: a frame is drawn when its list grows to it, and drawing between frames
// (without a clear) grows the drawn frame's list up to it, past which the next frame is drawn whole.
constexpr size_t kMostDrawnOps = 4096;

// Adds `r` to `parts`, joining the parts it meets.
void addPart(std::vector<Rect>& parts, Rect r) {
  for (size_t i = 0; i < parts.size();) {
    if (!parts[i].intersect(r).empty()) {
      r = r.unite(parts[i]);
      parts.erase(parts.begin() + ptrdiff_t(i));
      i = 0;
    } else {
      ++i;
    }
  }
  parts.push_back(r);
}

}  // namespace

FrameRecording::FrameRecording(Surface& target) : target_(target) {
  target_.frame.drawPending = [this] { draw(); };
}

FrameRecording::~FrameRecording() { target_.frame.drawPending = nullptr; }

void FrameRecording::clear(uint32_t pixel) {
  recording_ = true;
  recorded_.clear();
  recorded_.push_back({.kind = Op::Kind::Fill, .to = {0, 0, target_.width, target_.height}, .pixel = pixel});
}

void FrameRecording::fill(const Rect& to, uint32_t pixel) { add({.kind = Op::Kind::Fill, .to = to, .pixel = pixel}); }

void FrameRecording::copy(const Rect& to, const Surface& src, uint64_t srcVersion, int sx, int sy, bool keyed) {
  add({.kind = Op::Kind::Copy, .to = to, .src = &src, .srcVersion = srcVersion, .sx = sx, .sy = sy, .keyed = keyed});
}

void FrameRecording::add(const Op& op) {
  if (recording_) {
    recorded_.push_back(op);
    if (recorded_.size() >= kMostDrawnOps) draw();  // a frame of endless drawing: drawn as it goes
    return;
  }
  // Between frames: drawn at once, and the drawn frame grows by it.
  run(op, {0, 0, target_.width, target_.height});
  if (drawnKnown_ && drawn_.size() < kMostDrawnOps)
    drawn_.push_back(op);
  else
    forgetDrawn();
}

void FrameRecording::sourceChanging(const Surface& src) {
  if (!recording_) return;
  for (const Op& op : recorded_)
    if (op.src == &src) {
      draw();
      return;
    }
}

void FrameRecording::targetWrittenPast() {
  draw();
  forgetDrawn();
}

void FrameRecording::forgetDrawn() {
  drawnKnown_ = false;
  drawn_.clear();
}

void FrameRecording::run(const Op& op, const Rect& clip) {
  const Rect r = op.to.intersect(clip);
  if (r.empty()) return;
  if (op.kind == Op::Kind::Fill)
    fillRect(target_, r.x, r.y, r.w, r.h, op.pixel);
  else
    copyRect(target_, r.x, r.y, r.w, r.h, *op.src, op.sx + (r.x - op.to.x), op.sy + (r.y - op.to.y), op.keyed);
}

std::vector<Rect> FrameRecording::differences() const {
  const Rect whole{0, 0, target_.width, target_.height};
  if (!drawnKnown_ || drawn_.empty() || drawn_[0] != recorded_[0]) return {whole};
  std::vector<Rect> parts;
  for (size_t i = 1; i < std::max(drawn_.size(), recorded_.size()); ++i) {
    const bool inDrawn = i < drawn_.size(), inRecorded = i < recorded_.size();
    if (inDrawn && inRecorded && drawn_[i] == recorded_[i]) continue;
    if (inDrawn) addPart(parts, drawn_[i].to);
    if (inRecorded) addPart(parts, recorded_[i].to);
    if (parts.size() > kMostParts) break;
  }
  if (parts.size() <= kMostParts) return parts;
  // Many: drawn as one, around all that may differ.
  int x0 = target_.width, y0 = target_.height, x1 = 0, y1 = 0;
  for (const std::vector<Op>* ops : {&drawn_, &recorded_})
    for (size_t i = 1; i < ops->size(); ++i) {
      const Rect& r = (*ops)[i].to;
      x0 = std::min(x0, r.x);
      y0 = std::min(y0, r.y);
      x1 = std::max(x1, r.x + r.w);
      y1 = std::max(y1, r.y + r.h);
    }
  return {{x0, y0, x1 - x0, y1 - y0}};
}

void FrameRecording::draw() {
  if (!recording_) return;
  recording_ = false;
  // Each part from the clear that starts the frame: the fill put off and each tile copied onto
  // it writes its pixels once.
  for (const Rect& part : differences()) {
    deferFill(target_, part, recorded_[0].pixel);
    for (size_t i = 1; i < recorded_.size(); ++i) run(recorded_[i], part);
    target_.settle();
  }
  drawn_.swap(recorded_);
  drawnKnown_ = true;
}

}  // namespace plat
