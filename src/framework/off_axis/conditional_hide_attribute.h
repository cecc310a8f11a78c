#pragma once

#include <any>
#include <string>

namespace OffAxis {

// For tools that list a component's fields: the marked field is shown only while the named one has this
// value. It has no effect on the game.
struct ConditionalHideAttribute {
  std::string SerializableFieldName;
  std::any SerializableFieldValue;
  bool HideInInspector = true;
};

}  // namespace OffAxis
