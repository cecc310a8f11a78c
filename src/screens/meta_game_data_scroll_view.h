#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/recycling_list.h"
#include "records/meta_game_data_scroll_view_entries.h"

namespace Brevmoor::Velkos {

struct MetaGameDataScrollViewParams {
  // A hidden row made from the item template. Every row shows the columns that this one shows.
  Engine::Ref<Engine::Object> ItemPrefab;
  Engine::Ref<Engine::Object> EmptyNotice;  // Active while there are no games to list.
  MetaGameDataScrollViewEntries Entries;
};

struct MetaGameDataScrollViewEntryViewModel {
  bool isSelected = false;  // The most recent game.
  std::string number;       // Its position in the present order, from 1.
  Engine::Sprite iconSprite;
  std::string time, score;
};

struct MetaGameDataScrollViewEntryViewsHolder final : Engine::ViewsHolder {
  void CollectViews() override;

  Engine::Ref<Engine::Image> selected, icon;
  Engine::Ref<Engine::Label> number, time, score;
};

// A mode's previous games, one to a row.
class MetaGameDataScrollView final : public Engine::RecyclingList {
 public:
  using Model = MetaGameDataScrollViewEntryViewModel;

  MetaGameDataScrollViewParams Params;
  bool tintSelected = true;
  Engine::Ref<Engine::RectTransform> contentRect;

  // Null until the list has been active.
  const Engine::ItemModels<Model>* Data() const { return data_ ? &*data_ : nullptr; }

  void SetEntries(MetaGameDataScrollViewEntries entries);
  // These hold for the rows that are filled from now on.
  void TintSelected() { tintSelected = true; }
  void DontTintSelected() { tintSelected = false; }
  void GoToThisGame();

  // These do nothing until the list has been active.
  void AddItemsAt(int index, const std::vector<Model>& items);
  void RemoveItemsFrom(int index, int count);
  void SetItems(std::vector<Model> items);
  void ClearData() { SetItems({}); }

 private:
  void OnFirstFrame() override;
  std::unique_ptr<Engine::ViewsHolder> CreateViewsHolder(int itemIndex) override;
  void UpdateViewsHolder(Engine::ViewsHolder& holder) override;

  void ShowFirstEntries();
  std::vector<Model> MakeModels() const;

  std::optional<Engine::ItemModels<Model>> data_;
  MetaGameDataScrollViewEntryViewsHolder prefab_;
};

}  // namespace Brevmoor::Velkos
