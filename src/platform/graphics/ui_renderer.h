#pragma once

#include <vector>

#include "engine/services/draw_list.h"
#include "platform/graphics/gl_objects.h"
#include "platform/graphics/ui_atlas.h"

namespace Platform {

// Draws what is flat: the backdrop behind the cubes and the interface in front of them.
class UiRenderer {
 public:
  UiRenderer();

  void DrawBackdrop(const Engine::DrawList& list);
  void DrawInterface(const Engine::DrawList& list);

 private:
  using Quad = Engine::DrawList::Quad;

  struct Vertex {
    Engine::Vec2 position;  // Pixels.
    Engine::Vec2 local;     // Within a box or a glow, or in the atlas.
    Engine::Vec4 color;     // Premultiplied.
    Engine::Vec4 shape;     // A box's half size less its radius, its radius, and its outline.
  };
  struct Batch {
    GlProgram* program;
    Engine::Rect clip;
    int first, count;
  };

  void Build(const Engine::DrawList& list);
  void AddBox(const Quad& quad);
  void AddGlow(const Quad& quad);
  void AddText(const Quad& quad, float canvasScale);
  void AddTile(const Quad& quad, float canvasScale);
  void AddPicture(const Quad& quad, const Engine::Affine& toScreen, const Engine::Rect& area,
                  const Engine::Rect& texels);
  void AddRect(GlProgram& program, const Quad& quad, const Engine::Affine& toScreen, const Engine::Rect& area,
               const Engine::Rect& local, Engine::Vec4 shape = {});
  void Flush(const Engine::DrawList& list);

  GlProgram box_, glow_, picture_;
  GlVertexArray layout_;
  GlBuffer buffer_;
  UiAtlas atlas_;
  std::vector<Vertex> vertices_;
  std::vector<Batch> batches_;
};

}  // namespace Platform
