// Every Japanese line the game's sources hold (story, talks, rumours, battle and menu lines),
// broken into rows at the message window's width: no row begins with a closing bracket, a
// punctuation mark, a small kana or the prolonged sound mark, and none ends with an opening
// bracket.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "form/control.h"
#include "form/text_renderer.h"

namespace veldara {
namespace {

namespace fs = std::filesystem;

// The string literals of C++ source text, with literals that stand side by side joined;
// comments and character literals are passed over.
std::vector<std::string> StringLiterals(const std::string& src) {
  std::vector<std::string> out;
  bool joining = false;  // the last literal may go on in the next one
  for (size_t i = 0; i < src.size(); ++i) {
    const char c = src[i];
    if (src.compare(i, 2, "//") == 0) {
      i = std::min(src.find('\n', i), src.size());
    } else if (src.compare(i, 2, "/*") == 0) {
      i = std::min(src.find("*/", i + 2), src.size()) + 1;
    } else if (c == '\'' || c == '"') {
      std::string text;
      for (++i; i < src.size() && src[i] != c; ++i) {
        if (src[i] == '\\' && i + 1 < src.size()) {
          ++i;
          text += src[i] == 'n' ? '\n' : src[i];
        } else {
          text += src[i];
        }
      }
      if (c == '\'') continue;
      if (joining) out.back() += text;
      else out.push_back(text);
      joining = true;
      continue;
    } else if (std::isspace(static_cast<unsigned char>(c))) {
      continue;
    }
    joining = false;
  }
  return out;
}

bool StartsWithAny(const std::string& s, const std::vector<std::string>& marks) {
  for (const std::string& m : marks)
    if (s.starts_with(m)) return true;
  return false;
}

bool EndsWithAny(const std::string& s, const std::vector<std::string>& marks) {
  for (const std::string& m : marks)
    if (s.ends_with(m)) return true;
  return false;
}

TEST(ShippedLines, NoRowBeginsWithAClosingMarkOrEndsWithAnOpeningBracket) {
  const std::vector<std::string> neverFirst = {
      "。", "、", "，", "．", "」", "』", "）", "］", "】", "〕", "〉", "》", "？", "！", "：", "；", "・", "…", "‥",
      "ぁ", "ぃ", "ぅ", "ぇ", "ぉ", "っ", "ゃ", "ゅ", "ょ", "ゎ", "ァ", "ィ", "ゥ", "ェ", "ォ", "ッ", "ャ", "ュ", "ョ",
      "ヮ", "ヵ", "ヶ", "ー"};
  const std::vector<std::string> neverLast = {"「", "『", "（", "［", "【", "〔", "〈", "《"};
  const plat::FontSpec font{14.25, true};
  const int width = plat::TextBoxWrapWidth(417);  // message lines 1 and 2
  plat::TextRenderer text;
  int lines = 0, broken = 0;
  for (const auto& f : fs::recursive_directory_iterator(fs::path(SOURCE_DIR) / "veldara")) {
    if (f.path().extension() != ".cpp" && f.path().extension() != ".h") continue;
    std::ifstream in(f.path(), std::ios::binary);
    const std::string src((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    for (const std::string& line : StringLiterals(src)) {
      if (std::all_of(line.begin(), line.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; })) continue;
      ++lines;
      const std::vector<std::string> rows = text.wrap(line, font, width);
      broken += rows.size() > 1;
      for (size_t r = 0; r + 1 < rows.size(); ++r) {
        EXPECT_FALSE(StartsWithAny(rows[r + 1], neverFirst)) << f.path().filename() << ": row " << r + 2 << " of " << line;
        EXPECT_FALSE(EndsWithAny(rows[r], neverLast)) << f.path().filename() << ": row " << r + 1 << " of " << line;
      }
    }
  }
  // The story alone has far more lines, many of them of two rows.
  EXPECT_GT(lines, 200);
  EXPECT_GT(broken, 50);
}

}  // namespace
}  // namespace veldara
