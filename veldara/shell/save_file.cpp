#include "shell/save_file.h"

#include "shell/atomic_file.h"
#include "shell/data_file.h"
#include "shell/form1.h"
#include "shell/shutdown.h"

namespace veldara {

void ReadSaveFile(Game& g) {
  // What stands in the way of the saves is named now, before there is any play to lose.
  if (std::string inTheWay = RemoveLeftover(g.folder / "save.dat", g.folderWrites); !inTheWay.empty())
    throw DataError(inTheWay);
  DataFile f = DataFile::open(g.folder / "save.dat", "save.dat");
  g.TosHP = f.number();
  g.TosMaxHP = f.number();
  g.TosPow = f.number();
  g.TosSpeed = f.number();
  g.TosCoin = f.number();
  // The place is only used when there is a saved game (hit points not 0).
  if (g.TosHP != 0) {
    g.MapNo = f.number(0, kMapCount - 1, "map");
    g.PosX = f.number(1, kMapColumns, "column");
    g.PosY = f.number(1, kMapRows, "row");
  } else {
    g.MapNo = f.number();
    g.PosX = f.number();
    g.PosY = f.number();
  }
  g.SentouKaisu = f.number();
  for (int k = 1; k <= 9; ++k) g.BombNum[k] = f.number();
  for (int i = 1; i <= 80; ++i) g.IventFlag[i] = f.number();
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
