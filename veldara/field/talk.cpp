#include "field/talk.h"

namespace veldara {

void DarekaIru(Game& g) {
  // The island's people, books and spots are not placed yet: nobody answers.
  g.Mitsuketa = 0;
}

}  // namespace veldara
