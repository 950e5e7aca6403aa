// What the people, books and places of the talk table say.
#pragma once
#include <span>

namespace veldara {

// The lines a row says in order every time it answers: the one-line rows, the books, the
// rock, and the boss scenes before their battles. Empty for the dig-hole man and the heals.
std::span<const char* const> TalkLines(int row);

// The man by the dug hole: his tale always; the second line once dad travels along; the
// gift and the two books while flag 75 is 0.
inline constexpr const char* kDigHoleTale =
    "何か変だと思ってここを掘ってみたら、こんな穴が出てきたんだ。もしかして、ゾルベクの基地か？";
inline constexpr const char* kDigHoleDestroyed = "えっ、もう壊されているのか！？　いったいどうなっているんだ？";
inline constexpr const char* kDigHoleGift = "それと、こんなものも見つけたんだ。何だかよくわからないから、あんたにあげるよ。";
inline constexpr const char* kDigHoleBooks = "「レベルアップ」の本と「タイムストップ」の本をもらった！";

// The healing spots.
inline constexpr const char* kHealLine = "zuの体力が回復した！";
// The man of the base under construction once he has been beaten.
inline constexpr const char* kBeatenManLine = "男は気を失っている。";

}  // namespace veldara
