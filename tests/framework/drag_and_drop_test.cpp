/*
 * Drags items between two cells with simulated pointer input and checks what a player would see
 * and which events a listener hears. Build makes a fresh board, the drag helpers move the pointer,
 * and Cells sums up the outcome as the left and right item names around a bar, such as "b|a". The
 * board component records event types and can refuse the requests of one named item. The dragged
 * item and its icon are static, so a drag that did not end would leak into the next one.
 */
#include <gmock/gmock.h>

#include "engine/ui/image.h"
#include "framework/widgets/shared_drag_and_drop.h"
#include "framework_stage.h"

namespace Brevmoor::Common {
namespace {

using namespace Engine;
using Cell = SharedDragAndDropCell;
using Item = SharedDragAndDropItem;
using enum Cell::CellType;
using enum Cell::TriggerType;
using ::testing::ElementsAre;

struct Board final : Component, DragAndDropListener {
  std::string Refused;  // The item whose requests are refused.
  std::vector<Cell::TriggerType> Heard;
  int NewCellDrags = 0;

  void OnItemDragAndDropEvent(Cell::DropEventDescriptor& descriptor) override {
    Heard.push_back(descriptor.triggerType);
    // The item is tested first because a descriptor may carry none. Permission is only ever
    // withdrawn here, so events for other items keep the value they came with.
    if (descriptor.item && descriptor.item->Owner().Name == Refused) descriptor.permission = false;
  }
  void OnDragStartOnNewCellEvent() override { ++NewCellDrags; }
};

// Two cells, the left one with the item "a" and the right one with "b", and the item "loose" in no cell.
class DragAndDrop : public Testing::FrameworkStage {
 protected:
  static constexpr Vec2 kLeft{100, 100}, kRight{300, 100}, kLoose{100, 400}, kNowhere{400, 800};

  // Restarting first lets a test call this repeatedly, as the table of cases does, without objects
  // from the previous board. The closing Frame lets the new components run once before any input.
  void Build(Cell::CellType leftType, Cell::CellType rightType) {
    Restart();
    LoadCanvas([&](Object& canvas) {
      board = canvas.Add<Board>();
      left = AddCell(canvas, leftType, kLeft, "a");
      right = AddCell(canvas, rightType, kRight, "b");
      loose = AddItem(canvas, "loose", kLoose);
    });
    Frame();
  }
  static Item& AddItem(Object& parent, const char* name, Vec2 at) {
    Object& item = AddAt(parent, name, Rect::Around(at, {80, 80}));
    item.Add<Image>(Sprite::Icon("star"));
    return item.Add<Item>();
  }
  static Cell& AddCell(Object& canvas, Cell::CellType type, Vec2 at, const char* item) {
    Object& object = AddAt(canvas, "Cell", Rect::Around(at, {100, 100}));
    object.Add<Image>();
    Cell& cell = object.Add<Cell>();
    cell.cellType = type;
    cell.full = kWhite;
    // The place counts from the lower left of the cell, so {50, 50} is the middle of its 100 by
    // 100 square.
    AddItem(object, item, {50, 50});
    return cell;
  }
  // The name of the item that a player sees in the middle of the cell, whose colour must agree.
  static std::string Seen(const Cell& cell) {
    // Layout has to run before the rectangles below are read, since a drop may just have given the
    // item a new parent.
    Canvas::LayOut();
    const Item* item = cell.GetItem();
    // An item whose image is switched off counts as absent, so a cell reads as empty while its
    // item is being dragged.
    const bool visible = item && item->Owner().Get<Image>()->IsEnabled();
    EXPECT_EQ(cell.Owner().Get<Image>()->Fill.Tint, visible ? cell.full : cell.empty);
    if (!visible) return "";
    EXPECT_EQ(item->Area().ScreenRect(), Rect::Around(cell.Area().ScreenRect().Center(), {80, 80}));
    return item->Owner().Name;
  }
  std::string Cells() const { return Seen(*left) + "|" + Seen(*right); }
  void PickUpAndMove(Vec2 from, Vec2 to) {
    PointerDown(from);
    PointerMove(to);
    Settle();
  }

