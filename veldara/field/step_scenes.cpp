/*
 * Three step scenes, each a static array of lines that PlayLines shows in order; MapIvent sets the
 * flags and her place around each call.
 */
#include "field/step_scenes.h"

#include "shell/message_window.h"

namespace veldara {

void OverheardScene(Game& g) {
  static constexpr const char* kLines[] = {
      "下の階から話し声が聞こえてくる・・・",
      "男１「南西の基地へ行くついでに、daviのところからまた何か盗んでくるか。」",
      "男２「その必要はない。daviの発明品はほとんど集めたし、技の本は人形たちが探している。」",
      "男１「そうだな。ところで、昨日盗んだ薬は効いたのか？」",
      "男２「ああ、よく効いたよ。ちょうどいいところに実験台が来てくれたからな。」",
  };
  PlayLines(g, kLines);
}

void ForestRefusal(Game& g) {
  // A single line only; MapIvent puts her back a cell down after it.
  static constexpr const char* kLines[] = {"zu「こんな森には入りたくない。」"};
  PlayLines(g, kLines);
}

void QuietForestScene(Game& g) {
  static constexpr const char* kLines[] = {
      "zu「なんだか静かな森ね・・・」",
      "dad「お化けでも出てきそうな感じだな。」",
      "zu「今、何か動かなかった？」",
      "dad「いや、オレは何も気がつかなかったぞ。」",
      "zu「おかしいわね・・・」",
  };
  PlayLines(g, kLines);
}

}  // namespace veldara
