#include "shell/content_list.h"

#include "engine/core/log.h"
#include "engine/services/system.h"
#include "engine/ui/label.h"
#include "framework/icons_dictionary.h"
#include "framework/orientation_system.h"
#include "framework/settings_utils.h"
#include "shell/content_manager.h"

namespace Brevmoor::Common {

using namespace Engine;

namespace {

bool WasPlayed(const std::string& contentName) {
  return SettingsUtils::HasKey(contentName + ContentListButton::WAS_PLAYED);
}

bool WasPlayedInThisVersion(const std::string& contentName) {
  const std::string key = contentName + ContentListButton::UPDATE_WAS_PLAYED;
  return SettingsUtils::HasKey(key) && SettingsUtils::GetString(key, "") == System::Get().AppVersion();
}

}  // namespace

void ContentListButton::LaunchContent() {
  if (ContentManager::Instance->LoadInProgress || OrientationSystem::Instance->IsInLockdown()) return;

  CurrentContent::SetTypeAndName(contentType, contentName);
  OrientationSystem::Instance->EnterLockdown();

  ContentButtonModel& model = parentScrollView->Data[buttonIndex];
  model.isNew = model.isUpdated = false;
  newUpdated->SetActive(false);
  // A looping list may be showing the same content a second time.
  parentScrollView->Refresh();
  SettingsUtils::SetInt(contentName + WAS_PLAYED, 1);
  SettingsUtils::SetString(contentName + UPDATE_WAS_PLAYED, System::Get().AppVersion());

  ContentManager::Instance->LaunchContentScene();
}

void ContentButtonViewsHolder::CollectViews() {
  const Ref<Object> face = Root->Find("Button");
  button = face->Get<Button>();
  contentButton = face->Get<ContentListButton>();
  buttonImage = face->Find("Icon")->Get<Image>();
  newUpdated = face->Find("NewUpdated");
  comingSoon = face->Find("ComingSoon");
}

void ContentListScrollView::StartList() {
  if (!std::exchange(started_, true)) RetrieveDataAndUpdate();
}

void ContentListScrollView::BuildList() {
  std::vector<ContentButtonModel> models;
  for (const ContentButtonData& entry : Params.contentButtonsData.Data) {
    ContentButtonModel model{entry, int(models.size())};
    model.isNew = entry.isNew && !WasPlayed(entry.contentName);
    model.isUpdated = entry.isUpdated && !WasPlayedInThisVersion(entry.contentName);
    models.push_back(std::move(model));
  }
  Data.InsertItemsAtEnd(models);
  Loops = true;
}

std::unique_ptr<ViewsHolder> ContentListScrollView::CreateViewsHolder(int itemIndex) {
  return MakeHolder<ContentButtonViewsHolder>(itemIndex);
}

void ContentListScrollView::UpdateViewsHolder(ViewsHolder& holder) {
  auto& item = static_cast<ContentButtonViewsHolder&>(holder);
  const ContentButtonModel& model = Data[item.ItemIndex];

  item.Root->Name = model.contentName;
  item.button->Caption->SetText(model.contentName);
  item.contentButton->contentName = model.contentName;
  item.contentButton->contentType = model.contentType;
  item.contentButton->buttonIndex = model.buttonIndex;

  const auto& icons = IconsDictionary::Instance->Entries;
  const auto icon = icons.find(model.contentName);
  item.buttonImage->Picture = icon == icons.end() ? Params.neutralIcon : icon->second;

  const bool hasBadge = model.isNew || model.isUpdated;
  if (hasBadge) item.newUpdated->GetInChildren<Label>()->SetText(model.isNew ? newString : updatedString);
  item.newUpdated->SetActive(hasBadge);

  if (!item.comingSoon) return;
  const bool comingSoon = model.isComingSoon && !hasBadge;
  item.comingSoon->SetActive(comingSoon);
  item.button->SetInteractable(!comingSoon);
  item.buttonImage->Fill = comingSoon ? Params.comingSoonColor : kWhite;
}

std::optional<int> ContentListScrollView::IndexOf(const std::string& contentName) const {
  const auto& entries = Params.contentButtonsData.Data;
  const auto entry = std::ranges::find(entries, contentName, &ContentButtonData::contentName);
  if (entry == entries.end()) return std::nullopt;
  return int(entry - entries.begin());
}

void ContentListScrollView::ShowContentButton(const std::string& contentName, float duration) {
  if (const auto index = IndexOf(contentName)) {
    SmoothScrollTo(*index, duration);
  } else {
    Log::Info(contentName + " does not exist in GameButtonsData.");
  }
}

}  // namespace Brevmoor::Common
