// Conversion between UTF-8 (used inside the program) and the Japanese Windows code page 932.
#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace plat {

// Code page 932 bytes to UTF-8; nothing when the bytes are not valid code page 932.
std::optional<std::string> cp932ToUtf8(std::string_view bytes);

// UTF-8 to code page 932; nothing when a character has no code page 932 form.
std::optional<std::string> utf8ToCp932(std::string_view text);

}  // namespace plat
