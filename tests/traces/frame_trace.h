// Golden frame traces: every picture a scripted session shows, reduced to a hash, kept in a
// text file beside the tests and compared frame by frame as the session runs again.
#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "draw/surface.h"

namespace veldara::test {

struct TraceFrame {
  int64_t micros = 0;    // when it showed, on the virtual clock, from the session's first frame
  bool present = false;  // a present; otherwise a repaint that changed the picture between presents
  uint64_t hash = 0;
  std::string step;  // what the session was doing then (for the reader; not compared)
  bool operator==(const TraceFrame& o) const { return micros == o.micros && present == o.present && hash == o.hash; }
};

struct Trace {
  std::string madeWith;  // the font and the text renderer the frames were made with
  std::vector<TraceFrame> frames;
};

// A 64-bit hash of a picture's size and pixels.
uint64_t FrameHash(const plat::Surface& picture);

// FrameHash of pictures shown one after another, worked out again only from the first row that
// differs from the last picture's: the hash goes through the rows in order.
class FrameHasher {
 public:
  uint64_t hash(const plat::Surface& picture);

 private:
  plat::Surface last_;             // the last picture hashed
  std::vector<uint64_t> atRow_;    // the hash's state before each row of it, and after the last
};

// Reads a trace file; nothing when there is none. Throws std::runtime_error naming the file
// and the line when a line cannot be read.
std::optional<Trace> ReadTrace(const std::filesystem::path& file);
// Writes a trace file; throws std::runtime_error naming the file when it cannot.
void WriteTrace(const std::filesystem::path& file, const std::string& session, const Trace& trace);
// Writes a picture as a PNG file.
void SavePicture(const std::filesystem::path& file, const plat::Surface& picture);

// Records the frames of one session and compares each, as it comes, with the stored trace.
// At the first frame that differs it writes that frame and the one before it as PNG files.
class FrameRecorder {
 public:
  // `dumpAll`: a folder that also receives every recorded frame as a PNG file.
  FrameRecorder(std::string session, std::optional<Trace> expected, std::filesystem::path outFolder,
                std::optional<std::filesystem::path> dumpAll = std::nullopt);
  // A picture shown `micros` after the session's first one, while it did `step`.
  void shown(const plat::Surface& picture, bool present, int64_t micros, const std::string& step);
  const Trace& actual() const { return actual_; }
  // Empty when the frames matched the stored trace; else what differs and where to look.
  std::string verdict(const std::string& madeWith) const;

 private:
  std::string session_;
  std::optional<Trace> expected_;
  std::filesystem::path out_;
  std::optional<std::filesystem::path> dumpAll_;
  Trace actual_;
  FrameHasher hasher_;
  plat::Surface last_;  // the last recorded picture
  std::optional<size_t> firstDifference_;
  std::vector<std::filesystem::path> written_;
};

}  // namespace veldara::test
