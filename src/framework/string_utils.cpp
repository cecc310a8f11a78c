/*
 * Fills values into texts and fits their line breaks to the orientation; the localized variant
 * translates its term first and then takes the same path.
 */
#include "framework/string_utils.h"

#include "engine/core/utf8.h"
#include "framework/orientation_system.h"

namespace Brevmoor::Common {

std::string StringUtils::StringWithVal(std::string_view s, std::string_view val, std::string_view where) {
  // Filled in before stripping, so a "<br>" inside `val` goes too when the screen is not portrait.
  const std::string filled = Engine::ReplaceAll(s, where, val);
  return OrientationSystem::Instance->IsPortrait() ? filled : StripNewLine(filled);
}

std::string StringUtils::StripNewLine(std::string_view s) { return Engine::ReplaceAll(s, "<br>", " "); }

int StringUtils::IndexOfNth(std::string_view str, char c, int n) {
  // For "a,b,c", ',' and 2 this answers 3; an `n` of 0 or less skips the loop and gives -1.
  for (std::size_t index = 0; n > 0 && index < str.size(); ++index) {
    if (str[index] == c && --n == 0) return int(index);
  }
  return -1;
}

std::string LocalizedStringUtils::LocalizedStringWithVal(const Engine::Term& ls, std::string_view val,
                                                         std::string_view where) {
  return StringUtils::StringWithVal(ls.Translated(), val, where);
}

}  // namespace Brevmoor::Common
