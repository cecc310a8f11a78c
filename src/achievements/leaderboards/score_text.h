#pragma once

#include <charconv>
#include <optional>
#include <string_view>

namespace Brevmoor::VelkosPlus {

// The number that a score's text is, if the whole of it is one.
template <class Number>
std::optional<Number> ReadScore(std::string_view text) {
  Number number{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return number;
}

}  // namespace Brevmoor::VelkosPlus
