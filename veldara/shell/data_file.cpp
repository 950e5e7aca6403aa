#include "data_file.h"

#include <charconv>

#include "file/whole_file.h"
#include "text/codepage.h"

namespace veldara {

using plat::FileTrouble;
using plat::ReadWholeFile;
using plat::TroubleText;
using plat::WholeFile;

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool isLineEnd(char c) { return c == '\r' || c == '\n'; }

std::string trimmed(const std::string& s) {
  size_t b = 0, e = s.size();
  while (b < e && isBlank(s[b])) ++b;
  while (e > b && isBlank(s[e - 1])) --e;
  return s.substr(b, e - b);
}

// No data file of the game comes near this: the largest holds a few hundred values.
constexpr uint64_t kMaxDataFileBytes = 4 << 20;
// How many characters of a bad value an error message shows.
constexpr int kShownCharacters = 32;

// Whether c is the first byte of a two-byte character of code page 932.
bool isLeadByte(uint8_t c) { return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC); }

std::string hexByte(uint8_t c) {
  static const char kDigits[] = "0123456789ABCDEF";
  return std::string("\\x") + kDigits[c >> 4] + kDigits[c & 15];
}

// A value as an error message shows it: its first characters, each printable, code page 932
// text as itself and any other byte as \xNN, so that no value can flood, cut or break the
// message.
std::string shown(const std::string& raw) {
  std::string out;
  size_t i = 0;
  for (int count = 0; i < raw.size() && count < kShownCharacters; ++count) {
    const uint8_t c = uint8_t(raw[i]);
    const size_t length = isLeadByte(c) && i + 1 < raw.size() ? 2 : 1;
    const std::string one = raw.substr(i, length);
    i += length;
    if (c >= 0x20 && c < 0x7F) {
      out += char(c);
      continue;
    }
    const auto utf8 = c >= 0x80 ? plat::cp932ToUtf8(one) : std::nullopt;
    if (utf8 && !utf8->empty()) {
      out += *utf8;
      continue;
    }
    for (char b : one) out += hexByte(uint8_t(b));
  }
  if (i < raw.size()) out += "…";
  return out;
}

// The line, from 1, on which byte `pos` stands; CR LF, LF and CR alone each end a line.
int lineAt(const std::string& bytes, size_t pos) {
  int line = 1;
  for (size_t i = 0; i < pos && i < bytes.size(); ++i)
    if (bytes[i] == '\n' || (bytes[i] == '\r' && (i + 1 == bytes.size() || bytes[i + 1] != '\n'))) ++line;
  return line;
}

}  // namespace

DataFile DataFile::open(const std::filesystem::path& path, const std::string& name) {
  WholeFile f = ReadWholeFile(path, kMaxDataFileBytes);
  if (f.trouble != FileTrouble::None) throw DataError(name + ": " + TroubleText(f, "a data file", kMaxDataFileBytes));
  return DataFile(name, std::move(f.bytes));
}

DataFile::DataFile(std::string name, std::string bytes) : name_(std::move(name)), bytes_(std::move(bytes)) {}

void DataFile::fail(const std::string& what) const {
  throw DataError(name_ + ", value " + std::to_string(taken_) + ": " + what);
}

void DataFile::failShort() const {
  const std::string values = std::to_string(taken_ - 1) + " values";
  // A comma that ends a line is taken as part of the line end, so a value left empty there
  // makes the file short: that line is the likely place of the fault.
  if (commaEndedLine_ > 0)
    throw DataError(name_ + ", value " + std::to_string(emptyValueAtComma_) + ": the value is empty: line " +
                    std::to_string(commaEndedLine_) + " ends with a comma, and the file ends after " + values);
  throw DataError(name_ + ": the file ends after " + values + "; value " + std::to_string(taken_) + " is missing");
}

DataFile::Token DataFile::next() {
  // Skip blanks and empty lines before the value.
  while (pos_ < bytes_.size() && (isBlank(bytes_[pos_]) || isLineEnd(bytes_[pos_]))) ++pos_;
  ++taken_;
  if (pos_ >= bytes_.size()) failShort();
  Token t;
  if (bytes_[pos_] == '"') {
    const size_t close = bytes_.find('"', pos_ + 1);
    if (close == std::string::npos) fail("the quoted text has no closing quote");
    t.raw = bytes_.substr(pos_ + 1, close - pos_ - 1);
    t.quoted = true;
    pos_ = close + 1;
    while (pos_ < bytes_.size() && isBlank(bytes_[pos_])) ++pos_;
    if (pos_ < bytes_.size() && bytes_[pos_] != ',' && !isLineEnd(bytes_[pos_])) {
      // A quote found right after a separator opens a later value: this text's own closing
      // quote is missing.
      const std::string before = trimmed(t.raw);
      if (!before.empty() && (before.back() == ',' || isLineEnd(before.back())))
        fail("the quoted text \"" + shown(before.substr(0, before.find_first_of(",\r\n"))) +
             "\" has no closing quote; the next quote opens a later value");
      fail("text follows the closing quote");
    }
  } else {
    const size_t start = pos_;
    while (pos_ < bytes_.size() && bytes_[pos_] != ',' && !isLineEnd(bytes_[pos_])) ++pos_;
    t.raw = trimmed(bytes_.substr(start, pos_ - start));
  }
  // Take the separator: a comma, and a line end right after it belongs to the same separator.
  if (pos_ < bytes_.size() && bytes_[pos_] == ',') {
    ++pos_;
    size_t look = pos_;
    while (look < bytes_.size() && isBlank(bytes_[look])) ++look;
    if (commaEndedLine_ == 0 && (look == bytes_.size() || isLineEnd(bytes_[look]))) {
      commaEndedLine_ = lineAt(bytes_, pos_);
      emptyValueAtComma_ = taken_ + 1;
    }
    if (look < bytes_.size() && isLineEnd(bytes_[look])) {
      pos_ = look;
      if (bytes_[pos_] == '\r') ++pos_;
      if (pos_ < bytes_.size() && bytes_[pos_] == '\n') ++pos_;
    }
  }
  return t;
}

int16_t DataFile::number() {
  const Token t = next();
  const std::string s = t.quoted ? trimmed(t.raw) : t.raw;
  if (s.empty()) fail("a number is expected, the value is empty");
  const char* first = s.data();
  const char* last = s.data() + s.size();
  // One sign at most: a plus sign is taken, but not before a minus sign.
  if (*first == '+' && last - first > 1 && first[1] != '-') ++first;
  long long v = 0;
  const auto [end, ec] = std::from_chars(first, last, v);
  if (end != last || first == last) fail("\"" + shown(s) + "\" is not a whole number");
  if (ec == std::errc::result_out_of_range || v < -32768 || v > 32767)
    fail(shown(s) + " does not fit a 16-bit number (-32768..32767)");
  return int16_t(v);
}

int16_t DataFile::number(int lo, int hi, const std::string& what) {
  const int16_t v = number();
  if (v < lo || v > hi)
    fail(what + " " + std::to_string(v) + " is outside " + std::to_string(lo) + ".." +
         std::to_string(hi));
  return v;
}

std::string DataFile::text() {
  const Token t = next();
  auto utf8 = plat::cp932ToUtf8(t.raw);
  if (!utf8) fail("the text is not valid Shift-JIS (code page 932)");
  return *utf8;
}

}  // namespace veldara
