/*
 * Cleans and measures UTF-8 text without converting it. Length() and Offset() find characters by
 * passing over continuation bytes and check nothing else, so their answers are right only for
 * well-formed text, such as Repaired() returns.
 */
#include "engine/core/utf8.h"

#include <algorithm>

namespace Engine {
namespace {

bool IsContinuation(char byte) { return (byte & 0xc0) == 0x80; }

// The length of the well-formed character that the text starts with, or 0.
std::size_t FirstCharacterSize(std::string_view text) {
  const auto lead = static_cast<unsigned char>(text[0]);
  if (lead < 0x80) return lead == 0 ? 0 : 1;
  const std::size_t size = lead >= 0xf8 ? 0 : lead >= 0xf0 ? 4 : lead >= 0xe0 ? 3 : lead >= 0xc0 ? 2 : 0;
  if (size == 0 || size > text.size()) return 0;

  // Keeps the payload bits of the lead byte: for size 3 the mask is 0x0f, and E2 82 AC becomes
  // 0x20AC.
  char32_t code = lead & (0x7f >> size);
  for (std::size_t i = 1; i < size; ++i) {
    if (!IsContinuation(text[i])) return 0;
    code = code << 6 | (text[i] & 0x3f);
  }
  // Refuses overlong forms: C0 80 decodes to 0, below the 0x80 that two bytes must reach.
  constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
  const bool surrogate = code >= 0xd800 && code <= 0xdfff;
  return code >= kSmallest[size] && code <= 0x10ffff && !surrogate ? size : 0;
}

}  // namespace

std::string Utf8::Repaired(std::string_view text) {
  std::string repaired;
  while (!text.empty()) {
    const std::size_t size = FirstCharacterSize(text);
    repaired += text.substr(0, size);
    // A malformed start adds nothing and costs one byte, so reading resumes at the very next one.
    text.remove_prefix(std::max<std::size_t>(size, 1));
  }
  return repaired;
}

std::size_t Utf8::Length(std::string_view text) {
  return text.size() - std::size_t(std::ranges::count_if(text, IsContinuation));
}

std::size_t Utf8::Offset(std::string_view text, std::size_t index) {
  for (std::size_t at = 0; at < text.size(); ++at) {
    // The index counts down only at character starts.
    if (!IsContinuation(text[at]) && index-- == 0) return at;
  }
  return text.size();
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  std::string result;
  // An empty search text would match at 0 forever.
  for (std::size_t at; !from.empty() && (at = text.find(from)) != text.npos;) {
    result.append(text.substr(0, at)).append(to);
    text.remove_prefix(at + from.size());
  }
  return result.append(text);
}

}  // namespace Engine
