#pragma once

#include "engine/ui/text_field.h"

namespace Brevmoor::Common {

// Lets whoever shows a popup find its text field.
class InputFieldHolder final : public Engine::Component {
 public:
  Engine::Ref<Engine::TextField> inputField;
};

}  // namespace Brevmoor::Common
