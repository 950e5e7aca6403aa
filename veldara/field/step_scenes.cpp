#include "field/step_scenes.h"

#include "shell/message_window.h"

namespace veldara {

void PlayLines(Game& g, std::initializer_list<const char*> lines) {
  for (const char* line : lines) {
    g.MsgText = line;
    TextMoving(g);
  }
}

void OverheardScene(Game& g) {
  PlayLines(g, {
                   "下の階から話し声が聞こえてくる・・・",
                   "男１「南西の基地へ行くついでに、daviのところからまた何か盗んでくるか。」",
                   "男２「その必要はない。daviの発明品はほとんど集めたし、技の本は人形たちが探している。」",
                   "男１「そうだな。ところで、昨日盗んだ薬は効いたのか？」",
                   "男２「ああ、よく効いたよ。ちょうどいいところに実験台が来てくれたからな。」",
               });
}

void ForestRefusal(Game& g) { PlayLines(g, {"zu「こんな森には入りたくない。」"}); }

void QuietForestScene(Game& g) {
  PlayLines(g, {
                   "zu「なんだか静かな森ね・・・」",
                   "dad「お化けでも出てきそうな感じだな。」",
                   "zu「今、何か動かなかった？」",
                   "dad「いや、オレは何も気がつかなかったぞ。」",
                   "zu「おかしいわね・・・」",
               });
}

}  // namespace veldara
