#pragma once

#include "framework/systems_with_ui_base.h"
#include "scenes/kit/node.h"

namespace Brevmoor::Velkos {

class VelkosUI;

void BuildMainMenu(Engine::Object& systems, Common::Node ui, VelkosUI& controller);
void BuildModesMenus(Engine::Object& systems, Common::Node ui, VelkosUI& controller);
void BuildPauseMenu(Engine::Object& systems, Common::Node ui);
void BuildSettingsMenu(Engine::Object& systems, Common::Node ui, VelkosUI& controller);
void BuildControlsMenu(Engine::Object& systems, Common::Node ui, VelkosUI& controller);
void BuildLanguageMenu(Engine::Object& systems, Common::Node ui);
void BuildCreditsScreen(Engine::Object& systems, Common::Node ui, VelkosUI& controller);

// What a screen's Back button does.
inline Engine::Action BackFrom(Common::SystemsWithUIBase& screen) {
  return Common::Call(screen, &Common::SystemsWithUIBase::Do_BackButton_PressIfOK);
}

// A large icon in the accent colour on a disc: the picture at the head of a short menu.
Common::Node Emblem(Common::Node parent, std::string icon, float size = 132);
// One of the four faces of the content's icon, filled in once the content has loaded.
Common::Node ContentTile(Common::Node parent, std::size_t index, float size);
// All four, tilted in a row.
void TossedTiles(Common::Node parent, float size);

}  // namespace Brevmoor::Velkos
