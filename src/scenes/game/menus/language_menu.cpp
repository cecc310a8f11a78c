/*
 * Builds a grid of language buttons, two to a row in portrait and four in landscape. A press hands
 * the language's name to the menu, and a mark on the button compares that same name with the
 * current language on each frame, so the colours follow a change wherever it was made.
 */
#include "engine/services/localization.h"
#include "engine/ui/view.h"
#include "scenes/game/menus/pages.h"
#include "screens/velkos_language_menu.h"
#include "screens/velkos_ui.h"

namespace Brevmoor::Velkos {

using namespace Engine;
using namespace Common;

namespace {

// On a language's button: it wears the accent colour while its language is the current one.
class CurrentLanguageMark final : public Component {
 public:
  // A view, not a copy: the characters must outlive the button.
  std::string_view Language;

 private:
  // Colours the button at once, without waiting for the next frame.
  void OnEnable() override { OnFrame(); }
  void OnFrame() override {
    const bool current = Localization::Get().CurrentLanguage().Name == Language;
    Node button(Owner());
    button.As<Image>().Fill = current ? Style::kAccent : Style::kButtonFill;
    button.Caption().Ink(current ? Style::kOnAccent : Style::kInk);
  }
};

void LanguageButton(Node row, const Language& language, LanguageMenu& menu) {
  Node button = row.Button(std::string(language.OwnName)).Height(row.Pick(50.f, 80.f));
  button.Calls(menu, &LanguageMenu::SetTo, language.Name).Caption().FontSize(20);
  button.As<Button>().Name = std::string(language.Name);
  button.Object().Add<CurrentLanguageMark>().Language = language.Name;
}

}  // namespace

void BuildLanguageMenu(Object& systems, Node ui) {
  auto& menu = systems.AddChild("LanguageMenu").Add<VelkosLanguageMenu>();

  ui.View(VelkosUI::VELKOS_MENUS, VelkosUI::LANGUAGE, [&](Node page) {
    const float gap = page.Pick(8.f, Style::kGap);
    const std::size_t columns = page.Pick(2, 4);
    Node list = page.Page(Term{"settings.language"}, BackFrom(menu), page.Pick(484.f, 1040.f)).Scroll(gap);
    const auto languages = Localization::Languages();
    // With five languages in four columns the rows start at 0 and 4. The second holds one button
    // and three springs, which keep that button from taking the whole row.
    for (std::size_t first = 0; first < languages.size(); first += columns) {
      Node row = list.Row(gap);
      for (std::size_t i = first; i < first + columns; ++i) {
        if (i < languages.size()) {
          LanguageButton(row, languages[i], menu);
        } else {
          row.Spring();
        }
      }
    }
  });
}

}  // namespace Brevmoor::Velkos
