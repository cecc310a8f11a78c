#pragma once

namespace Engine {

struct DrawList;

// Adds the backdrop, the cubes, and what each camera sees.
void DrawWorld(DrawList& list);

}  // namespace Engine
