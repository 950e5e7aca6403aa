/*
 * Checks a whole library file against the ELF header of the running program, in an order where
 * each step can trust the ones before it: magic, full header length, class, byte order, processor,
 * type, and program header entry size. After those it checks that the program header table and the
 * file bytes of every load segment lie inside the file. It returns the first trouble found, in
 * words, or empty when all pass.
 */
#include "pad/elf_image.h"

#include <elf.h>
#include <link.h>

#include <cstdint>
#include <cstring>

// The linker's name for the ELF header of the program itself: a library must be of its kind.
extern "C" const ElfW(Ehdr) __ehdr_start;

namespace plat {
namespace {

// A header of type T at `offset`; the caller has seen that it lies inside the bytes.
template <typename T>
T at(std::string_view bytes, uint64_t offset) {
  T t;
  // Copied out because the view's bytes need not be aligned for T.
  std::memcpy(&t, bytes.data() + offset, sizeof t);
  return t;
}

std::string classText(unsigned c) {
  return c == ELFCLASS32 ? "32-bit" : c == ELFCLASS64 ? "64-bit" : "unknown (" + std::to_string(c) + ")";
}

std::string orderText(unsigned d) {
  return d == ELFDATA2LSB ? "little-endian" : d == ELFDATA2MSB ? "big-endian" : "unknown (" + std::to_string(d) + ")";
}

}  // namespace

std::string ElfLoadTrouble(std::string_view bytes) {
  // The running program's own header is the measure, so a library that passes matches it in class,
  // byte order and processor.
  const ElfW(Ehdr)& self = __ehdr_start;
  const uint64_t size = bytes.size();
  // The magic is checked before the full header length, so a short file that is not ELF reads as
  // not a shared library.
  if (size < SELFMAG || std::memcmp(bytes.data(), ELFMAG, SELFMAG) != 0)
    return "this is not a shared library (it does not begin with an ELF header)";
  if (size < sizeof(ElfW(Ehdr)))
    return "the file is cut short: it ends inside its ELF header, after " + std::to_string(size) + " bytes";
  const auto header = at<ElfW(Ehdr)>(bytes, 0);
  if (header.e_ident[EI_CLASS] != self.e_ident[EI_CLASS])
    return "its ELF class is " + classText(header.e_ident[EI_CLASS]) + "; the game's is " +
           classText(self.e_ident[EI_CLASS]);
  if (header.e_ident[EI_DATA] != self.e_ident[EI_DATA])
    return "its byte order is " + orderText(header.e_ident[EI_DATA]) + "; the game's is " +
           orderText(self.e_ident[EI_DATA]);
  if (header.e_machine != self.e_machine)
    return "it is built for another processor (ELF machine " + std::to_string(header.e_machine) + "; the game's is " +
           std::to_string(self.e_machine) + ")";
  if (header.e_type != ET_DYN) return "this is not a shared library (ELF type " + std::to_string(header.e_type) + ")";
  // The loop below steps by this build's Phdr size, so other entry sizes are refused.
  if (header.e_phentsize != sizeof(ElfW(Phdr)))
    return "its program headers are " + std::to_string(header.e_phentsize) + " bytes each, not " +
           std::to_string(sizeof(ElfW(Phdr)));
  // A 64-bit file with e_phoff 64 and 9 headers of 56 bytes ends at 568; an offset large enough to
  // wrap the sum is caught by the first test below.
  const uint64_t headersEnd = uint64_t(header.e_phoff) + uint64_t(header.e_phnum) * sizeof(ElfW(Phdr));
  if (header.e_phoff > size || headersEnd > size)
    return "the file is cut short: its program headers end at byte " + std::to_string(headersEnd) +
           ", past its end (" + std::to_string(size) + " bytes)";
  int loads = 0;
  for (unsigned k = 0; k < header.e_phnum; ++k) {
    const auto segment = at<ElfW(Phdr)>(bytes, header.e_phoff + uint64_t(k) * sizeof(ElfW(Phdr)));
    if (segment.p_type != PT_LOAD) continue;
    ++loads;
    // Compared without a sum that could wrap round.
    if (segment.p_offset > size || segment.p_filesz > size - segment.p_offset)
      return "the file is cut short: its load segment " + std::to_string(loads) + " takes bytes " +
             std::to_string(segment.p_offset) + " to " + std::to_string(uint64_t(segment.p_offset) + segment.p_filesz) +
             ", past its end (" + std::to_string(size) + " bytes)";
  }
  // A shared object with no load segment has nothing to map, so it is refused.
  if (loads == 0) return "it has no load segments";
  return {};
}

}  // namespace plat
