#pragma once

#include <string>
#include <string_view>

namespace Engine::Utf8 {

// The text with every malformed sequence and NUL left out.
std::string Repaired(std::string_view text);
// Counts characters, not bytes.
std::size_t Length(std::string_view text);
// The byte at which the character of that index starts, or the text's size.
std::size_t Offset(std::string_view text, std::size_t index);

}  // namespace Engine::Utf8

namespace Engine {

// Replaces from left to right; what was put in is not searched again.
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

}  // namespace Engine
