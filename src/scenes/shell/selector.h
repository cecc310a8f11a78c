#pragma once

#include "scenes/kit/node.h"
#include "shell/content_list.h"

namespace Brevmoor::Velkos {

// The home screen, with its music and the contents' icons. Answers with its list.
Common::ContentListScrollView& BuildSelector(Engine::Object& systems, Common::Node ui,
                                             Common::ContentSelectorData catalogue);

}  // namespace Brevmoor::Velkos
