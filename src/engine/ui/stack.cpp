/*
 * Places items one after another along an axis, with gaps between them and padding around.
 * PreferredWidth and PreferredHeight tell how much room the stack would like; Arrange then divides
 * the room it really got through Lengths and gives each item its place. Lengths lets flexible
 * items grow into spare room and, when room is short, shrinks items without a PreferredSize
 * towards their MinSize.
 */
#include "engine/ui/stack.h"

#include <algorithm>
#include <numeric>

namespace Engine {
namespace {

float Share(Align align) { return float(align) / 2; }

float Sum(const std::vector<float>& lengths) { return std::accumulate(lengths.begin(), lengths.end(), 0.f); }

}  // namespace

std::vector<RectTransform*> Stack::Items() const {
  std::vector<RectTransform*> items = Area().ShownChildren();
  std::erase_if(items, [](const RectTransform* item) { return item->IgnoresStack; });
  return items;
}

float Stack::Gaps(std::size_t count) const { return count > 1 ? Gap * float(count - 1) : 0; }

float Stack::WidthInColumn(RectTransform& item, float room) const {
  // An item with no width of its own fills the column, up to its MaxSize.
  const bool hasOwn = item.PreferredSize.x >= 0 || item.FitsWidth;
  return std::min(hasOwn ? item.PreferredWidth() : item.MaxSize.x, room);
}

// How long each item is along the stack.
std::vector<float> Stack::Lengths(const std::vector<RectTransform*>& items, Vec2 room) const {
  const int axis = int(Direction);
  std::vector<float> lengths;
  float flex = 0, slack = 0;
  const auto slackOf = [&](std::size_t i) {
    return items[i]->PreferredSize[axis] >= 0 ? 0 : std::max(lengths[i] - items[i]->MinSize[axis], 0.f);
  };
  for (RectTransform* item : items) {
    lengths.push_back(item->Flex > 0                  ? item->MinSize[axis]
                      : Direction == Axis::Horizontal ? item->PreferredWidth()
                                                      : item->PreferredHeight(WidthInColumn(*item, room.x)));
    flex += item->Flex;
    slack += slackOf(lengths.size() - 1);
  }

  const float rest = room[axis] - Gaps(items.size()) - Sum(lengths);
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (rest > 0 && items[i]->Flex > 0) {
      // With 180 to spare, flexes of 1 and 3 add 45 and 135. What MaxSize cuts off is not handed
      // to other items.
      lengths[i] = std::min(lengths[i] + rest * items[i]->Flex / flex, items[i]->MaxSize[axis]);
    } else if (rest < 0 && slack > 0) {
      // Lacking 30 with slacks of 40 and 20, the items lose 20 and 10. The cap of 1 stops them at
      // MinSize, even if the stack then overflows.
      lengths[i] -= slackOf(i) * std::min(-rest / slack, 1.f);
    }
  }
  return lengths;
}

float Stack::PreferredWidth() {
  const auto items = Items();
  float widest = 0, total = Gaps(items.size());
  for (RectTransform* item : items) {
    const float width = item->PreferredWidth();
    widest = std::max(widest, width);
    total += width;
  }
  return (Direction == Axis::Horizontal ? total : widest) + 2 * Padding.x;
}

float Stack::PreferredHeight(float width) {
  const auto items = Items();
  const float room = width - 2 * Padding.x;
  float height = 0;
  if (Direction == Axis::Vertical) {
    height = Gaps(items.size());
    for (RectTransform* item : items) height += item->PreferredHeight(WidthInColumn(*item, room));
  } else {
    // Heights in a row depend on the widths the items will get, so Lengths runs here too; for a
    // row it reads no height, hence the 0.
    const std::vector<float> widths = Lengths(items, {room, 0});
    for (std::size_t i = 0; i < items.size(); ++i) {
      height = std::max(height, items[i]->PreferredHeight(widths[i]));
    }
  }
  return height + 2 * Padding.y;
}

void Stack::Arrange() {
  const auto items = Items();
  const Rect inner = Rect::Between(Area().Bounds().Min() + Padding, Area().Bounds().Max() - Padding);
  const std::vector<float> lengths = Lengths(items, inner.Size());
  // The share of the spare room that goes before the first item. It is negative when items
  // overflow, so a share of a half spills equally over both ends.
  float at = (inner.Size()[int(Direction)] - Sum(lengths) - Gaps(items.size())) * Share(Along);

  for (std::size_t i = 0; i < items.size(); ++i) {
    RectTransform& item = *items[i];
    const float length = lengths[i];
    if (Direction == Axis::Vertical) {
      const float width = WidthInColumn(item, inner.Width);
      item.PlaceAt(
          {inner.X + (inner.Width - width) * Share(Across), inner.Max().y - at - length, width, length});
    } else {
      const bool hasOwn = item.PreferredSize.y >= 0 || item.FitsHeight;
      const float height = std::min(hasOwn ? item.PreferredHeight(length) : item.MaxSize.y, inner.Height);
      // With y up, a share of 0 has to put the item at the top, hence 1 minus the share.
      item.PlaceAt({inner.X + at, inner.Y + (inner.Height - height) * (1 - Share(Across)), length, height});
    }
    at += length + Gap;
  }
}

}  // namespace Engine
