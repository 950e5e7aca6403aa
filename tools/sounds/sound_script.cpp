/*
 * Parses sound sources into a SoundScript. Each line has its '#' comment cut off, is split on
 * whitespace, and is read either as the peak setting or as a note line. parseNoteLine reads the
 * five positional fields, then the options in any order. It checks ranges once everything is read
 * and expands repeat into several Notes. Any SoundError from a line is rethrown with the file and
 * line in front, and a source without notes is refused.
 */
#include "sound_script.h"

#include <cmath>
#include <fstream>
#include <sstream>

#include "sound_error.h"

namespace sfx {
namespace {

// The whole word must be consumed: 0.5 passes, while 0.5s and the empty word fail. Exceptions from
// stod, such as out-of-range values, also become this error.
double number(const std::string& word) {
  size_t used = 0;
  double value = 0;
  try {
    value = std::stod(word, &used);
  } catch (const std::exception&) {
    used = 0;
  }
  if (word.empty() || used != word.size()) throw SoundError("'" + word + "' is not a number");
  return value;
}

// "A->B" gives A and B; "A" gives A twice.
template <typename Parse>
void slide(const std::string& word, double& from, double& to, Parse parse) {
  // 440->880 sets 440 and 880. With no arrow, substr to npos takes the whole word, and ->880 fails
  // on its empty first half.
  const size_t arrow = word.find("->");
  from = parse(word.substr(0, arrow));
  to = arrow == std::string::npos ? from : parse(word.substr(arrow + 2));
}

Wave waveOf(const std::string& word) {
  if (word == "square") return Wave::Square;
  if (word == "triangle") return Wave::Triangle;
  if (word == "noise") return Wave::Noise;
  throw SoundError("unknown wave '" + word + "' (square, triangle or noise)");
}

void parseNoteLine(const std::vector<std::string>& w, std::vector<Note>& notes) {
  if (w.size() < 5) throw SoundError("a note needs WAVE START LENGTH PITCH VOLUME");
  Note n;
  n.wave = waveOf(w[0]);
  n.start = number(w[1]);
  n.length = number(w[2]);
  // Pitch goes through parsePitch, so note names can slide too: A4->A5 runs from 440 to 880.
  slide(w[3], n.pitch, n.pitchEnd, parsePitch);
  slide(w[4], n.volume, n.volumeEnd, number);
  int copies = 1;
  double every = 0, fade = 1, step = 0;
  for (size_t i = 5; i < w.size(); ++i) {
    const std::string& key = w[i];
    // Takes the following word as this option's value by advancing i, so the loop does not read it
    // again as a key.
    auto next = [&]() -> const std::string& {
      if (i + 1 >= w.size()) throw SoundError("option '" + key + "' needs a value");
      return w[++i];
    };
    // vibrato and repeat each consume two values. The comma operator evaluates left to right, so
    // the first value is the depth or count, and int() truncates the count: 2.9 gives 2.
    if (key == "duty") slide(next(), n.duty, n.dutyEnd, number);
    else if (key == "attack") n.attack = number(next());
    else if (key == "release") n.release = number(next());
    else if (key == "decay") n.decay = number(next());
    else if (key == "vibrato") n.vibratoDepth = number(next()), n.vibratoRate = number(next());
    else if (key == "lowpass") slide(next(), n.lowpass, n.lowpassEnd, number);
    else if (key == "metallic") n.metallic = true;
    else if (key == "repeat") copies = int(number(next())), every = number(next());
    else if (key == "fade") fade = number(next());
    else if (key == "step") step = number(next());
    else throw SoundError("unknown option '" + key + "'");
  }
  // Checked only after all options are read, so option order is free; the checks apply to the note
  // before repeat shifts it.
  if (n.length <= 0 || n.start < 0) throw SoundError("start must be 0 or more and length more than 0");
  if (n.pitch <= 0 || n.pitchEnd <= 0) throw SoundError("pitch must be above 0 Hz");
  if (n.duty <= 0 || n.duty >= 1 || n.dutyEnd <= 0 || n.dutyEnd >= 1) throw SoundError("duty must lie between 0 and 1");
  // A lowpass of 0 means none. Otherwise the end cut-off must be positive too, so 800->0 is
  // rejected.
  if (n.lowpass < 0 || (n.lowpass > 0 && n.lowpassEnd <= 0)) throw SoundError("lowpass must be above 0 Hz");
  if (copies < 1 || copies > 64) throw SoundError("repeat count must be 1 to 64");
  // Copy k starts every*k later, is fade^k as loud and 2^(step*k/12) as high. Example: repeat 3
  // 0.1 fade 0.5 step 12 gives starts 0, 0.1, 0.2, volumes x1, x0.5, x0.25 and pitches x1, x2, x4.
  for (int k = 0; k < copies; ++k) {
    Note copy = n;
    const double factor = std::pow(fade, k), shift = std::pow(2.0, step * k / 12.0);
    copy.start += every * k;
    copy.volume *= factor, copy.volumeEnd *= factor;
    copy.pitch *= shift, copy.pitchEnd *= shift;
    notes.push_back(copy);
  }
}

}  // namespace

double parsePitch(const std::string& word) {
  // Semitones above C for the letters A to G, indexed by the letter minus 'A'.
  static const int kSemitone[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G from C
  if (!word.empty() && word[0] >= 'A' && word[0] <= 'G') {
    size_t at = 1;
    int semitone = kSemitone[word[0] - 'A'];
    if (at < word.size() && (word[at] == '#' || word[at] == 'b')) semitone += word[at++] == '#' ? 1 : -1;
    const double octave = number(word.substr(at));
    // A4 is 440 Hz, each semitone multiplies by 2^(1/12) and each octave doubles. Example: C#5 has
    // semitone 1 and gives 440 * 2^(-8/12 + 1), about 554.4 Hz; Bb3 gives about 233.1 Hz.
    return 440.0 * std::pow(2.0, (semitone - 9) / 12.0 + (octave - 4));
  }
  // Anything not starting with A to G, lower case included, must be a plain number of Hz.
  return number(word);
}

SoundScript parseSoundScript(const std::string& text, const std::string& file) {
  SoundScript script;
  std::istringstream lines(text);
  std::string line;
  for (int lineNo = 1; std::getline(lines, line); ++lineNo) {
    // '#' anywhere cuts off the rest of the line, including inside a word.
    std::istringstream words(line.substr(0, line.find('#')));
    std::vector<std::string> w;
    for (std::string word; words >> word;) w.push_back(word);
    if (w.empty()) continue;
    try {
      // peak may appear more than once; the last one wins.
      if (w[0] == "peak") {
        if (w.size() != 2) throw SoundError("peak takes one value");
        script.peak = number(w[1]);
        if (script.peak <= 0 || script.peak > 0.95) throw SoundError("peak " + w[1] + " must lie above 0 and at most 0.95");
      } else {
        parseNoteLine(w, script.notes);
      }
    } catch (const SoundError& e) {
      // Prefixes file:line: to the message of any error raised while reading this line.
      throw SoundError(file + ":" + std::to_string(lineNo) + ": " + e.what());
    }
  }
  if (script.notes.empty()) throw SoundError(file + ": has no notes");
  return script;
}

SoundScript loadSoundScript(const std::string& path) {
  std::ifstream in(path);
  if (!in) throw SoundError(path + ": cannot be opened");
  std::stringstream text;
  text << in.rdbuf();
  return parseSoundScript(text.str(), path);
}

}  // namespace sfx
