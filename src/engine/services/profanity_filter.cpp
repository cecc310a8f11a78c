/*
 * Finds the parts of a text that fail the chosen checks. Each check cuts the text into runs of
 * characters that belong together, then keeps those that are long enough, are on a word list or
 * look like a web address. Until OffendingWords() copies them, the results are views into the
 * caller's text. Nothing is kept between calls, so word lists are read again each time.
 */
#include "engine/services/profanity_filter.h"

#include <algorithm>
#include <array>
#include <set>

#include "engine/services/system.h"

namespace Engine::ProfanityFilter {
namespace {

using Words = std::vector<std::string_view>;

// Long enough to let initials and an ordinary strong password through.
constexpr std::size_t kShoutLength = 6;
// Three marks, as in "...", pass; four, as in "?!?!", are found.
constexpr std::size_t kMarkRunLength = 4;

// In small letters, because Domains() compares them with lowered labels.
constexpr std::array<std::string_view, 10> kTopDomains{"com", "net", "org", "info", "biz",
                                                       "io",  "gg",  "tv",  "app",  "xyz"};

// These go by ASCII whatever the locale. Every byte of another script counts as a letter.
bool IsCapital(char c) { return c >= 'A' && c <= 'Z'; }
bool IsSmall(char c) { return c >= 'a' && c <= 'z'; }
// Without the cast, a byte such as 0xC3 would be negative where char is signed, and would not
// count as a letter.
bool IsLetter(char c) { return IsCapital(c) || IsSmall(c) || static_cast<unsigned char>(c) >= 0x80; }
bool IsLetterOrDigit(char c) { return IsLetter(c) || (c >= '0' && c <= '9'); }
bool IsMark(char c) { return c > ' ' && c <= '~' && !IsLetterOrDigit(c); }

// Letters outside ASCII keep their case, so a word with such letters matches a list only if their
// case is the same there.
std::string Lowered(std::string_view text) {
  std::string lowered(text);
  for (char& c : lowered) c = IsCapital(c) ? static_cast<char>(c - 'A' + 'a') : c;
  return lowered;
}

// Cuts out the longest stretches whose characters all belong: "ab, c" by letters gives "ab" and
// "c". `shortest` must be at least 1, since text that ends in other characters yields an empty
// last run, which only the length test drops.
Words Runs(std::string_view text, bool (*belongs)(char), std::size_t shortest = 1) {
  Words runs;
  for (auto start = text.begin(); start != text.end();) {
    start = std::find_if(start, text.end(), belongs);
    const auto end = std::find_if_not(start, text.end(), belongs);
    if (static_cast<std::size_t>(end - start) >= shortest) runs.emplace_back(start, end);
    start = end;
  }
  return runs;
}

// A name such as "BigBadWolf" is three words.
Words SplitAtCapitals(std::string_view run) {
  Words words;
  std::size_t start = 0;
  // Cuts where a capital follows a small letter, and once more at the end, which is why `i`
  // reaches the size. "BigBadWolf" is cut at 3, 6 and 10; "HTTPServer" stays whole, as its S
  // follows a capital.
  for (std::size_t i = 1; i <= run.size(); ++i) {
    if (i < run.size() && !(IsCapital(run[i]) && IsSmall(run[i - 1]))) continue;
    words.push_back(run.substr(start, i - start));
    start = i;
  }
  return words;
}

// Only whole words offend, so that no honest name is refused for what it happens to contain.
Words BadWords(std::string_view text, std::span<const std::string> sources) {
  std::set<std::string> listed;
  for (const std::string& source : sources) {
    const std::string list = System::Get().ReadAsset("words/" + source + ".txt").value_or("");
    // Whatever is not a letter separates the words of a list, so an entry with a digit or an
    // apostrophe inside becomes several words.
    for (std::string_view word : Runs(list, IsLetter)) listed.insert(Lowered(word));
  }
  const auto offends = [&](std::string_view word) { return listed.contains(Lowered(word)); };

  Words found;
  for (std::string_view run : Runs(text, IsLetter)) {
    // The whole run is tried first, because odd capitals would break it up: "bAd" matches a listed
    // "bad", while its pieces "b" and "Ad" would not.
    if (offends(run)) {
      found.push_back(run);
    } else {
      std::ranges::copy_if(SplitAtCapitals(run), std::back_inserter(found), offends);
    }
  }
  return found;
}

// Keeps a run of at least two labels that starts with "www" or has a known ending after its first
// label. "Example.com/page" yields "Example.com"; "3.14" has no such ending and is dropped.
Words Domains(std::string_view text) {
  Words found = Runs(text, [](char c) { return IsLetterOrDigit(c) || c == '.' || c == '-'; });
  std::erase_if(found, [](std::string_view run) {
    // This copy must stay alive while the labels are in use, as they are views into it.
    const std::string name = Lowered(run);
    const Words labels = Runs(name, [](char c) { return c != '.'; });
    if (labels.size() < 2) return true;
    return labels.front() != "www" &&
           std::find_first_of(labels.begin() + 1, labels.end(), kTopDomains.begin(), kTopDomains.end()) ==
               labels.end();
  });
  return found;
}

Words Find(ProfanityCheck check, std::string_view text, std::span<const std::string> sources) {
  switch (check) {
    case ProfanityCheck::BadWords: return BadWords(text, sources);
    case ProfanityCheck::Domains: return Domains(text);
    case ProfanityCheck::Capitals: return Runs(text, IsCapital, kShoutLength);
    case ProfanityCheck::Punctuation: return Runs(text, IsMark, kMarkRunLength);
  }
  return {};
}

}  // namespace

std::vector<std::string> OffendingWords(std::string_view text, std::initializer_list<ProfanityCheck> checks,
                                        std::span<const std::string> sources) {
  std::vector<std::string> offending;
  for (ProfanityCheck check : checks) {
    // A part that fails two checks is listed twice, once for each.
    for (std::string_view word : Find(check, text, sources)) offending.emplace_back(word);
  }
  return offending;
}

}  // namespace Engine::ProfanityFilter
