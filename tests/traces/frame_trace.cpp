/*
 * Hashes each shown picture with FNV-1a, reads and writes the text trace files, and compares a
 * running session's frames with the stored ones. FrameHasher keeps the last picture and the hash
 * state before each of its rows, so a picture whose top rows match the last one is hashed again
 * only from its first differing row. FrameRecorder passes every shown picture through it, keeps
 * the frames that count, and at the first mismatch saves PNG files. verdict is read once the
 * session is over and reports the first differing frame or a frame count that differs.
 */
#include "frame_trace.h"

#include <algorithm>
#include <cinttypes>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "png_writer.h"

namespace veldara::test {
namespace fs = std::filesystem;
namespace {

// Always 16 zero-padded lowercase digits, the fixed width ReadTrace requires; 0x1f gives
// "000000000000001f".
std::string Hex(uint64_t v) {
  char s[17];
  std::snprintf(s, sizeof s, "%016" PRIx64, v);
  return s;
}

std::string Describe(const TraceFrame& f) {
  std::ostringstream s;
  s << (f.present ? "present" : "repaint") << " at " << f.micros / 1000.0 << " ms, hash " << Hex(f.hash);
  return s.str();
}

// Session "town", index 7, what "-actual" gives "town-frame0007-actual.png".
std::string FrameFile(const std::string& session, size_t index, const char* what) {
  char s[32];
  std::snprintf(s, sizeof s, "-frame%04zu", index);
  return session + s + what + ".png";
}

// FNV-1a, from the state `h`, over the bytes of `n` 32-bit values, each lowest byte first.
uint64_t Mix(uint64_t h, const uint32_t* values, size_t n) {
  for (size_t k = 0; k < n; ++k)
    for (int i = 0; i < 4; ++i) {
      // Xor the byte first, then multiply by the 64-bit FNV prime: the FNV-1a order.
      h ^= (values[k] >> (8 * i)) & 0xFF;
      h *= 0x100000001b3ull;
    }
  return h;
}

// The hash's state after a picture's size, before its pixels.
uint64_t SizeState(const plat::Surface& picture) {
  const uint32_t size[] = {uint32_t(picture.width), uint32_t(picture.height)};
  // Starts from the FNV offset basis and takes the width before the height, so a 5x4 and a 4x5
  // picture of the same colour hash apart.
  return Mix(0xcbf29ce484222325ull, size, 2);
}

}  // namespace

uint64_t FrameHash(const plat::Surface& picture) {
  // FNV-1a over the size and the 32-bit pixels.
  return Mix(SizeState(picture), picture.pixels.data(), picture.pixels.size());
}

uint64_t FrameHasher::hash(const plat::Surface& picture) {
  int y = 0;
  // Reused only when a state exists and the size is unchanged; the rows before y then equal the
  // last picture's, so atRow_[y] already holds the state before row y.
  if (!atRow_.empty() && picture.width == last_.width && picture.height == last_.height) {
    while (y < picture.height && std::equal(picture.row(y), picture.row(y) + picture.width, last_.row(y))) ++y;
  } else {
    // A first picture or a new size: height + 1 states, the first after the size, and every row is
    // hashed from row 0.
    last_ = plat::Surface(picture.width, picture.height);
    atRow_.assign(size_t(picture.height) + 1, 0);
    atRow_[0] = SizeState(picture);
  }
  // Copies rows y onward as one run, since rows lie one after another in the pixels; the rows
  // above already match, and last_ is what the next call compares against.
  std::copy(picture.row(y), picture.row(y) + size_t(picture.width) * size_t(picture.height - y), last_.row(y));
  // A 5x4 picture that differs from the last only in row 3 stops y at 3 and recomputes only
  // atRow_[4]; the result still equals FrameHash.
  for (; y < picture.height; ++y) atRow_[size_t(y) + 1] = Mix(atRow_[size_t(y)], picture.row(y), size_t(picture.width));
  // An unchanged picture leaves y at the height, copies and hashes nothing, and returns the stored
  // state.
  return atRow_.back();
}

std::optional<Trace> ReadTrace(const fs::path& file) {
  std::ifstream in(file);
  if (!in) return std::nullopt;
  Trace t;
  std::string line;
  // n counts every file line, comments included, so the error names the real line.
  for (int n = 1; std::getline(in, line); ++n) {
    const std::string made = "# made with: ";
    // Checked before comment lines are skipped, as this line is itself a comment; a later one
    // overrides an earlier one.
    if (line.rfind(made, 0) == 0) t.madeWith = line.substr(made.size());
    if (line.empty() || line[0] == '#') continue;
    std::istringstream s(line);
    size_t index = 0;
    std::string kind, hash;
    TraceFrame f;
    // Frame numbers must run 0, 1, 2 with no gap or repeat.
    if (!(s >> index >> f.micros >> kind >> hash) || index != t.frames.size() ||
        (kind != "present" && kind != "repaint") || hash.size() != 16)
      throw std::runtime_error(file.string() + ", line " + std::to_string(n) + ": not a frame line: " + line);
    f.present = kind == "present";
    f.hash = std::stoull(hash, nullptr, 16);
    // The rest of the line, spaces included, is the step; it may be empty.
    std::getline(s >> std::ws, f.step);
    t.frames.push_back(f);
  }
  // An empty file gives a trace with no frames, not nothing.
  return t;
}

void WriteTrace(const fs::path& file, const std::string& session, const Trace& trace) {
  std::ofstream out(file, std::ios::trunc);
  out << "# The frames of the session \"" << session << "\": every picture it showed, one a line.\n"
      << "# Written by `cmake --build build --target update-frame-traces`; see tests/traces.\n"
      << "# made with: " << trace.madeWith << "\n"
      << "# frame, time (microseconds on the virtual clock), shown by, hash, what the session did\n";
  for (size_t i = 0; i < trace.frames.size(); ++i) {
    const TraceFrame& f = trace.frames[i];
    out << i << ' ' << f.micros << ' ' << (f.present ? "present" : "repaint") << ' ' << Hex(f.hash) << ' ' << f.step
        << '\n';
  }
  // A file that could not be opened also fails here.
  if (!out.flush()) throw std::runtime_error(file.string() + ": cannot be written");
}

void SavePicture(const fs::path& file, const plat::Surface& picture) {
  sheet::RgbImage image(picture.width, picture.height);
  for (int y = 0; y < picture.height; ++y)
    for (int x = 0; x < picture.width; ++x) {
      // Red from bits 16 to 23, green 8 to 15, blue 0 to 7; the top byte is dropped.
      const uint32_t p = picture.at(x, y);
      image.set(x, y, uint8_t(p >> 16), uint8_t(p >> 8), uint8_t(p));
    }
  sheet::savePng(file.string(), image);
}

FrameRecorder::FrameRecorder(std::string session, std::optional<Trace> expected, fs::path outFolder,
                             std::optional<fs::path> dumpAll)
    : session_(std::move(session)), expected_(std::move(expected)), out_(std::move(outFolder)),
      dumpAll_(std::move(dumpAll)) {}

void FrameRecorder::shown(const plat::Surface& picture, bool present, int64_t micros, const std::string& step) {
  const uint64_t hash = hasher_.hash(picture);
  // A repaint that changed nothing shows nothing new.
  if (!present && !actual_.frames.empty() && actual_.frames.back().hash == hash) return;
  const size_t i = actual_.frames.size();
  actual_.frames.push_back({micros, present, hash, step});
  if (dumpAll_) SavePicture(*dumpAll_ / FrameFile(session_, i, ""), picture);
  // A frame past the stored trace's end counts as differing; the step is not compared.
  const bool differs = expected_ && (i >= expected_->frames.size() || !(expected_->frames[i] == actual_.frames[i]));
  // Files are written only for the first difference.
  if (differs && !firstDifference_) {
    firstDifference_ = i;
    fs::create_directories(out_);
    written_.push_back(out_ / FrameFile(session_, i, "-actual"));
    SavePicture(written_.back(), picture);
    // last_ is the last recorded picture; dropped repaints return before replacing it.
    if (i > 0) {
      written_.push_back(out_ / FrameFile(session_, i - 1, "-before"));
      SavePicture(written_.back(), last_);
    }
  }
  last_ = picture;
}

std::string FrameRecorder::verdict(const std::string& madeWith) const {
  if (!expected_) return "there is no stored trace of the session \"" + session_ + "\"";
  const auto& want = expected_->frames;
  const auto& got = actual_.frames;
  std::ostringstream s;
  if (firstDifference_) {
    const size_t i = *firstDifference_;
    s << "frame " << i << " of the session \"" << session_ << "\" (while it did: " << got[i].step << ") differs.\n"
      << "  shown:    " << Describe(got[i]) << "\n"
      << "  expected: " << (i < want.size() ? Describe(want[i]) + " (while it did: " + want[i].step + ")" : "no frame")
      << "\n";
    // A frame added or dropped shifts the rest: say where this picture stands in the trace.
    for (size_t j = i >= 8 ? i - 8 : 0; j < want.size() && j <= i + 8; ++j)
      if (j != i && want[j].hash == got[i].hash) {
        s << "  the shown picture is expected frame " << j << ": frames were " << (j > i ? "dropped" : "added")
          << " before it\n";
        break;
      }
  } else if (got.size() != want.size()) {
    s << "the session \"" << session_ << "\" showed " << got.size() << " frames, its trace holds " << want.size()
      << "\n";
  } else {
    return "";
  }
  for (const fs::path& p : written_) s << "  written: " << p.string() << "\n";
  // The note appears only beside a failure.
  if (madeWith != expected_->madeWith)
    s << "  note: the trace was made with " << expected_->madeWith << ";\n  this machine has " << madeWith
      << ": text may be drawn differently\n";
  return s.str();
}

}  // namespace veldara::test
