// The battle's lines that begin with the enemy's name: the name followed by one of these.
// Message line 1 shows each while line 2 may stand over its second row, so with every
// enemy's name each must fit one row; the world checker holds the world to this.
#pragma once
#include <array>

namespace veldara {

inline constexpr const char* kAppearsLine = "が現れた！";      // a random battle opens
inline constexpr const char* kChallengeLine = "との対決だ！";  // a boss battle opens
inline constexpr const char* kAttacksLine = "の攻撃！";        // the enemy's normal attack
inline constexpr const char* kBeatenLine = "を倒した！";       // the enemy is beaten

inline constexpr std::array<const char*, 4> kEnemyNameLines = {kAppearsLine, kChallengeLine, kAttacksLine,
                                                               kBeatenLine};

}  // namespace veldara
