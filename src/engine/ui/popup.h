#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/service.h"
#include "engine/services/text.h"
#include "engine/ui/view.h"

namespace Engine {

class Button;
class Label;

// A modal view, made from a template for one showing and destroyed once it has hidden. Its category is
// "Popup" and its name the template's.
class Popup final : public View {
 public:
  explicit Popup(std::string name);

  std::vector<Ref<Label>> Labels;
  std::vector<Ref<Button>> Buttons;
  std::optional<float> HideAfter;  // Seconds from the show.
  std::vector<std::string> GameEventsOnHidden;

  void SetLabelTexts(const std::vector<Text>& texts);
  void SetButtonTexts(const std::vector<Text>& texts);

 private:
  void OnAttach() override;
};

class Popups : public Service<Popups> {
 public:
  static constexpr int kCanvasOrder = 1000;
  // Fills in a popup whose object covers the screen and stops pointers and the back key.
  using Recipe = std::function<void(Popup&)>;

  void Define(const std::string& name, Recipe recipe) { recipes_[name] = std::move(recipe); }
  // A new, hidden popup in front of all others, or null when no template has that name.
  Popup* Fetch(const std::string& name);

 private:
  std::map<std::string, Recipe> recipes_;
  Ref<Object> canvas_;
};

}  // namespace Engine
