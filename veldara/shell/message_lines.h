// The two lines of the message window, `Text1` and `Text3`: text boxes of one width and font.
// Line 2 stands over line 1 from line 1's second row down.
#pragma once
#include "form/text_renderer.h"

namespace veldara {

inline constexpr int kMessageLineWidth = 417;
inline constexpr plat::FontSpec kMessageLineFont{14.25, true};

}  // namespace veldara
