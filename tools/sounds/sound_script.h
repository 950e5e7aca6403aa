// Sound sources: a text of note lines, each
//   WAVE START LENGTH PITCH VOLUME [options]
// WAVE is square, triangle or noise; PITCH is Hz or a note name (A4, C#5, Bb3); PITCH,
// VOLUME and the duty and lowpass options may slide, written FROM->TO. Options:
//   duty D  attack S  release S  decay S  vibrato SEMITONES HZ  lowpass HZ  metallic
//   repeat COUNT EVERY  fade FACTOR  step SEMITONES   (copies of the note, each later,
//   quieter by FACTOR and higher by SEMITONES than the one before)
// and one setting line: peak LEVEL (the loudest sample as a fraction of full scale).
#pragma once
#include <string>
#include <vector>

#include "note.h"

namespace sfx {

struct SoundScript {
  double peak = 0.7;
  std::vector<Note> notes;
};

// Parses a source; `file` names it in errors, which also give the line and the value.
SoundScript parseSoundScript(const std::string& text, const std::string& file);
// Reads and parses a source file.
SoundScript loadSoundScript(const std::string& path);
// Hz of a note name such as A4 (440), C#5 or Bb3, or of a plain number.
double parsePitch(const std::string& word);

}  // namespace sfx
