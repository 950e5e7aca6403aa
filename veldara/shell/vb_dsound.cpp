#include "shell/vb_dsound.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>
#include <span>

#include "file/whole_file.h"
#include "shell/wave_header.h"
#include "sound/sound_device.h"

namespace veldara {

using plat::FileTrouble;
using plat::ReadWholeFile;
using plat::WholeFile;

namespace {

constexpr const char* kLibraryTitle = "VbDSnd.Dll";
// Far beyond any of the game's short sounds (a minute of CD-quality stereo is about 10 MB).
constexpr uint64_t kMaxWaveFileBytes = 32 << 20;
// Eleven times the game's longest sound (2.6 s). The device decodes a sound whole, at 22050 Hz
// in stereo, before it plays: 2.6 MB for 30 s, where a small file of a slow rate could
// otherwise ask for hundreds.
constexpr uint64_t kMaxSoundSeconds = 30;

// Whether the bytes start like a wave file: "RIFF", a length, "WAVE".
bool looksLikeWave(std::span<const uint8_t> b) {
  return b.size() >= 12 && std::memcmp(b.data(), "RIFF", 4) == 0 && std::memcmp(b.data() + 8, "WAVE", 4) == 0;
}

// What the header of a wave file says against decoding its sound, in words; empty when
// nothing does.
std::string headerProblem(std::span<const uint8_t> bytes) {
  const std::optional<WaveHeader> h = ReadWaveHeader(bytes);
  if (!h) return {};  // no sound in it to decode: the device makes no buffer of it
  if (h->rate == 0 || h->channels == 0 || h->bits == 0)
    return "音の形式が読めません (" + std::to_string(h->rate) + " Hz、" + std::to_string(h->channels) + " チャンネル、" +
           std::to_string(h->bits) + " ビット)";
  const uint64_t frames = MostFrames(*h);
  if (frames > kMaxSoundSeconds * h->rate)
    return "音が長すぎます (" + std::to_string((frames + h->rate - 1) / h->rate) + " 秒。WAVEファイルの音は " +
           std::to_string(kMaxSoundSeconds) + " 秒まで)";
  return {};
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
  const WholeFile file = ReadWholeFile(path, kMaxWaveFileBytes);
  if (file.trouble == FileTrouble::Missing) return 0;  // a missing sound is silent, with no message
  const std::string name = std::filesystem::path(path).filename().string();
  const std::span<const uint8_t> bytes(reinterpret_cast<const uint8_t*>(file.bytes.data()), file.bytes.size());
  std::string problem;
  switch (file.trouble) {
    case FileTrouble::None:
      if (bytes.empty())
        problem = "ファイルが空です";
      else if (!looksLikeWave(bytes))
        problem = "WAVEファイルではありません";
      else
        problem = headerProblem(bytes);
      break;
    case FileTrouble::CannotOpen: problem = std::string("ファイルを開けません (") + std::strerror(file.error) + ")"; break;
    case FileTrouble::CannotRead: problem = std::string("ファイルを読めません (") + std::strerror(file.error) + ")"; break;
    case FileTrouble::Folder: problem = "ファイルではなくフォルダです"; break;
    case FileTrouble::NotPlainFile: problem = "普通のファイルではありません (名前付きパイプかデバイス)"; break;
    case FileTrouble::TooLarge:
      problem = "ファイルが大きすぎます (" + std::to_string(file.size) + " バイト。WAVEファイルは " +
                std::to_string(kMaxWaveFileBytes) + " バイトまで)";
      break;
    case FileTrouble::Missing: break;
  }
  if (!problem.empty()) {
    DSoundWarning(g, name + ": " + problem);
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

void PlaySound(Game& g, Sound s) { g.host.sound().dsPlay(SoundBuffer(g, s)); }

}  // namespace veldara
