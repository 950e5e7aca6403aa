#include "shell/vb_dsound.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "sound/sound_device.h"

namespace veldara {
namespace {

constexpr const char* kLibraryTitle = "VbDSnd.Dll";

// Whether the bytes start like a wave file: "RIFF", a length, "WAVE".
bool looksLikeWave(const std::vector<uint8_t>& b) {
  return b.size() >= 12 && std::memcmp(b.data(), "RIFF", 4) == 0 && std::memcmp(b.data() + 8, "WAVE", 4) == 0;
}

}  // namespace

void DSoundWarning(Game& g, const std::string& text) {
  g.host.messageBox(kLibraryTitle, text, plat::BoxIcon::Warning);
}

void InitDSound(Game& g, int32_t window) {
  g.DsHandle = g.host.sound().dsInitialize(window);
  if (g.DsHandle == 0) DSoundWarning(g, "Direct Soundインターフェースが作成できません。");
}

int32_t LoadWave(Game& g, const std::string& path, int32_t option) {
  if (g.DsHandle == 0) return 0;
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) return 0;  // a missing sound is silent, with no message
  const std::string name = std::filesystem::path(path).filename().string();
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    DSoundWarning(g, name + ": ファイルを開けません (" + std::strerror(errno) + ")");
    return 0;
  }
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) {
    DSoundWarning(g, name + ": ファイルを読めません (" + std::strerror(errno) + ")");
    return 0;
  }
  if (bytes.empty()) {
    DSoundWarning(g, name + ": ファイルが空です");
    return 0;
  }
  if (!looksLikeWave(bytes)) {
    DSoundWarning(g, name + ": WAVEファイルではありません");
    return 0;
  }
  return g.host.sound().dsCreateDSB(g.DsHandle, bytes, option);
}

void TermDSound(Game& g) {
  if (g.DsHandle != 0) g.host.sound().dsTerminate(g.DsHandle);
}

void LoadSounds(Game& g) {
  for (int n = 1; n <= kSoundCount; ++n) {
    char name[16];
    std::snprintf(name, sizeof name, "sound%02d.wav", n);
    g.SoundBuf[n] = LoadWave(g, (g.folder / name).string(), 2);
  }
}

void ReleaseSounds(Game& g) {
  for (int n = 1; n <= kSoundCount; ++n)
    if (g.SoundBuf[n] != 0) g.host.sound().dsFree(g.SoundBuf[n]);
  TermDSound(g);
}

void PlaySound(Game& g, int n) { g.host.sound().dsPlay(g.SoundBuf[n]); }

}  // namespace veldara
