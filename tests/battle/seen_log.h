// What the player saw of a stretch of play, in order: each new pair of message lines and each
// present, with its virtual time.
#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "headless/headless_host.h"
#include "shell/game.h"

namespace veldara::test {

// Line 1 and line 2 of the message window.
using Lines = std::pair<std::string, std::string>;

struct Seen {
  bool present;     // a present; otherwise the lines changed
  Lines lines;      // the lines as they stand after it
  int64_t us;       // the virtual time in microseconds
  uint32_t corner;  // at a present, the lower right pixel: black beside the battle scene, the colour of a flash
};

class SeenLog {
 public:
  // Records from now on, until it goes.
  SeenLog(plat::HeadlessHost& host, Game& g);
  ~SeenLog();
  SeenLog(const SeenLog&) = delete;
  SeenLog& operator=(const SeenLog&) = delete;

  // The index of the first change to `lines`; fails the test when there is none.
  size_t find(const Lines& lines) const;
  // The pairs of lines shown after event `from`, in order.
  std::vector<Lines> linesAfter(size_t from) const;
  // The presents after event `from`.
  int presentsAfter(size_t from) const;

  std::vector<Seen> events;

 private:
  plat::HeadlessHost& host_;
};

// The virtual time of the host in microseconds.
int64_t Micros(double seconds);

}  // namespace veldara::test
