/*
 * Synthesizes Notes sample by sample at kSampleRate into a shared mix of doubles, then levels the
 * mix and converts it to 16-bit. renderNote keeps per-note state: a phase, a held noise value, a
 * shift register and two filter stages. For each sample it derives the slid frequency, duty,
 * cut-off and volume from the note's progress u and produces a raw wave value. It optionally
 * low-passes that value and adds it to the mix, scaled by volume and envelope.
 */
#include "synth.h"

#include <algorithm>
#include <cmath>

namespace sfx {
namespace {

constexpr double kPi = 3.14159265358979323846;

// Smooths the jump of a naive square at phase t (0..1) with increment dt (PolyBLEP).
double polyBlep(double t, double dt) {
  // Within one phase step after the rising edge, the correction runs from -1 at t=0 to 0 at t=dt;
  // in the step before the wrap, it rises from 0 to +1 at t=1.
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1.0;
  }
  if (t > 1.0 - dt) {
    t = (t - 1.0) / dt;
    return t * t + t + t + 1.0;
  }
  return 0.0;
}

double envelope(const Note& n, double t) {
  double level = 1.0;
  // Attack ramps from 0 to 1 and release ramps down to 0 at the note's end; the smaller ramp wins
  // and decay multiplies on top. Example: length 0.1 with release 0.01 gives 0.5 at t=0.095.
  if (n.attack > 0 && t < n.attack) level = t / n.attack;
  const double untilEnd = n.length - t;
  if (n.release > 0 && untilEnd < n.release) level = std::min(level, std::max(0.0, untilEnd / n.release));
  if (n.decay > 0) level *= std::exp(-t / n.decay);
  return level;
}

}  // namespace

void renderNote(const Note& n, std::vector<double>& mix) {
  // Start and length are rounded to whole samples: a start of 0.1 s is sample 2205, and a length
  // of 0.05 s is 1103 samples.
  const size_t first = size_t(std::lround(n.start * kSampleRate));
  const size_t count = size_t(std::lround(n.length * kSampleRate));
  if (mix.size() < first + count) mix.resize(first + count, 0.0);
  double phase = 0, held = 0, filtered1 = 0, filtered2 = 0;
  // Every note restarts the register from the same state, so identical noise notes render
  // identically.
  uint32_t lfsr = 0x7ffu;
  for (size_t i = 0; i < count; ++i) {
    const double t = double(i) / kSampleRate;
    // u runs from 0 to 1, so the last sample reaches the end values; a one-sample note stays at
    // the start values.
    const double u = count > 1 ? double(i) / double(count - 1) : 0.0;
    // Exponential pitch slide: 440->880 is about 622 Hz halfway through.
    double freq = n.pitch * std::pow(n.pitchEnd / n.pitch, u);
    if (n.vibratoDepth > 0) freq *= std::pow(2.0, n.vibratoDepth / 12.0 * std::sin(2 * kPi * n.vibratoRate * t));
    // Caps the smoothing window at half a cycle for high frequencies.
    const double dt = std::min(0.5, freq / kSampleRate);
    double value = 0;
    switch (n.wave) {
      case Wave::Square: {
        const double duty = n.duty + (n.dutyEnd - n.duty) * u;
        value = (phase < duty ? 1.0 : -1.0) + polyBlep(phase, dt) - polyBlep(std::fmod(phase + 1.0 - duty, 1.0), dt);
        // A square of duty d averages 2d-1; with d=0.25 this shifts the levels to +1.5 and -0.5.
        value -= 2.0 * duty - 1.0;  // no offset whatever the duty
        break;
      }
      case Wave::Triangle:
        value = phase < 0.5 ? 4.0 * phase - 1.0 : 3.0 - 4.0 * phase;
        break;
      case Wave::Noise:
        // Noise outputs the value held since the last wrap, which is 0 before the first wrap.
        value = held;
        break;
    }
    phase += freq / kSampleRate;
    // A loop, because one step can exceed a whole cycle; noise takes a new value at each wrap, so
    // pitch sets how often that happens.
    while (phase >= 1.0) {
      phase -= 1.0;
      if (n.wave == Wave::Noise) {
        // Bit 0 XOR bit 1, or bit 6 for metallic, is fed into bit 14; the tap at 6 gives the
        // short, tonal cycle.
        const uint32_t bit = (lfsr ^ (lfsr >> (n.metallic ? 6 : 1))) & 1u;
        lfsr = (lfsr >> 1) | (bit << 14);
        held = (lfsr & 1u) ? 1.0 : -1.0;
      }
    }
    if (n.lowpass > 0) {
      const double cutoff = n.lowpass * std::pow(n.lowpassEnd / n.lowpass, u);
      // Two cascaded one-pole low-passes with a = 1 - exp(-2π·fc/fs); the cut-off slides
      // exponentially like pitch and is capped at 0.45 of the sample rate.
      const double a = 1.0 - std::exp(-2 * kPi * std::min(cutoff, 0.45 * kSampleRate) / kSampleRate);
      filtered1 += a * (value - filtered1);
      filtered2 += a * (filtered1 - filtered2);
      value = filtered2;
    }
    const double volume = n.volume + (n.volumeEnd - n.volume) * u;
    mix[first + i] += value * volume * envelope(n, t);
  }
}

std::vector<int16_t> levelAndConvert(const std::vector<double>& mix, double peak) {
  double largest = 0;
  for (double v : mix) largest = std::max(largest, std::abs(v));
  // A silent mix gets a gain of 0 and converts to all zeros.
  const double gain = largest > 0 ? peak / largest : 0.0;
  // 22050/250 gives 88 samples, but never more than half the mix, so the two ramps cannot cross.
  const size_t fade = std::min(mix.size() / 2, size_t(kSampleRate / 250));  // 4 ms
  std::vector<int16_t> out(mix.size());
  for (size_t i = 0; i < mix.size(); ++i) {
    double v = mix[i] * gain;
    // The ramps make the first and last samples exactly 0.
    if (i < fade) v *= double(i) / fade;
    if (mix.size() - 1 - i < fade) v *= double(mix.size() - 1 - i) / fade;
    // Clamping to -1..1 before scaling keeps the result within ±32767.
    out[i] = int16_t(std::lround(std::clamp(v, -1.0, 1.0) * 32767.0));
  }
  return out;
}

}  // namespace sfx
