#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

enum class ProfanityCheck {
  BadWords,     // A whole word from a word list, in any case.
  Domains,      // A web address.
  Capitals,     // Shouting.
  Punctuation,  // A long run of marks.
};

namespace ProfanityFilter {

// The parts of `text` that offend, check by check. A source names a word list in assets/words; one that
// is not there has no words.
std::vector<std::string> OffendingWords(std::string_view text, std::initializer_list<ProfanityCheck> checks,
                                        std::span<const std::string> sources);

}  // namespace ProfanityFilter

}  // namespace Engine
