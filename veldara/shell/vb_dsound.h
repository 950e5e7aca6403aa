// The game's sound module: starting the sound device, loading the 21 wave files into
// buffers, warnings, playing a sound, and shutting down.
#pragma once
#include <string>
#include <type_traits>

#include "shell/game.h"

namespace veldara {

// The game's sounds, numbered as their wave files (Sound::Warp is sound05.wav), with when
// the game plays each. Six are loaded like the others and never played.
enum class Sound : int {
  Confirm = 1,    // sound01.wav: a message line is confirmed
  Cancel,         // sound02.wav: never played
  Fall,           // sound03.wav: the heroine falls in a lost battle; the elemental orbs are thrown
  Reflect,        // sound04.wav: the dodge game turns the enemy's blow back
  Warp,           // sound05.wav: a warp moves the heroine
  Knock,          // sound06.wav: never played
  Heal,           // sound07.wav: hit points restored, resting at home or at a healing spot
  Coin,           // sound08.wav: never played
  Fanfare,        // sound09.wav: never played
  OrbSpiral,      // sound10.wav: an elemental orb's spiral starts
  GrowingBlast,   // sound11.wav: daviボム's growing blast
  BaseExplosion,  // sound12.wav: the base blows up after the boss of map 26
  Volley,         // sound13.wav: every volley of explosions
  Flash,          // sound14.wav: ライトボム's flash, dad's デストラクション
  Buzzer,         // sound15.wav: never played
  Hit,            // sound16.wav: the heroine's attack hits
  Blow,           // sound17.wav: the enemy's attack lands
  Explosion,      // sound18.wav: ミニマムボム and ウインドボム explode
  EndingChime,    // sound19.wav: the end line of the ending
  Whoosh,         // sound20.wav: never played
  OrbCascade,     // sound21.wav: daviボム's spiral of orbs
};

constexpr int kSoundCount = 21;
static_assert(int(Sound::OrbCascade) == kSoundCount, "every wave file has its sound, in the order of their numbers");
static_assert(std::extent_v<decltype(GameState::SoundBuf)> == kSoundCount + 1, "SoundBuf holds sounds 1..21");

// The buffer of sound `s`; 0 when it was not loaded.
inline int32_t SoundBuffer(const Game& g, Sound s) { return g.SoundBuf[int(s)]; }

// Starts the sound device for the window; without one, warns once and the game runs silent.
void InitDSound(Game& g, int32_t window);
// A buffer holding the wave file at `path`; 0 when nothing was loaded (no sound device, no
// file, or a file that cannot be read or holds a sound longer than 30 seconds, which is
// warned about).
int32_t LoadWave(Game& g, const std::string& path, int32_t option);
// The sound library's warning box.
void DSoundWarning(Game& g, const std::string& text);
// Shuts the sound device down.
void TermDSound(Game& g);
// Loads sound01.wav .. sound21.wav into SoundBuf(1..21).
void LoadSounds(Game& g);
// Frees every loaded buffer, then shuts the device down (both exit paths).
void ReleaseSounds(Game& g);
// Starts the sound and returns at once; an unloaded sound plays nothing.
void PlaySound(Game& g, Sound s);

}  // namespace veldara
