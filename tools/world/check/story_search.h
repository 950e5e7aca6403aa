// The search over the story: from a new game, through every gate and boss, to the last
// battle; and, over every state the heroine can reach, that she can always walk back to the
// town and still finish the story.
#pragma once
#include <string>
#include <vector>

#include "built_world.h"

namespace worldcheck {

// One event of the story path and the walk that leads to it.
struct StoryEvent {
  int row = 0;                // talk row that answers
  std::string what;           // who or what answers
  Cell from;                  // where the heroine stands to talk
  StoryFlags before, after;   // flags around the event
  int steps = 0;              // walking attempts from the previous event
  std::vector<int> mapsWalked;  // the map of every one of those steps
  std::vector<int> mapsOpened;  // maps this walk enters for the first time (explored then)
};

struct StoryResult {
  Problems problems;
  std::vector<StoryEvent> path;  // in story order; complete when the last is ゾルベク
  bool complete = false;
  int reachableStates = 0;
  std::vector<std::pair<StoryFlags, int>> stageMaps;  // maps the heroine can reach at each stage
  int reachableMaps = 0;          // over the whole game
};

// Runs both searches on the built world.
StoryResult SearchStory(const BuiltWorld& w);
// "dad joins, told of the book" and the like, for the report.
std::string Describe(const StoryFlags& f);

}  // namespace worldcheck
