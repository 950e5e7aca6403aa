/*
 * Measures battle lines with the game's text renderer and reports the ones that wrap past one row.
 * MeasureBattleLines takes each enemy kind's special attack line and its name joined to each
 * ending in kEnemyNameLines. It records each line's unwrapped width and its row count at
 * MessageLine1WrapWidth. CheckBattleLines turns every line of two or more rows into a problem
 * naming its source.
 */
#include "battle_line_rule.h"

#include "battle/enemy_name_lines.h"
#include "form/control.h"
#include "shell/message_lines.h"

namespace worldcheck {

int MessageLine1WrapWidth() { return plat::TextBoxWrapWidth(veldara::kMessageLineWidth); }

std::vector<BattleLine> MeasureBattleLines(const BuiltWorld& w, plat::TextRenderer& text) {
  const int wrapWidth = MessageLine1WrapWidth();
  std::vector<BattleLine> out;
  // width is the unwrapped pixel width and rows is how many rows wrap returns at the wrap width;
  // only rows decides the check.
  auto add = [&](std::string source, std::string line) {
    const int width = text.measure(line, veldara::kMessageLineFont);
    const int rows = int(text.wrap(line, veldara::kMessageLineFont, wrapWidth).size());
    out.push_back({std::move(source), std::move(line), width, rows});
  };
  // Every ending with every name, the bosses' and the others' alike: the widest name counts.
  for (int k = 0; k < veldara::kEnemyKinds; ++k) {
    // Each source names the kind's file, enem0.dat for kind 0, and which of its values the line
    // comes from.
    const std::string file = "enem" + std::to_string(k) + ".dat";
    add(file + ", value 7 (the special attack line)", w.enemies.TekiSpMsg[k]);
    for (const char* ending : veldara::kEnemyNameLines)
      add(file + ", value 1 (the name)", w.enemies.TekiName[k] + ending);
  }
  return out;
}

Problems CheckBattleLines(const std::vector<BattleLine>& lines) {
  Problems out;
  // Lines arrive grouped by enemy kind, the special line before the name lines. The message gives
  // both the width and the wrap width so the two can be compared.
  for (const BattleLine& l : lines)
    if (l.rows > 1)
      out.push_back(l.source + ": the battle line \"" + l.text + "\" is " + std::to_string(l.width) +
                    " pixels wide; message line 1 shows " + std::to_string(MessageLine1WrapWidth()) +
                    " in one row, and line 2 stands over the rest");
  return out;
}

}  // namespace worldcheck
