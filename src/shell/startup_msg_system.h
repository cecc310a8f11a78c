#pragma once

#include "framework/systems_with_button_popups.h"

namespace Brevmoor::Common {

// The gate that announces the newest content, once for each newest content.
class StartupMsgSystem : public SystemsWith1ButtonPopups {
 public:
  static constexpr const char* PREVIOUS_NEW_CONTENT_NAME = "PNSAN";
  static constexpr const char* CONTENT_NAME_TOKEN = "<ContentName>";

  Engine::Variable<std::string> newContentNameSO;
  Engine::Term startUpMsg, androidAdditional, okay;
  bool showAndroidAdditional = false;
  Engine::Event<> doNext;

  void ShowStartupMsg();

 private:
  Engine::Text Announcement() const;
  void Proceed();
};

}  // namespace Brevmoor::Common
