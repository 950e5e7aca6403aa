// The field menu's ＡＢＯＵＴ: the game's title, then two credit lines for two seconds.
#pragma once
#include <array>
#include <string_view>

#include "shell/game.h"

namespace veldara {

// The two credit lines, one for each line of the message window.
constexpr std::array<std::string_view, 2> kCreditLines = {
    "島と友だちを守る、zuの小さな冒険",
    "制作：ヴェルダラ工房　プレイありがとう！",
};

// Shows the title line (waits for the confirm key), then the credits for two seconds.
// Leaves the message window open.
void ShowAbout(Game& g);

}  // namespace veldara
