#include "battle/companion_actions.h"

#include <array>
#include <string>

#include "battle/battle_rules.h"
#include "battle/battle_scene.h"
#include "battle/colour_flash.h"
#include "battle/companion_volleys.h"
#include "battle/heroine_turn.h"
#include "shell/message_window.h"
#include "shell/saturate.h"
#include "shell/vb_dsound.h"
#include "shell/waits.h"
#include "shell/wide_digits.h"

namespace veldara {
namespace {

const std::string& EnemyName(const Game& g) { return g.TekiName[g.TekiNo]; }

void RaidAttack(Game& g) {
  ShowLine1(g, "dadの攻撃！");
  ShotVolley(g);
  // Three draws, in this order: the power term, the addend of the base, the share of it.
  const float r1 = g.Rnd();
  const float r2 = g.Rnd();
  const float r3 = g.Rnd();
  g.Damage = RaidAttackDamage(g.TosPow, r1, r2, r3);
  HitEnemy(g);
}

void RaidTalk(Game& g) {
  switch (RaidRemark(g.Rnd())) {
    case 1: ShowLine1(g, "dad「はやく人間の体に戻りたいなぁ・・・」"); break;
    case 2: ShowLine1(g, "dad「まだ体力が残っているのか、しぶといやつめ。」"); break;
    default:  // 0 and 3: the grumble comes twice as often as either line
      ShowLine1(g, "dadはゾルベクの悪口を言っている。");
      WaitTime(g, 20);
      ShowLine2(g, EnemyName(g) + "は無視している。");
      break;
  }
}

void TimeStop(Game& g) { g.TimeGauge[2] = 1; }  // no line: line 2 stays empty

void EnergyCutter(Game& g) {
  ShowLine2(g, EnemyName(g) + "のＨＰが３０％ダウン！");
  g.TekiHP = EnergyCutterHp(g.TekiHP);
}

void Destruction(Game& g) {
  // Two draws, in this order: the power term, then the addend.
  const float r1 = g.Rnd();
  const float r2 = g.Rnd();
  g.Damage = DestructionDamage(g.TosPow, r1, r2);
  HitEnemy(g);
  WaitTime(g, 50);
}

void LevelUp(Game& g) {
  ApplyLevelUp(g.TosMaxHP, g.TosPow, g.TosSpeed);
  HPSousa(g);
  ShowLine2(g, "zuの最大ＨＰが５ポイント上がった！");
  WaitTime(g, 50);
  ShowLine1(g, "zuの攻撃力が５ポイント上がった！");
  WaitTime(g, 50);
  ShowLine2(g, "zuの素早さが５ポイント上がった！");
  WaitTime(g, 50);
}

void Nam(Game& g) {
  g.ShibireFlag = 1;
  ShowLine2(g, EnemyName(g) + "はしびれて力が入らない！");
}

void BombSteal(Game& g) {
  const int kind = StolenBombKind(g.Rnd());
  g.BombNum[kind] = AddSat(g.BombNum[kind], 1);
  ShowLine2(g, EnemyName(g) + "から" + g.form.Text2(kind).text() + "を一個盗んだ！");
}

void BubbliCall(Game& g) {
  ShowLine2(g, "声をきいたバブリたちが集まってくる");
  WaitTime(g, 50);
  // Every hit is played, also once the enemy's HP has reached 0 on the way.
  for (int hits = BubbliCount(g.Rnd()); hits > 0; --hits) {
    ShowLine1(g, "バブリの攻撃！");
    BubbliVolley(g);
    SentouH(g);
    g.Damage = BubbliHit(g.Rnd());
    HitEnemy(g);
    WaitTime(g, 50);
  }
}

void Recover(Game& g) {
  // The line names the whole third also when the maximum cut the gain.
  const int16_t amount = RecoverAmount(g.TosMaxHP);
  g.Damage = amount;
  g.TosHP = HpAfterRecover(g.TosHP, g.TosMaxHP);
  HPSousa(g);
  ShowLine2(g, "zuのＨＰが" + WideDigits(amount) + "ポイント回復した！");
}

void GreyFlash(Game& g) {
  PlaySound(g, Sound::Flash);
  ColourFlash(g, kFlashGrey, 3);
}
void GreenFlash(Game& g) { ColourFlash(g, kFlashGreen, 2); }
void TealFlash(Game& g) { ColourFlash(g, kFlashTeal, 2); }
void LongTealFlash(Game& g) { ColourFlash(g, kFlashTeal, 3); }

// A skill of a book: its name in line 1, its animation, then its effect once the book is found.
struct Skill {
  const char* name;
  void (*animation)(Game&);
  void (*effect)(Game&);
};

// The skills by dad's roll; 0, 1 and 9 are no skills.
const std::array<Skill, 11> kSkills = {{
    {},
    {},
    {"タイムストップ", ShotVolley, TimeStop},
    {"エナジーカッター", ShotVolley, EnergyCutter},
    {"デストラクション", GreyFlash, Destruction},
    {"レベルアップ", GreenFlash, LevelUp},
    {"ナム", ShotVolley, Nam},
    {"ボムスチール", ShotVolley, BombSteal},
    {"バブリコール", TealFlash, BubbliCall},
    {},
    {"リカバー", LongTealFlash, Recover},
}};

void UseSkill(Game& g, int act) {
  const Skill& skill = kSkills[size_t(act)];
  ShowLine1(g, std::string("dadは「") + skill.name + "」を使った");
  skill.animation(g);
  // The book is looked at only after the whole animation.
  if (g.IventFlag[CompanionBook(act)] != 1) {
    ShowLine2(g, "・・・が、失敗してしまった！");
    return;
  }
  skill.effect(g);
}

}  // namespace

void CompanionAction(Game& g, int act) {
  if (act == kRaidAttack)
    RaidAttack(g);
  else if (act == kRaidTalk)
    RaidTalk(g);
  else if (act > kRaidNothing && act <= kRecover)
    UseSkill(g, act);
}

}  // namespace veldara
