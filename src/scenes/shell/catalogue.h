#pragma once

#include "shell/content_list.h"

namespace Brevmoor::Velkos {

inline constexpr const char* kAppName = "Velkos";
inline constexpr const char* kFlagshipContent = "Tarnwick";
inline constexpr const char* kNewestContent = "Animals";

// The app's one kind of content, which is named as the app is.
Common::ContentTypeData VelkosContentType();
// What the selector lists.
Common::ContentSelectorData ShippedCatalogue();

}  // namespace Brevmoor::Velkos
