/*
 * Fixed line arrays for the talk table's rows, with a lookup from row number to lines. TalkLines
 * returns a span over a static array, so the lines outlive every call, and PlayLines shows them in
 * order.
 */
#include "field/talk_lines.h"

namespace veldara {
namespace {

// Row 2 is エネッセ on map 32. She speaks every time, while GiveFlags sets the forest flag only while
// it is still 0.
constexpr const char* kForestTale[] = {
    "エネッセ「ゾルベクに盗まれないように、大切な本を北の迷いの森に隠しておきました。」"};
// Rows 3 to 6 each find one book. Each row answers only while its book's flag is 0 and sets it to
// 1, so each line plays once.
constexpr const char* kBookNam[] = {"なんと！「ナム」の本を見つけた！"};
constexpr const char* kBookBombSteal[] = {"なんと！「ボムスチール」の本を見つけた！"};
constexpr const char* kBookBubbliCall[] = {"なんと！「バブリコール」の本を見つけた！"};
constexpr const char* kBookDestruction[] = {"なんと！「デストラクション」の本を見つけた！"};
// Rows 7 to 9 and 15 have no flag test and no gift, so they say their one line every time.
constexpr const char* kThief[] = {"ドライバ「最近、博士の発明品が泥棒に盗まれてばかりなんです。いったい誰の仕業でしょう？」"};
constexpr const char* kExperiment[] = {"ニプト「これより先へは行かないでください。危険です。博士が実験をしているんです。」"};
constexpr const char* kBlockedRoad[] = {"ゾルベクのやつ、道をふさぎやがって。おかげで北へ行くには山を越えるしかない。"};
constexpr const char* kCellar[] = {"この地下室は、いったい何に使うんだろう？"};
constexpr const char* kRockfall[] = {"落石があったみたいで、街へ帰れなくなってしまった。"};
// Row 19 answers while flag 60 is 0. The three lines below belong to row 20, which answers while
// flag 60 is 1; it then sets the flag to 2, so neither rock row answers again.
constexpr const char* kRockHole[] = {"岩には小さな穴があいている"};
constexpr const char* kRockOpens[] = {
    "dad「人形から取ったネジを、この穴に入れてみたらどうだ？」",
    "zu「やってみましょう。」",
    "なんと！zuがネジをまわすと岩が動き出して通れるようになった！",
};

// Boss 7, map 26: dad, turned into a monster.
constexpr const char* kDadTurned[] = {
    "奥にいる男「ようこそ。わたしが天才科学者、ゾルベク博士だ。」",
    "zu「dadはどこ！？」",
    "ゾルベク「dadなら、きみの目の前にいるではないか。」",
    "zu「！！」",
    "ゾルベク「あまりにしつこいので、薬で体をモンスターに変えて記憶を消してやったのだよ。今はきみを殺すことしか考えていない。」",
    "zu「うそ・・・そんなの信じられない・・・」",
    "dad？「コロス・・・コロス・・・」",
    "zu「私よ、zuよ！　わからないの！？」",
    "ゾルベク「無駄だ。さあdadよ、その女を倒せ！」",
    "dad？「ウオォォォーッ！」",
};

// Boss 10, map 40: the first doll.
constexpr const char* kFirstDoll[] = {
    "謎の人形「おまえたちが、ゾルベク様の計画をじゃましに来たやつらだな。」",
    "dad「おまえ、ゾルベクの手下か？」",
    "謎の人形「そのとおり！」",
    "zu「そういえば、daviさんの助手が大事な本のことを話していたわね。」",
    "謎の人形「ケケケ、その本ならもう見つけちゃったもんね。」",
    "dad「その本をよこせ！」",
    "謎の人形「いやだね。先に見つけたのはこっちだ。」",
    "dad「何の本かは知らないが、ゾルベクに渡すわけにはいかない。行くぞ、zu！」",
    "zu「また戦うの～？」",
};

// Boss 8, map 55: the man at the base under construction.
constexpr const char* kBaseGuard[] = {"男「建設中の基地を見られたからには、生かして帰すわけにはいかない！」"};

// Boss 11, map 52: the second doll.
constexpr const char* kSecondDoll[] = {
    "謎の人形「残念だったな。北へ行く道はすべてふさいだ。ゾルベク様のじゃまは絶対にさせないぞ。」",
    "dad「ゾルベクはいったい何をするつもりなんだ！？」",
    "謎の人形「モンスターを使ってこの島を征服するのさ。北の工場から流れる水を飲んだ動物は、みんなゾルベク様の言いなりになるんだ。」",
    "zu「きっと、daviさんが発明した薬ね。」",
    "dad「それを工場で大量に作っているってわけか。」",
    "zu「どうすればいいの？」",
    "dad「まずは、このいけすかない人形をぶっ壊す！」",
};

// Boss 9, map 62: ゾルベク himself.
constexpr const char* kZorbek[] = {
    "ゾルベク「来たか。」",
    "dad「オレの体を元に戻せ！」",
    "ゾルベク「いいだろう。薬の代金を払ってくれたらな。」",
    "dad「は？」",
    "ゾルベク「モンスター薬の代金、一万コインだ。」",
    "dad「ふざけるな！　勝手にオレの体を変えておいて、しかもその薬はdaviから盗んだものだろう！」",
    "zu「この人、言ってることがめちゃくちゃだわ。」",
    "dad「こいつを倒せば全部片づく。行くぞ、zu！」",
    "ゾルベク「やれるものならやってみろ！」",
};

}  // namespace

// Keyed by TalkRow::row, not by place in the table. Rows 1, 16 and 17, and any number not listed,
// get an empty span.
std::span<const char* const> TalkLines(int row) {
  switch (row) {
    case 2: return kForestTale;
    case 3: return kBookNam;
    case 4: return kBookBombSteal;
    case 5: return kBookBubbliCall;
    case 6: return kBookDestruction;
    case 7: return kThief;
    case 8: return kExperiment;
    case 9: return kBlockedRoad;
    case 10: return kDadTurned;
    case 11: return kFirstDoll;
    case 12: return kBaseGuard;
    case 13: return kSecondDoll;
    case 14: return kZorbek;
    case 15: return kCellar;
    case 18: return kRockfall;
    case 19: return kRockHole;
    case 20: return kRockOpens;
    default: return {};
  }
}

}  // namespace veldara
