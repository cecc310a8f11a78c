/*
 * Lets items be dragged between cells, with one drag at a time held in statics that all items and
 * cells share. The item starts a drag, moves an icon that copies its look, and tells the cells
 * through two static events. The cell under the pointer handles OnDrop while the drag is still on:
 * it asks the listeners above it for permission, then swaps or replaces items. The result is
 * announced after EndDrag has cleared the shared state.
 */
#include "framework/widgets/shared_drag_and_drop.h"

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "framework/editor_debug.h"

namespace Brevmoor::Common {

using namespace Engine;
using Item = SharedDragAndDropItem;

namespace {

// The listeners are gathered first, since one of them may change the tree.
void TellUpwards(const Object& start, const std::function<void(DragAndDropListener&)>& tell) {
  // Runs from the start object up to the root, so the nearest listeners are told first.
  std::vector<Ref<Component>> components;
  for (const Object* object = &start; object; object = object->Parent()) {
    for (const auto& component : object->Components()) components.push_back(component.get());
  }
  for (const Ref<Component>& component : components) {
    // A component that an earlier listener destroyed gives null here, and dynamic_cast passes null
    // on, so it is skipped.
    if (auto* listener = dynamic_cast<DragAndDropListener*>(component.Get())) tell(*listener);
  }
}

}  // namespace

void SharedDragAndDropItem::OnCreate() {
  if (!useMasterCanvas || masterCanvas) return;
  for (Canvas* canvas : Owner().Root().GetAllInChildren<Canvas>()) {
    if (canvas->Owner().Name != masterCanvasName) continue;
    masterCanvas = canvas;
    return;
  }
  // masterCanvas then stays null, and OnBeginDrag falls back to the nearest canvas above the item.
  EditorDebug::Log("Item have no masterCanvas");
}

void SharedDragAndDropItem::MakeVisible(bool c) {
  if (Image* image = Owner().Get<Image>()) image->SetEnabled(c);
}

SharedDragAndDropCell* SharedDragAndDropItem::GetCell() const {
  return Owner().GetInParents<SharedDragAndDropCell>();
}

void SharedDragAndDropItem::CopyLookTo(Object& object) const {
  const Image& own = *Owner().Get<Image>();
  Image& image = object.Add<Image>(own.Picture, own.Fill);
  image.Radius = own.Radius;
  image.Outline = own.Outline;
  image.Softness = own.Softness;
  RectTransform& area = image.Area();
  // Both anchors sit at the centre, so the size set next does not stretch with the new parent.
  area.AnchorMin = area.AnchorMax = {0.5f, 0.5f};
  area.SetSize(Area().Bounds().Size());
}

Item& SharedDragAndDropItem::CopyInto(Object& parent) const {
  // CopyLookTo reads this item's bounds, so the layout has to be up to date first.
  Canvas::LayOut();
  const auto copy = [this](Object& object) {
    CopyLookTo(object);
    object.Add<Item>().useMasterCanvas = useMasterCanvas;
  };
  return *parent.Instantiate(copy, Owner().Name).Get<Item>();
}

bool SharedDragAndDropItem::OnBeginDrag(const PointerEvent& event) {
  // Refuses a second pointer during a drag. dragging_ stays false for that item, so its OnDrag and
  // EndDrag do nothing.
  if (draggedItem) return false;
  dragging_ = true;
  draggedItem = this;
  sourceCell = GetCell();
  // A pointer only reaches what is on a canvas, so there always is one.
  const Canvas* canvas = masterCanvas ? masterCanvas.Get() : Owner().GetInParents<Canvas>();
  icon = canvas->Owner().Instantiate([this](Object& object) { CopyLookTo(object); }, "Icon");
  OnDrag(event);

  // Sent after the icon and sourceCell are set, because the cells' handlers use the icon.
  OnItemDragStartEvent->Invoke(*this);
  if (sourceCell && sourceCell->isNewCell)
    TellUpwards(Owner(), &DragAndDropListener::OnDragStartOnNewCellEvent);
  return true;
}

void SharedDragAndDropItem::OnDrag(const PointerEvent& event) {
  if (dragging_ && icon) RectTransform::Of(*icon).SetScreenPosition(event.Position);
}

// Also for an item that goes away under the pointer, whose icon would otherwise stay for ever.
void SharedDragAndDropItem::EndDrag() {
  // The exchange makes a second call harmless, so the end event is sent once for each drag.
  if (!std::exchange(dragging_, false)) return;
  if (icon) icon->Destroy();
  MakeVisible(true);
  // The shared state is cleared after this event, so its handlers can still see which item and
  // cell were involved.
  OnItemDragEndEvent->Invoke(*this);
  draggedItem = nullptr;
  sourceCell = nullptr;
}

void SharedDragAndDropCell::OnEnable() {
  Item::OnItemDragStartEvent->Add(*this, &SharedDragAndDropCell::OnAnyItemDragStart);
  Item::OnItemDragEndEvent->Add(*this, &SharedDragAndDropCell::OnAnyItemDragEnd);
}

void SharedDragAndDropCell::OnDisable() {
  Item::OnItemDragStartEvent->RemoveAllOf(*this);
  Item::OnItemDragEndEvent->RemoveAllOf(*this);
  // Also drops a result that still waits in AnnounceAfterDrag.
  StopAllRoutines();
}

void SharedDragAndDropCell::OnAnyItemDragStart(Item& item) {
  Item* own = GetItem();
  if (!own) return;
  // Done by every enabled cell that holds an item, not just the source, so that items do not catch
  // the pointer in place of the cells under them.
  own->MakeRaycast(false);
  if (own != &item) return;
  if (cellType == CellType::DropOnly) {
    // Hiding the icon is what blocks the drag: OnDrop turns away a drop whose icon is inactive.
    Item::icon->SetActive(false);
  } else if (!unlimitedSource) {
    // The item seems to leave its cell; with an unlimited source it stays in view, as a copy is
    // what will move.
    item.MakeVisible(false);
    SetFull(false);
  }
}

void SharedDragAndDropCell::OnAnyItemDragEnd() {
  Item* own = GetItem();
  // Looks again at what the cell holds, since the drop may have moved, swapped or destroyed the
  // item. One that is no longer alive counts as gone.
  SetFull(own && own->IsAlive());
  if (own) own->MakeRaycast(true);
}

bool SharedDragAndDropCell::OnDrop(const PointerEvent&) {
  const Ref<Item> item = Item::draggedItem;
  const Ref<SharedDragAndDropCell> source = Item::sourceCell;
  // A drop on the item's own cell changes nothing; an item without a source cell is still
  // accepted.
  if (!item || !Item::icon || !Item::icon->IsActiveSelf() || source == this) return false;

  DropEventDescriptor descriptor{TriggerType::DropRequest, source, this, item};
  if (cellType == CellType::DragOnly) {
    descriptor.triggerType = TriggerType::DropCancelled;
    descriptor.permission = false;
  } else {
    Receive(descriptor);
    // Sent for a refused request too; `permission` tells the listeners which it was.
    descriptor.triggerType = TriggerType::DropEventEnd;
  }
  Start(AnnounceAfterDrag(descriptor));
  // A listener may have taken the item out of its cell. One that never was in a cell is left where it is.
  if (item && source && !item->GetCell()) item->Owner().Destroy();
  return true;
}

void SharedDragAndDropCell::Receive(DropEventDescriptor& request) {
  request.permission = Announce(request);
  if (!request.permission) return;
  const Ref<SharedDragAndDropCell> source = request.sourceCell;
  const Ref<Item> own = GetItem();
  const bool couldSwap = own && cellType == CellType::Swap && source && source->cellType == CellType::Swap;
  // The way back needs its own permission, with the two cells changing roles. If it is refused,
  // the drop still goes ahead as a replacement, and the item held here is destroyed.
  if (couldSwap && Announce({TriggerType::DropRequest, this, source, own})) {
    Hold(request.item);
    source->Hold(own);
  } else {
    PlaceItem(request.item);
  }
}

void SharedDragAndDropCell::AddItem(Item* newItem) {
  if (!newItem) return;
  PlaceItem(newItem);
  Announce({TriggerType::ItemAdded, this, this, GetItem()});
}

void SharedDragAndDropCell::PlaceItem(Ref<Item> item) {
  if (!item) return;
  // Clears the cell first but spares `item`, which may already be in it. The listeners told on the
  // way may destroy it, hence the second test.
  DestroyItemsBut(item);
  if (!item) return;
  const SharedDragAndDropCell* from = item->GetCell();
  // Only the local reference moves to the copy, so the caller's descriptor still names the
  // original.
  if (from && from != this && from->unlimitedSource) item = item->CopyInto(Owner());
  Hold(item);
  item->MakeRaycast(true);
}

void SharedDragAndDropCell::Hold(Item* item) {
  if (!item) return;
  item->Owner().SetParent(Owner(), false);
  item->Area().SetLocalPosition({0, 0});
  SetFull(true);
}

void SharedDragAndDropCell::DestroyItemsBut(const Item* kept) {
  const std::vector<Item*> items = Owner().GetAllInChildren<Item>();
  for (const Ref<Item> item : items) {
    if (item == kept) continue;
    Announce({TriggerType::ItemWillBeDestroyed, this, this, item});
    if (item) item->Owner().Destroy();
  }
  // Painted empty even if `kept` remains; Hold puts the full colour back.
  SetFull(false);
}

void SharedDragAndDropCell::SetFull(bool isFull) { Owner().Get<Image>()->Fill = isFull ? full : empty; }

bool SharedDragAndDropCell::Announce(DropEventDescriptor descriptor) {
  // The listeners all get this one copy of the descriptor, so the answer is the permission it
  // holds after the last of them, and the caller's own stays as it was.
  TellUpwards(Owner(), [&](DragAndDropListener& listener) { listener.OnItemDragAndDropEvent(descriptor); });
  return descriptor.permission;
}

Routine SharedDragAndDropCell::AnnounceAfterDrag(DropEventDescriptor descriptor) {
  while (Item::draggedItem) co_await EndOfFrame{};
  Announce(descriptor);
}

}  // namespace Brevmoor::Common
