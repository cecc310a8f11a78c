#pragma once

#include <bitset>
#include <memory>
#include <optional>
#include <vector>

#include "engine/services/draw_list.h"
#include "platform/graphics/gl_objects.h"

namespace Platform {

// Draws each camera's cubes, then its particles, with one instanced draw each from one atlas of faces.
class WorldRenderer {
 public:
  // Fine filtering keeps faces sharp at a slant; it is for real GPUs.
  explicit WorldRenderer(bool filtersFinely);

  void Draw(const Engine::DrawList& list);

 private:
  using View = Engine::DrawList::CameraView;

  void PrepareAtlas(const Engine::DrawList& list);
  Engine::Vec2 CellOf(const Engine::FaceSheet& sheet, int frame);
  void DrawCubes(const Engine::DrawList& list, const View& view);
  void DrawParticles(const Engine::DrawList& list, const View& view);

  bool filtersFinely_;
  GlProgram cubes_, particles_;
  GlVertexArray cubeLayout_, particleLayout_;
  GlBuffer cubeMesh_, cubeIndices_, instances_;
  std::optional<GlTexture> atlas_;
  std::weak_ptr<const Engine::FaceSheet> sheet_;
  int cellSize_ = 0;  // Pixels.
  std::bitset<Engine::FaceSheet::kFrames> painted_;
};

}  // namespace Platform
