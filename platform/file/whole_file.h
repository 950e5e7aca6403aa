// Reading a whole file of the game's folder at once. Only a plain file is read: a folder, a
// named pipe or a device in its place is refused before it is opened for reading, and so is
// a file far larger than any file of its kind, before any of it is read.
#pragma once
#include <cstdint>
#include <filesystem>
#include <string>

namespace plat {

// What kept a file from being read.
enum class FileTrouble { None, Missing, CannotOpen, Folder, NotPlainFile, TooLarge, CannotRead };

struct WholeFile {
  FileTrouble trouble = FileTrouble::None;
  int error = 0;      // the system's error number (CannotOpen, CannotRead)
  uint64_t size = 0;  // the file's size (TooLarge)
  std::string bytes;  // the content, when there was no trouble
};

// Reads the file at `path` when it is a plain file of at most `maxBytes`.
WholeFile ReadWholeFile(const std::filesystem::path& path, uint64_t maxBytes);

// What the status of `path` alone says against reading it as a plain file of at most
// `maxBytes`; nothing is opened and no bytes are read.
WholeFile LookAtFile(const std::filesystem::path& path, uint64_t maxBytes);

// What kept `f` from being read, in words: "this is a folder, not a file", or for a file too
// large "the file is too large (N bytes; <kind> holds at most <maxBytes>)".
std::string TroubleText(const WholeFile& f, const std::string& kind, uint64_t maxBytes);

}  // namespace plat
