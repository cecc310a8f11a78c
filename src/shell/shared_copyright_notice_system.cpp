#include "shell/shared_copyright_notice_system.h"

#include "framework/current_content.h"

namespace Brevmoor::Common {

void SharedCopyrightNoticeSystem::SetNotice(const std::string& contentName, std::string notice) {
  copyrightData.data[contentName] = std::move(notice);
  ShowNotice();
}

void SharedCopyrightNoticeSystem::ShowNotice() {
  const auto notice = copyrightData.data.find(CurrentContent::Name());
  copyrightText.SetText(notice == copyrightData.data.end() ? std::string() : notice->second);
}

}  // namespace Brevmoor::Common
