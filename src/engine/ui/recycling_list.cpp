/*
 * Shows a long list through a few reused objects. Arrange frees the slots whose places have left
 * the view, has SlotFor take over or create one for each newly seen place, and switches off those
 * left spare.
 */
#include "engine/ui/recycling_list.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/canvas.h"

namespace Engine {

void RecyclingList::SetItemCount(int count) {
  count_ = count;
  Refresh();
}

float RecyclingList::ContentLength() { return std::max(float(count_) * Pitch() - Gap, 0.f); }

// From the first up to, but not including, the second.
std::pair<int, int> RecyclingList::PlacesInView() const {
  // With items of 48, a gap of 8 and an offset of 106, this gives place 2: adding the gap skips
  // item 1, which ended at 104.
  const int first = int(std::floor((Offset() + Gap) / Pitch()));
  const int end = int(std::ceil((Offset() + ViewportLength()) / Pitch()));
  return IsEndless() ? std::pair(first, end) : std::pair(std::max(first, 0), std::min(end, count_));
}

std::optional<int> RecyclingList::FirstVisibleItem() {
  if (!Area().IsVisible()) return {};
  Canvas::LayOut();
  const auto [first, end] = PlacesInView();
  return first < end ? std::optional(IndexAt(first)) : std::nullopt;
}

void RecyclingList::SmoothScrollTo(int index, float seconds) {
  float target = float(index) * Pitch();
  if (IsEndless()) {
    // The lap nearest the present offset is chosen: with a lap of 500 and an offset of 1480, a
    // target of 50 becomes 1550.
    const float lap = float(count_) * Pitch();
    target += std::round((Offset() - target) / lap) * lap;
  }
  GlideTo(target, seconds);
}

RecyclingList::Slot& RecyclingList::SlotFor(int place) {
  auto slot = std::ranges::find(slots_, std::optional(place), &Slot::place);
  if (slot != slots_.end()) return *slot;

  slot = std::ranges::find(slots_, std::optional<int>(), &Slot::place);
  // Growing slots_ can move the slots, so a reference from here is good until the next call.
  if (slot == slots_.end()) slot = slots_.insert(slot, {CreateViewsHolder(IndexAt(place)), {}});
  slot->place = place;
  slot->holder->ItemIndex = IndexAt(place);
  slot->holder->Root->SetActive(true);
  UpdateViewsHolder(*slot->holder);
  return *slot;
}

void RecyclingList::Arrange() {
  ScrollView::Arrange();
  const auto [first, end] = PlacesInView();
  const bool refill = std::exchange(stale_, false);
  for (Slot& slot : slots_) {
    if (refill || slot.place < first || slot.place >= end) slot.place.reset();
  }
  for (int place = first; place < end; ++place) {
    RectTransform::Of(*SlotFor(place).holder->Root).PlaceAt(Span(float(place) * Pitch(), ItemSize));
  }
  for (const Slot& slot : slots_) {
    if (!slot.place) slot.holder->Root->SetActive(false);
  }
}

}  // namespace Engine
