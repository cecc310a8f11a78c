#pragma once

#include <map>
#include <string>

#include "engine/core/component.h"
#include "framework/portrait_landscape.h"

namespace Brevmoor::Common {

struct CopyrightData {
  std::map<std::string, std::string> data;  // From a content's name to its notice.
};

// Writes the current content's notice into a label of its scenes; a content without one leaves it blank.
class SharedCopyrightNoticeSystem : public Engine::Component {
 public:
  PortraitLandscapeTextsList copyrightText;
  CopyrightData copyrightData;

  // For a notice that arrives with the content's own scene, after the label's scene has started.
  void SetNotice(const std::string& contentName, std::string notice);

 private:
  void OnFirstFrame() override { ShowNotice(); }
  void ShowNotice();
};

}  // namespace Brevmoor::Common
