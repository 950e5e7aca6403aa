// Text broken into rows by the Japanese rules: no row begins with a closing bracket, a
// punctuation mark, a small kana or the prolonged sound mark; none ends with an opening
// bracket; a Latin word stays whole; a multi-line text box of the window breaks its text
// where the renderer says; and a system message box breaks its long lines by columns.
#include <gtest/gtest.h>

#include "form/control.h"
#include "form/line_breaks.h"
#include "form/text_renderer.h"
#include "form/window.h"
#include "form/wrap_rows.h"
#include "headless/headless_host.h"
#include "sdl/sdl_host.h"

namespace plat {
namespace {

const FontSpec kFont{14.25, true};  // the message window's font

struct WrapCase {
  const char* what;
  std::string text;
  std::string fits;  // the row is exactly as wide as this text
  std::vector<std::string> rows;
};

// In every case but the last few, breaking between any two characters would have put the
// second row's first character, or the first row's last, against the rules.
const WrapCase kCases[] = {
    {"a full stop goes with the character before it", "あいう。", "あいう", {"あい", "う。"}},
    {"so does a comma", "あいう、", "あいう", {"あい", "う、"}},
    {"and a closing bracket", "「あいう」", "「あいう", {"「あい", "う」"}},
    {"and a closing double bracket", "『あいう』", "『あいう", {"『あい", "う』"}},
    {"and a closing parenthesis", "（あいう）", "（あいう", {"（あい", "う）"}},
    {"question and exclamation marks", "あいう？！", "あいう", {"あい", "う？！"}},
    {"a small kana", "あいきゃ", "あいき", {"あい", "きゃ"}},
    {"a small tsu", "あいまっ", "あいま", {"あい", "まっ"}},
    {"a small katakana", "あいボッ", "あいボ", {"あい", "ボッ"}},
    {"a small ka and ke", "あいヵヶ", "あいヵ", {"あ", "いヵヶ"}},
    {"the prolonged sound mark", "あいルー", "あいル", {"あい", "ルー"}},
    {"the middle dots of a pause", "あい・・・", "あい・・", {"あ", "い・・・"}},
    {"an opening bracket goes with what follows it", "あいう「え」", "あいう「", {"あいう", "「え」"}},
    {"an opening double bracket", "あいう『え』", "あいう『", {"あいう", "『え』"}},
    {"an opening parenthesis", "あいう（え）", "あいう（", {"あいう", "（え）"}},
    {"a Latin word stays whole", "zuとdavi", "zuとda", {"zuと", "davi"}},
    {"spaces where a row breaks are dropped", "ab cd", "ab c", {"ab", "cd"}},
    {"an ideographic space too", "待て！　悪い", "待て！", {"待て！", "悪い"}},
    {"rows fill up to the width", "あいうえおかきくけこ", "あいうえ", {"あいうえ", "おかきく", "けこ"}},
    {"a word too long for a row is broken between letters", "abcdefgh", "abc", {"abc", "def", "gh"}},
    {"a text that fits stays one row", "ゾルベクの攻撃！", "ゾルベクの攻撃！", {"ゾルベクの攻撃！"}},
    {"an empty text is one empty row", "", "", {""}},
};

void PrintTo(const WrapCase& c, std::ostream* os) { *os << c.what; }

class Wrap : public ::testing::TestWithParam<WrapCase> {
 protected:
  TextRenderer text;
};

TEST_P(Wrap, BreaksByTheJapaneseRules) {
  const WrapCase& c = GetParam();
  EXPECT_EQ(text.wrap(c.text, kFont, text.measure(c.fits, kFont)), c.rows) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Cases, Wrap, ::testing::ValuesIn(kCases));

TEST(Wrap, LineEndsAlwaysBreakAndCarriageReturnsAreDropped) {
  TextRenderer text;
  const std::vector<std::string> rows{"あい", "", "う"};
  EXPECT_EQ(text.wrap("あい\r\n\r\nう", kFont, 400), rows);
}

TEST(Wrap, ACharacterWiderThanTheRowStandsAloneOnItsRow) {
  TextRenderer text;
  const std::vector<std::string> rows{"あ", "い", "。"};
  EXPECT_EQ(text.wrap("あい。", kFont, 1), rows);
}

// ICU's plain "ja" rules break before small kana and the prolonged sound mark: the strict
// rules the renderer asks for must not.
TEST(LineBreakOpportunities, NoneBeforeASmallKanaOrTheProlongedSoundMark) {
  const std::string small = "ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶー";
  const std::string text = "あ" + small;
  EXPECT_EQ(LineBreakOpportunities(text), std::vector<size_t>{text.size()});
}

TEST(LineBreakOpportunities, BetweenKanaAndAfterAnIdeographicFullStop) {
  // あ|い。|う: byte offsets 3, 9 and the end 12.
  EXPECT_EQ(LineBreakOpportunities("あい。う"), (std::vector<size_t>{3, 9, 12}));
}

TEST(LineBreakOpportunities, TheVersionOfTheRulesIsNamed) { EXPECT_EQ(LineBreakRulesVersion().rfind("ICU ", 0), 0u); }

// The window's multi-line text box breaks its text at TextBoxWrapWidth of its width, the width
// the world checker measures the message lines against: a text exactly that wide keeps one
// row, and in a box one pixel narrower it takes two.
TEST(TextBox, BreaksItsTextAtTheWrapWidth) {
  TextRenderer text;
  const std::string line = "あいうえおかきくけこ";
  const int width = text.measure(line, kFont);
  const int rowHeight = text.render(line, kFont).height;
  ASSERT_EQ(TextBoxWrapWidth(width + 2), width);
  auto rowsShown = [&](int boxWidth) {
    HeadlessHost host;
    host.composePictures = true;
    Window window(host, 300, 3 * rowHeight);
    window.add(nullptr, {.kind = ControlKind::TextBox, .width = boxWidth, .height = 3 * rowHeight, .text = line,
                         .font = kFont, .multiline = true});
    window.repaint();
    const Surface& shown = host.lastShown();
    int rows = 0;
    for (int row = 0; row < 3; ++row) {
      bool lit = false;
      for (int y = row * rowHeight; y < (row + 1) * rowHeight; ++y)
        for (int x = 0; x < boxWidth; ++x) lit = lit || shown.at(x, y) != 0;
      rows += lit;
    }
    return rows;
  };
  EXPECT_EQ(rowsShown(width + 2), 1);
  EXPECT_EQ(rowsShown(width + 1), 2);
}

}  // namespace
}  // namespace plat

