#pragma once

#include <string_view>

namespace Brevmoor::Common::EditorDebug {

// The development log. The product writes it nowhere.
inline void Log(std::string_view /*text*/) {}

}  // namespace Brevmoor::Common::EditorDebug
