#include "shell/save_file.h"

#include <cstdint>
#include <optional>

#include "shell/atomic_file.h"
#include "shell/data_file.h"
#include "shell/form1.h"
#include "shell/shutdown.h"

namespace veldara {
namespace {

// The highest value story flag `flag` takes in play: 1 for the found items (1..40), the
// overheard talk (69), dad's books and his joining (72..80); 2 for the screw (60) and the
// forest (62). The other flags are never set, and are carried as they stand: nothing.
std::optional<int> HighestFlagValue(int flag) {
  if (flag >= 1 && flag <= kSearchedItems) return 1;
  if (flag == ScrewFlag || flag == ForestFlag) return 2;
  if (flag == OverheardFlag || (flag >= BookBubbliCall && flag <= RaidJoined)) return 1;
  return std::nullopt;
}

}  // namespace

void ReadSaveFile(Game& g) {
  // What stands in the way of the saves is named now, before there is any play to lose.
  if (std::string inTheWay = RemoveLeftover(g.folder / "save.dat", g.folderWrites); !inTheWay.empty())
    throw DataError(inTheWay);
  DataFile f = DataFile::open(g.folder / "save.dat", "save.dat");
  g.TosHP = f.number(0, INT16_MAX, "hit points");
  // Hit points of 0 mean that there is no saved game: the other values are read but never
  // used, and so not checked. A saved game holds only values that play can make.
  const bool saved = g.TosHP != 0;
  auto value = [&](int lo, int hi, const std::string& what) { return saved ? f.number(lo, hi, what) : f.number(); };
  g.TosMaxHP = value(1, INT16_MAX, "maximum hit points");
  if (saved && g.TosHP > g.TosMaxHP)
    f.fail("maximum hit points " + std::to_string(g.TosMaxHP) + " is below the hit points " +
           std::to_string(g.TosHP) + " of value 1");
  g.TosPow = value(0, INT16_MAX, "attack");
  g.TosSpeed = value(0, INT16_MAX, "speed");
  g.TosCoin = value(0, INT16_MAX, "coins");
  g.MapNo = value(0, kMapCount - 1, "map");
  g.PosX = value(1, kMapColumns, "column");
  g.PosY = value(1, kMapRows, "row");
  g.SentouKaisu = value(0, INT16_MAX, "battles won");
  for (int k = 1; k <= 9; ++k) g.BombNum[k] = value(0, INT16_MAX, "bombs of kind " + std::to_string(k) + ":");
  for (int i = 1; i <= 80; ++i) {
    const std::optional<int> highest = HighestFlagValue(i);
    g.IventFlag[i] = highest ? value(0, *highest, "story flag " + std::to_string(i) + ":") : f.number();
  }
}

std::string SaveFileText(const GameState& s) {
  std::string t;
  const int16_t first[] = {s.TosHP, s.TosMaxHP, s.TosPow, s.TosSpeed, s.TosCoin, s.MapNo, s.PosX, s.PosY,
                           s.SentouKaisu};
  for (size_t i = 0; i < std::size(first); ++i) t += (i ? "," : "") + std::to_string(first[i]);
  t += "\r\n";
  for (int k = 1; k <= 9; ++k) t += std::to_string(s.BombNum[k]) + "\r\n";
  for (int i = 1; i <= 80; ++i) t += std::to_string(s.IventFlag[i]) + "\r\n";
  return t;
}

bool SaveOrTell(Game& g) {
  const std::string failed = ReplaceFile(g.folder / "save.dat", SaveFileText(g), {}, g.folderWrites);
  if (failed.empty()) return true;
  g.host.messageBox(kCaption, "ゲームを記録できませんでした。前の記録はそのまま残っています。\n" + failed,
                    plat::BoxIcon::Error);
  return false;
}

void StSave(Game& g) {
  if (!SaveOrTell(g)) EndWithoutSaving(g, ProgramEnd::Reason::SaveFailed);
}

}  // namespace veldara
