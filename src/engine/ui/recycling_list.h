#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/ui/scroll_view.h"

namespace Engine {

// One item's objects. It is used for one item after another as the list scrolls.
struct ViewsHolder {
  virtual ~ViewsHolder() = default;
  // Finds the parts under Root, once.
  virtual void CollectViews() {}

  Ref<Object> Root;
  int ItemIndex = -1;
};

// A scrolling list of equally long items that only has objects for those in view.
class RecyclingList : public ScrollView {
 public:
  using ScrollView::ScrollView;

  Template ItemTemplate;
  float ItemSize = 48;  // Along the list.
  float Gap = 0;
  bool Loops = false;

  int ItemCount() const { return count_; }
  // Also has every item in view filled again.
  void SetItemCount(int count);
  void Refresh() { stale_ = true; }
  // Nothing while no item is in view.
  std::optional<int> FirstVisibleItem();
  // Brings the item to the start of the viewport, or as near as the list's end allows.
  void SmoothScrollTo(int index, float seconds);

  void Arrange() override;

 protected:
  virtual std::unique_ptr<ViewsHolder> CreateViewsHolder(int itemIndex) = 0;
  virtual void UpdateViewsHolder(ViewsHolder& holder) = 0;

  // A holder with a new item from the template.
  template <class Holder>
  std::unique_ptr<Holder> MakeHolder(int itemIndex) {
    auto holder = std::make_unique<Holder>();
    holder->Root = Content().Owner().Instantiate(ItemTemplate, "Item");
    holder->ItemIndex = itemIndex;
    holder->CollectViews();
    return holder;
  }

 private:
  struct Slot {
    std::unique_ptr<ViewsHolder> holder;
    std::optional<int> place;  // In a looping list, places go on past both ends.
  };

  float ContentLength() override;
  bool IsEndless() const override { return Loops && count_ > 0; }
  float Pitch() const { return ItemSize + Gap; }
  int IndexAt(int place) const { return (place % count_ + count_) % count_; }
  std::pair<int, int> PlacesInView() const;
  Slot& SlotFor(int place);

  std::vector<Slot> slots_;
  int count_ = 0;
  bool stale_ = false;
};

// The items of a list; it keeps the list told of every change.
template <class Model>
class ItemModels {
 public:
  explicit ItemModels(RecyclingList& list) : list_(list) {}

  int Count() const { return int(items_.size()); }
  Model& operator[](int index) { return items_.at(std::size_t(index)); }
  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }

  void InsertItems(int index, const std::vector<Model>& items) {
    items_.insert(Place(index), items.begin(), items.end());
    list_.SetItemCount(Count());
  }
  void InsertItemsAtEnd(const std::vector<Model>& items) { InsertItems(Count(), items); }
  void RemoveItems(int index, int count) {
    items_.erase(Place(index), Place(index + std::max(count, 0)));
    list_.SetItemCount(Count());
  }
  void ResetItems(std::vector<Model> items) {
    items_ = std::move(items);
    list_.SetItemCount(Count());
  }

 private:
  auto Place(int index) { return items_.begin() + std::clamp(index, 0, Count()); }

  RecyclingList& list_;
  std::vector<Model> items_;
};

}  // namespace Engine
