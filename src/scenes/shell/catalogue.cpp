#include "scenes/shell/catalogue.h"

namespace Brevmoor::Velkos {

Common::ContentTypeData VelkosContentType() { return {kAppName, /*usesBaseScene=*/true}; }

// A new content takes its file in assets/contents and a line here.
Common::ContentSelectorData ShippedCatalogue() {
  const Common::ContentTypeData type = VelkosContentType();
  return {{
      {.contentName = kFlagshipContent, .contentType = type},
      {.contentName = kNewestContent, .contentType = type, .isNew = true},
      {.contentName = "Food", .contentType = type},
      {.contentName = "Cards", .contentType = type},
  }};
}

}  // namespace Brevmoor::Velkos
