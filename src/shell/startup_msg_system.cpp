#include "shell/startup_msg_system.h"

#include "engine/core/utf8.h"
#include "framework/settings_utils.h"
#include "shell/app_ui.h"

namespace Brevmoor::Common {

using namespace Engine;

void StartupMsgSystem::ShowStartupMsg() {
  const std::string& newest = newContentNameSO.Value();
  SettingsUtils::InitString(PREVIOUS_NEW_CONTENT_NAME, "");
  if (SettingsUtils::GetString(PREVIOUS_NEW_CONTENT_NAME, "") == newest) return Proceed();

  AppUI::HideLoading();
  AppUI::ShowBlocker();
  Show1ButtonPopup(Announcement(), okay, [this] { Proceed(); });
  SettingsUtils::SetString(PREVIOUS_NEW_CONTENT_NAME, newest);
}

Text StartupMsgSystem::Announcement() const {
  return Text::Composed([message = startUpMsg, name = newContentNameSO.Value(), more = androidAdditional,
                         withMore = showAndroidAdditional] {
    const std::string text = ReplaceAll(message.Translated(), CONTENT_NAME_TOKEN, name);
    return withMore ? text + "<br><br>" + more.Translated() : text;
  });
}

void StartupMsgSystem::Proceed() {
  After(1, [this] { doNext.Invoke(); });
}

}  // namespace Brevmoor::Common
