#include "battle/boss_aftermath.h"

#include "battle/ending_scene.h"
#include "field/field_drawing.h"
#include "field/story_map_changes.h"
#include "shell/closing_wipe.h"
#include "shell/message_window.h"
#include "shell/present.h"
#include "shell/vb_dsound.h"
#include "shell/waits.h"

namespace veldara {
namespace {

// dad, changed into a monster by ゾルベク's drug, is beaten; ゾルベク leaves them to the base.
constexpr const char* kDadBeaten[] = {
    "zu「はぁ、はぁ・・・」",
    "dad「・・・・・・」",
    "ゾルベク「ふん、役に立たん化け物め。もう用はない。この基地ごとまとめて埋めてやるわ！」",
};
constexpr const char* kWakeUp[] = {"dad「・・・おい、zu！　しっかりしろ、目をさませ！」"};
// Out of the base: dad knows her again and travels along.
constexpr const char* kOutOfTheBase[] = {
    "zu「う、うーん・・・ここはどこ？」",
    "dad「おまえにこっぴどくやられたおかげで、記憶がもどったよ。あの男のしわざだということもな。」",
    "zu「dad、記憶がもどったのね！」",
    "dad「オレをこんな姿にしたゾルベクをたおすまでは、おちおち休んでいられない。」",
    "zu「そうね、今は犬の姿だものね。でも、わたしたちどうやって助かったの？」",
    "dad「ぎりぎりで目がさめてな。かくし通路からおまえをここまで引きずってきたんだ。」",
    "zu「ありがとう、dad。」",
    "dad「けっこう重かったぞ。それより、この体は本を読めば特別な技をおぼえられるらしい。」",
    "dad「オレもできるかぎりのことはする。北へ向かおう。あの男をほうってはおけない。」",
    "zu「ええ、行きましょう！」",
};
// The clockwork doll falls apart and leaves one of davi's books.
constexpr const char* kFirstDoll[] = {
    "からくり人形はバラバラにこわれてしまった。",
    "「エナジーカッター」の本を手に入れた！",
    "dad「いいものが手に入ったな。敵の体力をけずりとる技だ。」",
    "zu「でもこれ、daviに返さなくていいの？」",
    "dad「しばらく借りておくくらい、かまわないさ。こいつでゾルベクをぎゃふんと言わせてやる。」",
};
// The winding doll stands still; its screw goes along with them.
constexpr const char* kSecondDoll[] = {
    "人形「・・・・・・」",
    "dad「この人形、いったい何で動いているんだ？」",
    "zu「見て、背中にネジがついてるわ。」",
    "dad「daviの発明品なら、何かの役に立つかもしれない。持っていこう。」",
};
// The man of the half-built base is beaten; a book lies in the rubble.
constexpr const char* kBaseGuard[] = {
    "「リカバー」の本を手に入れた！",
    "zu「基地の中も調べてみない？」",
    "dad「やめておこう。また崩れてくるかもしれないぞ。」",
};

// Places her at (map, x, y) with the story's map changes, and draws the field. Muki is 0
// after a talk, so this frame shows no heroine: the way back to the field draws her.
void MoveTo(Game& g, int map, int x, int y) {
  g.MapNo = int16_t(map);
  g.PosX = int16_t(x);
  g.PosY = int16_t(y);
  MapChange(g);
  MapWrite(g);
}

// The window closed, the black wipe, and the move. The flag of the win is set by the caller
// after this frame: the map changes it brings show with the way back's redraw.
void WipeAndMove(Game& g, int map, int x, int y) {
  CloseSceneWindow(g);
  BlackWipe(g);
  MoveTo(g, map, x, y);
  g.window.pump();
}

// The base caves in: a red band rising from the middle, then the red fading to dark.
void BaseCollapse(Game& g) {
  PlaySound(g, Sound::BaseExplosion);
  ClosingWipe(g, [](int j) { return j; });  // red j
  for (int j = 230; j >= 100; j -= 10) {
    g.dd.ddClear(0, g.dd.ddColor(j));
    Present(g);
    Wait(g, 0.02);
  }
  WaitTime(g, 100);
}

void RescueOfDad(Game& g) {
  PlayLines(g, kDadBeaten);
  CloseSceneWindow(g);
  BaseCollapse(g);
  g.form.Ap(1).show();
  g.form.Ap(1).Refresh();
  g.window.pump();
  PlayLines(g, kWakeUp);  // over the dark red
  g.IventFlag[RaidJoined] = 1;  // before the move's frame, which shows the way he opens
  MoveTo(g, 2, 11, 12);
  PlayLines(g, kOutOfTheBase);
}

void FirstDoll(Game& g) {
  PlayLines(g, kFirstDoll);
  WipeAndMove(g, 12, 10, 8);
  g.IventFlag[BookEnergyCutter] = 1;
}

void SecondDoll(Game& g) {
  PlayLines(g, kSecondDoll);
  WipeAndMove(g, 48, 14, 3);
  g.IventFlag[ScrewFlag] = 1;
}

void BaseGuard(Game& g) {
  PlayLines(g, kBaseGuard);
  CloseSceneWindow(g);
  MapChange(g);
  MapWrite(g);
  g.window.pump();
  g.IventFlag[BookRecover] = 1;
}

}  // namespace

void CloseSceneWindow(Game& g) {
  ShowLine1(g, "");
  g.form.Ap(1).hide();
  g.form.Ap(1).Refresh();
  g.window.pump();
}

void BossAftermath(Game& g) {
  switch (g.MapNo) {
    case 26: return RescueOfDad(g);
    case 40: return FirstDoll(g);
    case 52: return SecondDoll(g);
    case 55: return BaseGuard(g);
    case 62: return EndingScene(g);
    default: return;
  }
}

}  // namespace veldara
