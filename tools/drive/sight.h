#pragma once

#include <vector>

#include "drive/driver.h"

// What a player could see of the running engine.
namespace Drive {

// The middle of a window pixel, as the engine measures it.
Engine::Vec2 ToScreenPoint(Point point);
Engine::Rect ToWindowRect(const Engine::Rect& onScreen);

std::vector<SeenControl> SeeControls();
std::vector<SeenLabel> SeeLabels();
std::vector<SeenCube> SeeCubes();

}  // namespace Drive
