// The synthesizer and its note language.
#include <gtest/gtest.h>

#include <cmath>

#include "sound_error.h"
#include "sound_script.h"
#include "synth.h"
#include "wave_file.h"

namespace {

std::string errorOf(const std::string& source) {
  try {
    // Only parsing is run; any SoundError message is returned, and an empty string means none was
    // thrown.
    sfx::parseSoundScript(source, "s.snd");
  } catch (const sfx::SoundError& e) {
    return e.what();
  }
  return "";
}

TEST(SoundScript, PitchesByNameOrHertz) {
  const std::vector<std::pair<std::string, double>> cases = {
      {"A4", 440.0}, {"A5", 880.0}, {"C4", 261.626}, {"C#5", 554.365}, {"Bb3", 233.082}, {"1000", 1000.0}};
  // A plain number is taken as hertz. Each octave doubles the pitch, and sharps and flats move by
  // a semitone.
  for (const auto& [word, hz] : cases) EXPECT_NEAR(sfx::parsePitch(word), hz, 0.01) << word;
}

TEST(SoundScript, RepeatsStepAndFade) {
  // repeat 3 0.25 makes three notes 0.25 s apart, so the third starts at 0.1 + 2 * 0.25 = 0.6.
  // step 12 raises each repeat an octave, so A4 becomes 440 * 4 = 1760 and A5 becomes 3520. fade
  // 0.5 halves the volume each time: 0.8, then 0.4, then 0.2.
  const sfx::SoundScript s = sfx::parseSoundScript("peak 0.5\nsquare 0.1 0.2 A4->A5 0.8 repeat 3 0.25 fade 0.5 step 12\n", "s.snd");
  ASSERT_EQ(s.notes.size(), 3u);
  EXPECT_DOUBLE_EQ(s.peak, 0.5);
  EXPECT_NEAR(s.notes[2].start, 0.6, 1e-9);
  EXPECT_NEAR(s.notes[2].pitch, 1760.0, 1e-6);
  EXPECT_NEAR(s.notes[2].pitchEnd, 3520.0, 1e-6);
  EXPECT_NEAR(s.notes[2].volume, 0.2, 1e-9);
}

TEST(SoundScript, ErrorsNameTheFileLineAndValue) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"# c\nsaw 0 1 A4 1\n", "s.snd:2: unknown wave 'saw'"},
      {"square 0 x A4 1\n", "s.snd:1: 'x' is not a number"},
      {"square 0 1 A4 1 duty 1.5\n", "duty must lie between 0 and 1"},
      {"peak 1.2\nsquare 0 1 A4 1\n", "s.snd:1: peak 1.2"},
      {"square 0 1 A4 1 wobble 3\n", "unknown option 'wobble'"},
      {"# nothing\n", "s.snd: has no notes"},
  };
  for (const auto& [source, expected] : cases) EXPECT_NE(errorOf(source).find(expected), std::string::npos) << source;
}

TEST(Synth, EnvelopesStartAndEndInSilence) {
  for (sfx::Wave wave : {sfx::Wave::Square, sfx::Wave::Triangle, sfx::Wave::Noise}) {
    sfx::Note n;
    n.wave = wave;
    n.length = 0.2;
    n.attack = 0.01;
    n.release = 0.02;
    std::vector<double> mix;
    sfx::renderNote(n, mix);
    // renderNote appends length * kSampleRate samples to the mix.
    ASSERT_EQ(mix.size(), size_t(0.2 * sfx::kSampleRate));
    // The attack and release bring the note up from silence and back down to it.
    EXPECT_LT(std::abs(mix.front()), 0.01);
    EXPECT_LT(std::abs(mix.back()), 0.01);
    double loudest = 0;
    for (double v : mix) loudest = std::max(loudest, std::abs(v));
    EXPECT_GT(loudest, 0.5);
  }
}

TEST(Synth, SquareHasTheAskedPitch) {
  sfx::Note n;
  n.pitch = n.pitchEnd = 441;  // a whole number of samples per cycle: 50
  n.length = 1.0;
  std::vector<double> mix;
  sfx::renderNote(n, mix);
  int rises = 0;
  // Each rise through zero is one cycle, so a one-second note should give about 441 of them.
  for (size_t i = 1; i < mix.size(); ++i) rises += mix[i - 1] < 0 && mix[i] >= 0;
  EXPECT_NEAR(rises, 441, 2);
}

TEST(Synth, LevellingHitsThePeakWithoutClipping) {
  std::vector<double> mix(1000, 2.0);
  mix[500] = -6.0;
  // The largest magnitude, 6.0, is scaled to 0.5 of full scale, about 16384.
  const std::vector<int16_t> out = sfx::levelAndConvert(mix, 0.5);
  int loudest = 0;
  for (int16_t s : out) loudest = std::max(loudest, std::abs(int(s)));
  EXPECT_NEAR(loudest, 16384, 2);
  // Both ends come out 0 even though the mix holds 2.0 there.
  EXPECT_EQ(out.front(), 0);
  EXPECT_EQ(out.back(), 0);
}

TEST(WaveFile, HeaderDescribesTheSamples) {
  const std::vector<uint8_t> b = sfx::encodeWave({1, -2, 300}, 22050);
  ASSERT_EQ(b.size(), 44u + 6u);
  EXPECT_EQ(std::string(b.begin(), b.begin() + 4), "RIFF");
  // Three samples take 6 data bytes, so the file is 50 bytes and the RIFF size is 42.
  EXPECT_EQ(b[4], 42);  // RIFF size = file size - 8
  EXPECT_EQ(b[24] | (b[25] << 8) | (b[26] << 16), 22050);
  EXPECT_EQ(b[40], 6);  // data size
  // Samples start at byte 44, so the second sample is at bytes 46 and 47.
  EXPECT_EQ(int16_t(b[46] | (b[47] << 8)), -2);
}

}  // namespace
