#pragma once

#include "engine/core/global.h"
#include "engine/ui/control.h"

namespace Engine {
class Canvas;
}

namespace Brevmoor::Common {

class SharedDragAndDropCell;

// An image that can be dragged from cell to cell. One is dragged at a time.
class SharedDragAndDropItem final : public Engine::Control {
 public:
  using DragEvent = Engine::Event<SharedDragAndDropItem&>;

  static constexpr std::string_view masterCanvasName = "MasterCanvas";

  static inline Engine::Ref<SharedDragAndDropItem> draggedItem;
  static inline Engine::Ref<Engine::Object> icon;  // What follows the pointer; the item itself stays put.
  static inline Engine::Ref<SharedDragAndDropCell> sourceCell;
  static inline Engine::Global<DragEvent> OnItemDragStartEvent, OnItemDragEndEvent;

  bool useMasterCanvas = false;

  void MakeRaycast(bool c) { Area().CatchesPointer = c; }
  void MakeVisible(bool c);
  SharedDragAndDropCell* GetCell() const;
  // A new item of the same name, size and look.
  SharedDragAndDropItem& CopyInto(Engine::Object& parent) const;

  bool OnBeginDrag(const Engine::PointerEvent& event) override;
  void OnDrag(const Engine::PointerEvent& event) override;
  void OnEndDrag(const Engine::PointerEvent&) override { EndDrag(); }

 private:
  void OnCreate() override;
  void OnDisable() override { EndDrag(); }
  void CopyLookTo(Engine::Object& object) const;
  void EndDrag();

  static inline Engine::Ref<Engine::Canvas> masterCanvas;

  bool dragging_ = false;
};

// An image that holds at most one item.
class SharedDragAndDropCell final : public Engine::Control {
 public:
  enum class CellType {
    Swap = 0,      // Exchanges items with another of its kind.
    DropOnly = 1,  // Its item cannot be dragged away.
    DragOnly = 2,  // Refuses drops.
  };
  enum class TriggerType {
    DropRequest = 0,
    DropEventEnd = 1,
    ItemAdded = 2,
    ItemWillBeDestroyed = 3,
    DropCancelled = 4
  };
  struct DropEventDescriptor {
    TriggerType triggerType;
    Engine::Ref<SharedDragAndDropCell> sourceCell, destinationCell;
    Engine::Ref<SharedDragAndDropItem> item;
    bool permission = true;  // A listener clears it to refuse a request.
  };

  CellType cellType = CellType::Swap;
  Engine::Color empty, full;
  bool unlimitedSource = false;  // It gives copies and keeps its item.
  bool isNewCell = false;        // Drags from it are announced.

  SharedDragAndDropItem* GetItem() const { return Owner().GetInChildren<SharedDragAndDropItem>(); }
  void AddItem(SharedDragAndDropItem* newItem);
  void RemoveItem() { DestroyItemsBut(nullptr); }

  bool OnDrop(const Engine::PointerEvent&) override;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnFirstFrame() override { SetFull(GetItem()); }
  void OnAnyItemDragStart(SharedDragAndDropItem& item);
  void OnAnyItemDragEnd();

  void Receive(DropEventDescriptor& request);
  void PlaceItem(Engine::Ref<SharedDragAndDropItem> item);
  void Hold(SharedDragAndDropItem* item);
  void DestroyItemsBut(const SharedDragAndDropItem* kept);
  void SetFull(bool isFull);
  // Answers with the permission.
  bool Announce(DropEventDescriptor descriptor);
  Engine::Routine AnnounceAfterDrag(DropEventDescriptor descriptor);
};

// A component with this base hears what happens in the cells on and under its object.
class DragAndDropListener {
 public:
  virtual void OnItemDragAndDropEvent(SharedDragAndDropCell::DropEventDescriptor& /*descriptor*/) {}
  virtual void OnDragStartOnNewCellEvent() {}

 protected:
  ~DragAndDropListener() = default;
};

}  // namespace Brevmoor::Common
