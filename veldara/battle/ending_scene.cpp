#include "battle/ending_scene.h"

#include "battle/battle_scene.h"
#include "field/field_drawing.h"
#include "shell/closing_wipe.h"
#include "shell/message_window.h"
#include "shell/shutdown.h"
#include "shell/vb_dsound.h"
#include "shell/waits.h"
#include "shell/wide_digits.h"

namespace veldara {

const std::array<RollEntry, 13> kMonsterRoll = {{
    {0, "大昔からこの島に住んでいるモンスター。"},
    {13, "洞くつがほられたときに、生きかえったモンスター。"},
    {15, "めったに見られないバブリ。とてもかたい。"},
    {1, "森に住んでいるが、よく町まで食べ物をさがしにやってくる。"},
    {16, "島の北側の森に住んでいる。"},
    {3, "daviが実験用に作ったスライムが、野生化したもの。"},
    {5, "毒キノコを食べて生きているスライム。"},
    {12, "スライムが薬でヒルと合体してしまったもの。"},
    {2, "名前は言えないが、ある人物が苦手としているモンスター。"},
    {4, "暗い所が好き。黒い体は暗やみと見分けがつかない。"},
    {6, "とても大きな鳥。ねらった獲物は決してにがさない。"},
    {17, "ゾルベクにへんな物を食べさせられて、体が岩になってしまった。"},
    {14, "島の外から連れてこられたモンスター。"},
}};

namespace {

// ゾルベク beaten at his console.
constexpr const char* kZorbekBeaten[] = {
    "ゾルベク「ば、ばかな・・・パワーアップドリンクを飲んだこのわしが、負けるとは・・・」",
    "dad「ゾルベク、覚悟しろ！」",
    "ゾルベク「ま、待て！　悪いのはdaviだ。あいつがへんな発明ばかりするから、つい盗みたくなるんじゃ！」",
};
// davi comes, and ゾルベク drinks the drink davi brought.
constexpr const char* kDavisDrink[] = {
    "davi「まだそんなたわごとを言っておるのか。」",
    "ゾルベク「その声は・・・davi！？」",
    "davi「ひさしぶりじゃのう、ゾルベク。」",
    "ゾルベク「ふん、おまえから盗んだドリンクなら、まだ残っておるぞ！」",
    "davi「あんな物、たいしたドリンクではないわい。」",
    "ゾルベク「なに？」",
    "davi「きのう、もっとすごいドリンクを発明したんじゃ。ほれ、これじゃよ。」",
    "ゾルベク「それをよこせ！」",
    "ゾルベクはdaviからドリンクをうばいとった！",
    "ゾルベク「ゴクッ、ゴクッ、ゴクッ・・・」",
    "zu「ちょっと、まずいんじゃないの？」",
    "dad「あれは・・・オレが飲まされたのと同じドリンクだ。」",
    "ゾルベク「なにっ！？」",
    "davi「そのとおり、モンスターになる薬じゃ。もっとも、今度のはバブリになるように作っておいたがの。」",
    "ゾルベク「だ、だましたな！」",
    "davi「反省するまで、モンスターとして暮らすがよい。」",
    "dad「自分で使っていた薬もわからないとは、ばかなやつだ。」",
    "davi「おまえさんたちには迷惑をかけたのう。元の姿にもどしてやるから、わしの研究所に来なさい。」",
    "zu「よかった。これで戦いも終わりね。」",
    "ゾルベク「ま、待ってくれ～！　わしも元にもど・・・ぷ、ぷくぷくぷく・・・」",
};

// The monsters of the island, one every four seconds, each in the battle scene with its name
// and its line. It reads no key.
void MonsterRoll(Game& g) {
  for (const RollEntry& m : kMonsterRoll) {
    g.TekiNo = int16_t(m.kind);
    SentouH(g);
    ShowLine1(g, g.TekiName[g.TekiNo]);
    ShowLine2(g, m.description);
    WaitTime(g, 400);
  }
}

}  // namespace

void EndingScene(Game& g) {
  PlayLines(g, kZorbekBeaten);
  // The window stays open; the control floor again, davi come in, and she faces down.
  g.MapNo = 64;
  g.Ashi = 1;
  g.Muki = 3;
  MapWrite(g);
  g.window.pump();
  PlayLines(g, kDavisDrink);
  ShowLine1(g, "");
  BlackWipe(g);
  g.dd.ddClear(0, g.dd.ddColor(0));  // not presented
  WaitTime(g, 300);
  MonsterRoll(g);
  ShowLine1(g, "");
  BlackWipe(g);
  PlaySound(g, Sound::EndingChime);
  ShowLine1(g, "Ｋｏｒｖａｎｅ     －完－");
  WaitTime(g, 100);
  // The last battle is already counted.
  ShowLine2(g, "あなたの戦闘回数・・・" + WideDigits(g.SentouKaisu) + "回");
  WaitTime(g, 500);
  g.NoSave = 1;
  Endmae(g);
}

}  // namespace veldara