  Ref<Board> board;
  Ref<Cell> left, right;
  Ref<Item> loose;
};

TEST_F(DragAndDrop, TheKindsOfBothCellsAndTheListenersDecideADrop) {
  // Each row holds the kinds of the left and right cell, the refused item, the expected cells and
  // the expected events. A refused "a" stops the drop after one request. A refused "b" does not:
  // "a" still moves and "b" is destroyed, since it may not go the other way.
  const struct {
    Cell::CellType from, to;
    const char* refused;
    const char* result;
    std::vector<Cell::TriggerType> heard;
  } cases[] = {
      {Swap, Swap, "", "b|a", {DropRequest, DropRequest, DropEventEnd}},
      {Swap, Swap, "a", "a|b", {DropRequest, DropEventEnd}},
      {Swap, Swap, "b", "|a", {DropRequest, DropRequest, ItemWillBeDestroyed, DropEventEnd}},
      {DragOnly, Swap, "", "|a", {DropRequest, ItemWillBeDestroyed, DropEventEnd}},
      {Swap, DropOnly, "", "|a", {DropRequest, ItemWillBeDestroyed, DropEventEnd}},
      {Swap, DragOnly, "", "a|b", {DropCancelled}},
      {DropOnly, Swap, "", "a|b", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(&c - cases);
    Build(c.from, c.to);
    board->Refused = c.refused;
    Drag(kLeft, kRight);
    Frame();
    EXPECT_EQ(Cells(), c.result);
    EXPECT_EQ(board->Heard, c.heard);
    EXPECT_FALSE(Item::icon || Item::draggedItem);
  }
}

TEST_F(DragAndDrop, AnIconFollowsThePointerAndAnItemDroppedNowhereNewReturns) {
  Build(Swap, Swap);
  // The board is built once, so the second round also proves that the first put everything back.
  // Letting go over the cell of origin counts as no drop, and neither round sends an event.
  for (const Vec2 end : {kNowhere, kLeft}) {
    PickUpAndMove(kLeft, kNowhere);
    EXPECT_EQ(Cells(), "|b");
    EXPECT_EQ(RectTransform::Of(*Item::icon).ScreenRect(), Rect::Around(kNowhere, {80, 80}));
    PointerUp(end);
    Settle();
    EXPECT_EQ(Cells(), "a|b");
  }
  EXPECT_TRUE(board->Heard.empty());
}

TEST_F(DragAndDrop, AnUnlimitedSourceGivesCopiesThatCanBeDraggedOn) {
  Build(DragOnly, Swap);
  left->unlimitedSource = left->isNewCell = true;
  Drag(kLeft, kRight);
  // The copy keeps the name "a" and replaces "b", which a DragOnly cell cannot take in exchange.
  EXPECT_EQ(Cells(), "a|a");
  PickUpAndMove(kRight, kNowhere);
  EXPECT_EQ(Cells(), "a|");
  // The second drag starts on the right cell, which is not marked as new, so the count stays at 1.
  EXPECT_EQ(board->NewCellDrags, 1);
}

TEST_F(DragAndDrop, AnItemOutsideAnyCellCanBeDraggedIntoOne) {
  Build(DragOnly, Swap);
  Drag(kLoose, kLeft);
  EXPECT_TRUE(loose) << "a refused drop loses nothing";
  Drag(kLoose, kRight);
  EXPECT_EQ(Cells(), "a|loose");
}

TEST_F(DragAndDrop, RemovingTheDraggedItemEndsTheDrag) {
  Build(Swap, Swap);
  PickUpAndMove(kLeft, kNowhere);
  left->RemoveItem();
  EXPECT_FALSE(Item::icon);
  // Letting go over the right cell must now do nothing. The drag after it finds "b" still there
  // and the left cell free, which gives "b|".
  PointerUp(kRight);
  Settle();
  Drag(kRight, kLeft);
  EXPECT_EQ(Cells(), "b|");
}

TEST_F(DragAndDrop, AnItemAddedByCodeReplacesTheOneThatWasThere) {
  Build(Swap, Swap);
  left->AddItem(nullptr);
  left->AddItem(loose);
  // Both calls together send two events: the end of "a" and the arrival of "loose". The null call
  // adds none of its own.
  EXPECT_THAT(board->Heard, ElementsAre(ItemWillBeDestroyed, ItemAdded));
  // Adding the item that is already in the cell must not destroy it as its own predecessor.
  left->AddItem(loose);
  EXPECT_EQ(Cells(), "loose|b");
}

}  // namespace
}  // namespace Brevmoor::Common
