#pragma once

namespace Brevmoor::Common {

// Defines every popup's portrait ("P_") and landscape ("L_") template.
void DefinePopupTemplates();

}  // namespace Brevmoor::Common
