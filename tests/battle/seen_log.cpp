/*
 * Records what the player saw through the host's show hook: a lines event whenever the message
 * window's two lines change, and a present event for each present, each with its virtual time.
 * Queries find the first showing of a pair of lines and list what followed it.
 */
#include "seen_log.h"

#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

namespace veldara::test {

int64_t Micros(double seconds) { return std::llround(seconds * 1e6); }

SeenLog::SeenLog(plat::HeadlessHost& host, Game& g) : host_(host) {
  host.onShow = [this, &g](const plat::Surface& picture, bool present) {
    const Lines now{g.form.Text1().text(), g.form.Text3().text()};
    const int64_t at = Micros(host_.now());
    const auto last = std::find_if(events.rbegin(), events.rend(), [](const Seen& e) { return !e.present; });
    // Compares with the last lines event, skipping presents, so a present between two shows of the
    // same lines adds no repeat.
    if (last == events.rend() || last->lines != now) events.push_back({false, now, at, 0});
    if (present) events.push_back({true, now, at, picture.at(picture.width - 1, picture.height - 1)});
  };
}

SeenLog::~SeenLog() { host_.onShow = nullptr; }

size_t SeenLog::find(const Lines& lines) const {
  for (size_t i = 0; i < events.size(); ++i)
    if (!events[i].present && events[i].lines == lines) return i;
  ADD_FAILURE() << "the lines \"" << lines.first << "\" / \"" << lines.second << "\" were never shown";
  // Returning the size makes linesAfter empty and presentsAfter zero after a failed find.
  return events.size();
}

std::vector<Lines> SeenLog::linesAfter(size_t from) const {
  std::vector<Lines> shown;
  for (size_t i = from + 1; i < events.size(); ++i)
    if (!events[i].present) shown.push_back(events[i].lines);
  return shown;
}

int SeenLog::presentsAfter(size_t from) const {
  // The start is clamped so that from equal to the size counts nothing.
  return int(std::count_if(events.begin() + std::ptrdiff_t(std::min(from + 1, events.size())), events.end(),
                           [](const Seen& e) { return e.present; }));
}

}  // namespace veldara::test