namespace plat {
namespace {

TEST(DisplayColumns, AWideCharacterTakesTwoAndAnyOtherOne) {
  const struct {
    const char* text;
    int columns;
  } cases[] = {
      {"", 0}, {"save.dat", 8}, {"あい", 4}, {"ＨＰ", 4}, {"ｱｲ", 2}, {"ゲームを記録できませんでした。", 30},
  };
  for (const auto& c : cases) EXPECT_EQ(DisplayColumns(c.text), c.columns) << c.text;
}

std::string Repeated(const std::string& text, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += text;
  return out;
}

// A system message box is as wide as its longest line: the game's long messages are broken to
// 64 columns, so that a box fits a small screen whole.
TEST(MessageBox, LongLinesAreBrokenAtSixtyFourColumns) {
  const struct {
    const char* what;
    std::string text, shown;
  } cases[] = {
      {"a short line stays", "ゲームを始められません。", "ゲームを始められません。"},
      {"between words, each line apart",
       "ゲームを始められません。\ncannot load the joystick library /game/libpadlink.so: it has no function JB, "
       "which the game calls",
       "ゲームを始められません。\ncannot load the joystick library /game/libpadlink.so: it has no\nfunction JB, "
       "which the game calls"},
      {"a wide character takes two columns", Repeated("あ", 40), Repeated("あ", 32) + "\n" + Repeated("あ", 8)},
  };
  for (const auto& c : cases) EXPECT_EQ(MessageBoxText(c.text), c.shown) << c.what;
}

}  // namespace
}  // namespace plat
