// The built joystick library, and copies of it damaged where the system's loader reads it:
// its program headers and its dynamic table.
#pragma once
#include <elf.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

namespace damaged {

// The bytes of the built libpadlink.so.
inline std::string Built() {
  std::ifstream in(std::filesystem::path(GAME_DIR) / "libpadlink.so", std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The built library with the bytes at `offset` replaced.
inline std::string Edited(size_t offset, const std::string& bytes) { return Built().replace(offset, bytes.size(), bytes); }

// Where in the built library its program header of type PT_DYNAMIC lies.
inline size_t DynamicHeaderOffset(const std::string& library) {
  Elf64_Ehdr header;
  std::memcpy(&header, library.data(), sizeof header);
  for (size_t k = 0; k < header.e_phnum; ++k) {
    const size_t at = header.e_phoff + k * sizeof(Elf64_Phdr);
    Elf64_Phdr segment;
    std::memcpy(&segment, library.data() + at, sizeof segment);
    if (segment.p_type == PT_DYNAMIC) return at;
  }
  throw std::runtime_error("the built library has no dynamic segment");
}

// The built library with its dynamic segment's address moved 256 MB on, far past its mapping.
inline std::string WithDynamicSegmentMoved() {
  std::string library = Built();
  const size_t at = DynamicHeaderOffset(library) + offsetof(Elf64_Phdr, p_vaddr);
  uint64_t address;
  std::memcpy(&address, library.data() + at, sizeof address);
  address += 256 << 20;
  std::memcpy(library.data() + at, &address, sizeof address);
  return library;
}

// The built library with the value of the first entry `tag` of its dynamic table changed by
// `change`.
inline std::string WithDynamicEntry(int64_t tag, int64_t change) {
  std::string library = Built();
  Elf64_Phdr segment;
  std::memcpy(&segment, library.data() + DynamicHeaderOffset(library), sizeof segment);
  for (size_t at = segment.p_offset; at + sizeof(Elf64_Dyn) <= segment.p_offset + segment.p_filesz;
       at += sizeof(Elf64_Dyn)) {
    Elf64_Dyn entry;
    std::memcpy(&entry, library.data() + at, sizeof entry);
    if (entry.d_tag == DT_NULL) break;
    if (entry.d_tag != tag) continue;
    entry.d_un.d_val += uint64_t(change);
    std::memcpy(library.data() + at, &entry, sizeof entry);
    return library;
  }
  throw std::runtime_error("the built library has no dynamic entry " + std::to_string(tag));
}

}  // namespace damaged
