#pragma once

#include <vector>

#include "engine/services/typesetter.h"
#include "engine/ui/rect_transform.h"

namespace Engine {

enum class Axis { Horizontal = 0, Vertical = 1 };

// Places its visible children in a row, left to right, or in a column, top to bottom. A child gets the
// size that it prefers or, with a flex, its share of the rest; when room is short, the children with no
// size of their own give way. Across the stack a child is stretched unless it has or fits a size.
class Stack final : public Widget {
 public:
  explicit Stack(Axis direction, float gap = 0) : Direction(direction), Gap(gap) {}

  Axis Direction;
  float Gap;
  Vec2 Padding{0};
  Align Along = Align::Start;
  Align Across = Align::Center;

  float PreferredWidth() override;
  float PreferredHeight(float width) override;
  void Arrange() override;

 private:
  std::vector<RectTransform*> Items() const;
  float Gaps(std::size_t count) const;
  float WidthInColumn(RectTransform& item, float room) const;
  std::vector<float> Lengths(const std::vector<RectTransform*>& items, Vec2 room) const;
};

}  // namespace Engine
