#pragma once

#include <string>
#include <vector>

#include "engine/ui/image.h"
#include "engine/ui/recycling_list.h"
#include "framework/current_content.h"

namespace Brevmoor::Common {

class ContentListScrollView;

struct ContentButtonData {
  std::string contentName;
  ContentTypeData contentType;
  bool isNew = false;      // Carries the badge until its first launch.
  bool isUpdated = false;  // Carries the badge until its first launch in this version of the app.
  bool isComingSoon = false;
};

struct ContentSelectorData {
  std::vector<ContentButtonData> Data;  // In display order.
};

// An entry as it is shown: its badges are those that the player has yet to clear.
struct ContentButtonModel : ContentButtonData {
  int buttonIndex = 0;  // In ContentSelectorData.
};

// On the button of each item. The list tells it which content it stands for now.
class ContentListButton : public Engine::Component {
 public:
  static constexpr const char* WAS_PLAYED = "WasPlayed";
  static constexpr const char* UPDATE_WAS_PLAYED = "UpdateWasPlayed";

  ContentTypeData contentType;
  std::string contentName;
  int buttonIndex = 0;
  Engine::Ref<ContentListScrollView> parentScrollView;
  Engine::Ref<Engine::Object> newUpdated;

  void LaunchContent();
};

struct ContentButtonViewsHolder : Engine::ViewsHolder {
  Engine::Ref<Engine::Button> button;
  Engine::Ref<Engine::Image> buttonImage;
  Engine::Ref<ContentListButton> contentButton;
  Engine::Ref<Engine::Object> newUpdated;
  Engine::Ref<Engine::Object> comingSoon;  // A template need not have one.

  void CollectViews() override;
};

struct ContentListScrollViewParams {
  Engine::Color comingSoonColor;
  Engine::Sprite neutralIcon;  // For a content that has none of its own.
  ContentSelectorData contentButtonsData;
};

// The selector's looping list of contents.
class ContentListScrollView : public Engine::RecyclingList {
 public:
  using RecyclingList::RecyclingList;

  ContentListScrollViewParams Params;
  Engine::Term newString, updatedString;
  Engine::ItemModels<ContentButtonModel> Data{*this};

  void AddItemsAt(int index, const std::vector<ContentButtonModel>& items) { Data.InsertItems(index, items); }
  void RemoveItemsFrom(int index, int count) { Data.RemoveItems(index, count); }
  void SetItems(std::vector<ContentButtonModel> items) { Data.ResetItems(std::move(items)); }

  // Begins to build the list, once. A scene calls this ahead of the first showing so that the list is ready.
  void StartList();

  bool HasContent(const std::string& contentName) const { return IndexOf(contentName).has_value(); }
  // Scrolls to the content, taking `duration` seconds.
  void ShowContentButton(const std::string& contentName, float duration = 2);

 private:
  void OnFirstFrame() override { StartList(); }
  std::unique_ptr<Engine::ViewsHolder> CreateViewsHolder(int itemIndex) override;
  void UpdateViewsHolder(Engine::ViewsHolder& holder) override;

  void RetrieveDataAndUpdate() { After(0.5f, &ContentListScrollView::BuildList); }
  void BuildList();
  std::optional<int> IndexOf(const std::string& contentName) const;

  bool started_ = false;
};

}  // namespace Brevmoor::Common
