#include "data_file.h"

#include <charconv>
#include <fstream>
#include <iterator>

#include "text/codepage.h"

namespace veldara {
namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool isLineEnd(char c) { return c == '\r' || c == '\n'; }

std::string trimmed(const std::string& s) {
  size_t b = 0, e = s.size();
  while (b < e && isBlank(s[b])) ++b;
  while (e > b && isBlank(s[e - 1])) --e;
  return s.substr(b, e - b);
}

}  // namespace

DataFile DataFile::open(const std::filesystem::path& path, const std::string& name) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw DataError(name + ": the file is missing or cannot be opened");
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) throw DataError(name + ": the file cannot be read");
  return DataFile(name, std::move(bytes));
}

DataFile::DataFile(std::string name, std::string bytes) : name_(std::move(name)), bytes_(std::move(bytes)) {}

void DataFile::fail(const std::string& what) const {
  throw DataError(name_ + ", value " + std::to_string(taken_) + ": " + what);
}

DataFile::Token DataFile::next() {
  // Skip blanks and empty lines before the value.
  while (pos_ < bytes_.size() && (isBlank(bytes_[pos_]) || isLineEnd(bytes_[pos_]))) ++pos_;
  ++taken_;
  if (pos_ >= bytes_.size())
    throw DataError(name_ + ": the file ends after " + std::to_string(taken_ - 1) + " values; value " +
                    std::to_string(taken_) + " is missing");
  Token t;
  if (bytes_[pos_] == '"') {
    const size_t close = bytes_.find('"', pos_ + 1);
    if (close == std::string::npos) fail("the quoted text has no closing quote");
    t.raw = bytes_.substr(pos_ + 1, close - pos_ - 1);
    t.quoted = true;
    pos_ = close + 1;
    while (pos_ < bytes_.size() && isBlank(bytes_[pos_])) ++pos_;
    if (pos_ < bytes_.size() && bytes_[pos_] != ',' && !isLineEnd(bytes_[pos_]))
      fail("text follows the closing quote");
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
  if (*first == '+') ++first;
  long long v = 0;
  const auto [end, ec] = std::from_chars(first, last, v);
  if (end != last || first == last) fail("\"" + s + "\" is not a whole number");
  if (ec == std::errc::result_out_of_range || v < -32768 || v > 32767)
    fail(s + " does not fit a 16-bit number (-32768..32767)");
  return int16_t(v);
}

int16_t DataFile::number(int lo, int hi, const char* what) {
  const int16_t v = number();
  if (v < lo || v > hi)
    fail(std::string(what) + " " + std::to_string(v) + " is outside " + std::to_string(lo) + ".." +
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
