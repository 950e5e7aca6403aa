// The drawing of a frame on the back buffer, from the clear that starts it, kept as a list of
// fills and copies and drawn only when the frame is read or shown. It is then drawn only where
// its list differs from the list of the frame the pixels hold: a field frame that repeats the
// one before but for the heroine's step is written only around her.
//
// A pixel that no differing operation touches went through the same operations in the same
// order in both frames, from the same clear, so it holds its value already. Sources are told
// apart by a count of their changes, so a surface drawn anew counts as another source.
#pragma once
#include <cstdint>
#include <vector>

#include "draw/surface.h"

namespace plat {

class FrameRecording {
 public:
  // Records for `target`, which must outlive this.
  explicit FrameRecording(Surface& target);
  ~FrameRecording();
  FrameRecording(const FrameRecording&) = delete;
  FrameRecording& operator=(const FrameRecording&) = delete;

  // A fill of the whole target: a new frame starts.
  void clear(uint32_t pixel);
  // A fill of `to`, inside the target.
  void fill(const Rect& to, uint32_t pixel);
  // A copy of `to` from (sx, sy) of `src` (not the target), both inside their surfaces;
  // `srcVersion` counts the changes of `src` so far.
  void copy(const Rect& to, const Surface& src, uint64_t srcVersion, int sx, int sy, bool keyed);

  // `src` is about to change: a frame that copies from it is drawn first.
  void sourceChanging(const Surface& src);
  // The target is about to be written past this: the frame is drawn first, and the next one
  // is drawn whole.
  void targetWrittenPast();
  // Draws the recorded frame, if one is put off.
  void draw();

 private:
  struct Op {
    enum class Kind : uint8_t { Fill, Copy } kind;
    Rect to;
    uint32_t pixel = 0;  // Fill
    const Surface* src = nullptr;  // Copy
    uint64_t srcVersion = 0;
    int sx = 0, sy = 0;
    bool keyed = false;
    bool operator==(const Op&) const = default;
  };
  void add(const Op& op);
  void forgetDrawn();
  void run(const Op& op, const Rect& clip);
  // Where the recorded frame differs from the drawn one; the whole target when they share little.
  std::vector<Rect> differences() const;

  Surface& target_;
  bool recording_ = false;      // `recorded_` is put off
  bool drawnKnown_ = false;     // the target's pixels are what `drawn_` makes
  std::vector<Op> recorded_, drawn_;
};

}  // namespace plat
