/*
 * Converts text between the CP932 code page and UTF-8 through iconv, giving no result when iconv
 * cannot open the conversion or rejects the input.
 */
#include "codepage.h"

#include <iconv.h>

#include <cerrno>
#include <vector>

namespace plat {
namespace {

std::optional<std::string> convert(const char* to, const char* from, std::string_view in) {
  iconv_t cd = iconv_open(to, from);
  if (cd == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
  std::string out;
  // Four bytes out per byte in, plus 16; when it fills, iconv reports E2BIG and the loop appends
  // it and goes on.
  std::vector<char> buf(in.size() * 4 + 16);
  char* src = const_cast<char*>(in.data());
  size_t srcLeft = in.size();
  bool ok = true;
  while (srcLeft > 0) {
    char* dst = buf.data();
    size_t dstLeft = buf.size();
    const size_t r = iconv(cd, &src, &srcLeft, &dst, &dstLeft);
    out.append(buf.data(), size_t(dst - buf.data()));
    // Any other error, such as an invalid or cut-off sequence, gives no result; empty input gives
    // an empty string.
    if (r == size_t(-1) && errno != E2BIG) {
      ok = false;
      break;
    }
  }
  iconv_close(cd);
  if (!ok) return std::nullopt;
  return out;
}

}  // namespace

std::optional<std::string> cp932ToUtf8(std::string_view bytes) { return convert("UTF-8", "CP932", bytes); }

std::optional<std::string> utf8ToCp932(std::string_view text) { return convert("CP932", "UTF-8", text); }

}  // namespace plat
