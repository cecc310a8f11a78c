/*
 * Builds popups from recipes and ends their lives. Fetch makes one on a shared, persistent canvas
 * and returns it hidden; hiding it later destroys its object, so another showing needs a new
 * Fetch.
 */
#include "engine/ui/popup.h"

#include "engine/services/scenes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/control.h"
#include "engine/ui/game_events.h"
#include "engine/ui/label.h"

namespace Engine {

Popup::Popup(std::string name) : View("Popup", std::move(name)) {}

void Popup::OnAttach() {
  View::OnAttach();
  Area().CatchesPointer = true;
  Owner().Add<BackKey>();
  // HideAfter is read when the showing starts, so a recipe or the caller of Fetch can still set
  // it.
  Showing.Add([this] {
    if (HideAfter) After(*HideAfter, [this] { Hide(); });
  });
  Hidden.Add([this] {
    Owner().Destroy();
    for (const std::string& event : GameEventsOnHidden) GameEvents::Send(event);
  });
}

void Popup::SetLabelTexts(const std::vector<Text>& texts) {
  for (std::size_t i = 0; i < std::min(texts.size(), Labels.size()); ++i) Labels[i]->SetText(texts[i]);
}

void Popup::SetButtonTexts(const std::vector<Text>& texts) {
  for (std::size_t i = 0; i < std::min(texts.size(), Buttons.size()); ++i) {
    if (Buttons[i]->Caption) Buttons[i]->Caption->SetText(texts[i]);
  }
}

Popup* Popups::Fetch(const std::string& name) {
  // Looking up the name first means that an unknown one creates no canvas.
  const auto recipe = recipes_.find(name);
  if (recipe == recipes_.end()) return nullptr;
  if (!canvas_) {
    canvas_ = Scenes::Get().Persistent().AddChild("Popups");
    canvas_->Add<Canvas>(kCanvasOrder);
  }
  Popup& popup = canvas_->AddChild(name, false).Add<Popup>(name);
  recipe->second(popup);
  return &popup;
}

}  // namespace Engine
