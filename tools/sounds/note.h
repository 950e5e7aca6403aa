// One voice event of a sound: a wave played from a start time for a length, with a pitch
// and volume that may slide, an envelope and an optional low-pass filter.
#pragma once

namespace sfx {

enum class Wave { Square, Triangle, Noise };

struct Note {
  Wave wave = Wave::Square;
  double start = 0;       // seconds
  double length = 0.1;    // seconds, release included
  double pitch = 440;     // Hz; for noise, how often a new random value is taken
  double pitchEnd = 440;  // slides exponentially from pitch to pitchEnd
  double volume = 1;      // 0..1, slides linearly to volumeEnd
  double volumeEnd = 1;
  double duty = 0.5;      // square only, slides to dutyEnd
  double dutyEnd = 0.5;
  double attack = 0.002;  // linear rise, seconds
  double release = 0.01;  // linear fall at the end of the length, seconds
  double decay = 0;       // exponential decay time constant, 0 = none
  double vibratoDepth = 0;  // semitones
  double vibratoRate = 0;   // Hz
  double lowpass = 0;       // cut-off Hz, 0 = none; slides to lowpassEnd
  double lowpassEnd = 0;
  bool metallic = false;    // noise only: the short, tonal noise cycle
};

}  // namespace sfx
