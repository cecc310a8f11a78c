#pragma once

#include <string>
#include <string_view>

#include "engine/services/text.h"

namespace Brevmoor::Common {

namespace StringUtils {

// Puts `val` in at every `where`. Only portrait is narrow enough to need the "<br>"s, so only it keeps them.
std::string StringWithVal(std::string_view s, std::string_view val, std::string_view where);
// Turns every "<br>" into a blank.
std::string StripNewLine(std::string_view s);
// Counts from 1, and answers -1 when there are fewer.
int IndexOfNth(std::string_view str, char c, int n);

}  // namespace StringUtils

namespace LocalizedStringUtils {

std::string LocalizedStringWithVal(const Engine::Term& ls, std::string_view val, std::string_view where);

}  // namespace LocalizedStringUtils

}  // namespace Brevmoor::Common
