#include "form/line_breaks.h"

#include <unicode/brkiter.h>
#include <unicode/utext.h>
#include <unicode/uversion.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace plat {
namespace {

// ICU's plain "ja" takes the normal Japanese rules, which break before small kana and the
// prolonged sound mark; "lb=strict" keeps them with the character before.
const char* const kLocale = "ja@lb=strict";

using MakeIterator = icu::BreakIterator* (*)(const icu::Locale&, UErrorCode&);

// Every boundary the iterator finds after the text's start, as byte offsets of the text.
std::vector<size_t> boundaries(MakeIterator make, std::string_view utf8) {
  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<icu::BreakIterator> it(make(icu::Locale(kLocale), status));
  // Over UTF-8 text ICU's positions are byte offsets.
  icu::LocalUTextPointer text(utext_openUTF8(nullptr, utf8.data(), int64_t(utf8.size()), &status));
  if (U_SUCCESS(status)) it->setText(text.getAlias(), status);
  if (U_FAILURE(status)) throw std::runtime_error(std::string("ICU cannot break lines: ") + u_errorName(status));
  std::vector<size_t> out;
  for (int32_t b = it->next(); b != icu::BreakIterator::DONE; b = it->next()) out.push_back(size_t(b));
  return out;
}

}  // namespace

std::vector<size_t> LineBreakOpportunities(std::string_view utf8) {
  return boundaries(icu::BreakIterator::createLineInstance, utf8);
}

std::vector<size_t> CharacterBoundaries(std::string_view utf8) {
  return boundaries(icu::BreakIterator::createCharacterInstance, utf8);
}

std::string LineBreakRulesVersion() {
  UVersionInfo version;
  u_getVersion(version);
  char text[U_MAX_VERSION_STRING_LENGTH];
  u_versionToString(version, text);
  return std::string("ICU ") + text;
}

}  // namespace plat
