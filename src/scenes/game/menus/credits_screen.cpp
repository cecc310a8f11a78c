/*
 * Lays out the credits page from constant tables of works and their licences. One lambda fills the
 * view and branches on the page's orientation, but both branches send the same tables through the
 * same helpers, so an entry added to a table shows in both. The controller must already hold its
 * two addresses, because they are tested while the page is being filled.
 */
#include <span>

#include "engine/services/system.h"
#include "engine/ui/game_events.h"
#include "scenes/game/menus/pages.h"
#include "screens/velkos_credits_screen.h"
#include "screens/velkos_ui.h"

namespace Brevmoor::Velkos {

using namespace Engine;
using namespace Common;

namespace {

struct Credit {
  const char* Work;
  const char* Licence;
};

constexpr Credit kLibraries[] = {
    {"SDL 2, SDL_mixer", "zlib"}, {"GLM", "MIT"},
    {"Pango", "LGPL 2.1"},        {"Cairo", "LGPL 2.1 / MPL 1.1"},
    {"SQLite", "Public Domain"},  {"libcurl", "curl"},
    {"OpenSSL", "Apache 2.0"},    {"RE2", "BSD 3-Clause"},
    {"nlohmann/json", "MIT"},     {"fmt", "MIT"},
    {"Dear ImGui", "MIT"},
};
constexpr Credit kFonts[] = {
    {"Inter", "SIL OFL 1.1"},
    {"Quicksand", "SIL OFL 1.1"},
    {"Noto, Noto Color Emoji", "SIL OFL 1.1"},
    {"Material Icons", "Apache 2.0"},
};
constexpr Credit kSounds[] = {{"FluidR3 Mono", "MIT"}};

// The heading is a term to be translated, while works and licences go in as plain text. The panel
// is returned so that the caller can still let it stretch.
Node Section(Node parent, const char* heading, std::span<const Credit> credits) {
  Node panel = parent.Panel(parent.Pick(7.f, 10.f));
  panel.Label(Term{heading}, Style::kCaption).Ink(Style::kAccent).Aligned(Align::Start);
  for (const Credit& credit : credits) {
    Node row = panel.Row();
    row.Label(credit.Work).FontSize(18).Aligned(Align::Start).OneLine().Flex();
    row.Label(credit.Licence, Style::kDetail).FontSize(16).OneLine();
  }
  return panel;
}

// An empty address leaves its button out. With both empty the row stays, holding nothing.
void Links(Node column, VelkosUI& controller) {
  Node links = column.Row();
  if (!controller.tosUrlSO.Value().empty()) {
    links.Button(Term{"common.termsOfUse"}).Calls(controller, &VelkosUI::OpenTOS);
  }
  if (!controller.privacyPolicyUrlSO.Value().empty()) {
    links.Button(Term{"common.privacyPolicy"}).Calls(controller, &VelkosUI::OpenPrivacyPolicy);
  }
}

void Version(Node column) {
  // Captured by copy below, as the text may be composed after this function has returned.
  const Term name{"menu.version"};
  Node version =
      column.Chip(Text::Composed([name] { return name.Translated() + " " + System::Get().AppVersion(); }));
  version.Calls([] { GameEvents::Send("VersionPressed"); }).As<Button>().Name = name;
}

}  // namespace

void BuildCreditsScreen(Object& systems, Node ui, VelkosUI& controller) {
  auto& screen = systems.AddChild("CreditsScreen").Add<VelkosCreditsScreen>();

  ui.View(VelkosUI::VELKOS_SCREENS, VelkosUI::CREDITS, [&](Node page) {
    Node body = page.Page(Term{"menu.credits"}, BackFrom(screen), page.Pick(484.f, 980.f));
    if (page.IsPortrait()) {
      // The links and the version go into the body, not into this list, so they don't scroll away
      // with it.
      Node list = body.Scroll();
      Section(list, "menu.libraries", kLibraries);
      Section(list, "menu.fonts", kFonts);
      Section(list, "menu.soundFont", kSounds);
      Links(body, controller);
      Version(body);
    } else {
      // Eleven libraries fill one half. Four fonts and one sound font leave the other room for the
      // links.
      Node halves = body.Along(Align::Center).Row();
      Section(halves, "menu.libraries", kLibraries).Flex();
      Node right = halves.Column().Flex();
      Section(right, "menu.fonts", kFonts).Flex();
      Section(right, "menu.soundFont", kSounds);
      Links(right, controller);
      body.Space(8);
      Version(body);
    }
  });
}

}  // namespace Brevmoor::Velkos
