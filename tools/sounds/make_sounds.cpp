// make_sounds OUT_DIR SOURCE...
// Synthesizes each source "NN-what.snd" into OUT_DIR/soundNN.wav.
#include <cctype>
#include <cstdio>
#include <exception>
#include <string>

#include "sound_error.h"
#include "sound_script.h"
#include "synth.h"
#include "wave_file.h"

namespace {

// "…/07-heal.snd" -> "sound07.wav"
std::string waveNameFor(const std::string& source) {
  // Uses the part after the last slash, so 07-heal.snd and sfx/07-heal.snd both map to
  // sound07.wav.
  const size_t slash = source.find_last_of('/');
  const std::string base = source.substr(slash == std::string::npos ? 0 : slash + 1);
  if (base.size() < 3 || !std::isdigit(static_cast<unsigned char>(base[0])) ||
      !std::isdigit(static_cast<unsigned char>(base[1])) || base[2] != '-')
    throw sfx::SoundError(source + ": the name must start with its two-digit number and '-'");
  // Only the two digits are kept, so 07-heal.snd and 07-cure.snd name the same output file.
  return "sound" + base.substr(0, 2) + ".wav";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: make_sounds OUT_DIR SOURCE...\n");
    // Exit status 2 marks wrong usage; any failure below gives 1.
    return 2;
  }
  try {
    // argv[1] is the output directory. Sources are handled in order, and the first exception stops
    // the rest while files already written stay in place.
    for (int i = 2; i < argc; ++i) {
      const sfx::SoundScript script = sfx::loadSoundScript(argv[i]);
      std::vector<double> mix;
      // Each source starts with an empty mix. Every note adds into it from its start sample, so
      // overlapping notes sum before levelling.
      for (const sfx::Note& note : script.notes) sfx::renderNote(note, mix);
      sfx::saveWave(std::string(argv[1]) + "/" + waveNameFor(argv[i]), sfx::levelAndConvert(mix, script.peak),
                    sfx::kSampleRate);
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "make_sounds: %s\n", e.what());
    return 1;
  }
  return 0;
}
