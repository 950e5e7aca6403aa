// The game's sound module: starting the sound device, loading the 21 wave files into
// buffers, warnings, playing sound n, and shutting down.
#pragma once
#include <string>

#include "shell/game.h"

namespace veldara {

constexpr int kSoundCount = 21;

// Starts the sound device for the window; without one, warns once and the game runs silent.
void InitDSound(Game& g, int32_t window);
// A buffer holding the wave file at `path`; 0 when nothing was loaded (no sound device, no
// file, or a file that cannot be read, which is warned about).
int32_t LoadWave(Game& g, const std::string& path, int32_t option);
// The sound library's warning box.
void DSoundWarning(Game& g, const std::string& text);
// Shuts the sound device down.
void TermDSound(Game& g);
// Loads sound01.wav .. sound21.wav into SoundBuf(1..21).
void LoadSounds(Game& g);
// Frees every loaded buffer, then shuts the device down (both exit paths).
void ReleaseSounds(Game& g);
// Starts sound n (1..21) and returns at once; an unloaded sound plays nothing.
void PlaySound(Game& g, int n);

}  // namespace veldara
