/*
 * Turns a draw list into triangles and draws them in batches. Each kind of quad has its Add
 * method, which works out rectangles and leaves it to AddRect() to append six vertices and to open
 * a new batch when the program or the clip changes. Flush() uploads the vertices, draws the
 * batches in order and empties both lists, which the backdrop and the interface share. The
 * interface is built in full before it is flushed, because building paints missing glyphs and
 * tiles into the atlas and may replace its texture.
 */
#include "platform/graphics/ui_renderer.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>

namespace Platform {

using namespace Engine;

namespace {

// Positions come in screen pixels from the lower left: on a screen 800 wide, x = 200 becomes -0.5.
// Colour and shape are the same at all corners of a rectangle, so they need no blending between
// them.
constexpr const char* kVertexShader = R"(
  layout(location = 0) in vec4 positionAndLocal;
  layout(location = 1) in vec4 vertexColor;
  layout(location = 2) in vec4 vertexShape;
  uniform vec2 screen;
  out vec2 local;
  flat out vec4 color, shape;
  void main() {
    local = positionAndLocal.zw;
    color = vertexColor;
    shape = vertexShape;
    gl_Position = vec4(positionAndLocal.xy / screen * 2.0 - 1.0, 0, 1);
  })";

// Lengths are in widths of the soft edge, so the distance from the rim is the coverage.
constexpr const char* kBoxShader = R"(
  in vec2 local;
  flat in vec4 color, shape;
  out vec4 result;
  void main() {
    vec2 beyond = abs(local) - shape.xy;
    float depth = shape.z - length(max(beyond, 0.0)) - min(max(beyond.x, beyond.y), 0.0);
    result = color * clamp(min(depth, shape.w - depth) + 0.5, 0.0, 1.0);
  })";

// A dark gradient shows bands unless it is dithered.
constexpr const char* kGlowShader = R"(
  in vec2 local;
  flat in vec4 color;
  uniform vec3 glow, deep;
  out vec4 result;
  void main() {
    float fade = dot(local, local);
    fade *= 1.7 - 0.7 * fade;
    float dither = fract(dot(gl_FragCoord.xy, vec2(0.7548777, 0.5698403))) - 0.5;
    result = vec4(mix(glow, deep, fade) + dither / 255.0, 1) * color.a;
  })";

// The atlas holds blue where OpenGL expects red, hence the swizzle.
constexpr const char* kPictureShader = R"(
  in vec2 local;
  flat in vec4 color;
  uniform sampler2D atlas;
  out vec4 result;
  void main() { result = texture(atlas, local).bgra * color; })";

// So large that the inner rim never limits the coverage, which leaves the box filled.
constexpr float kNoOutline = 1e6f;

// At rest, as opposed to being scaled or turned by an animation.
bool IsUpright(const Affine& toScreen, float canvasScale) {
  // The exact comparison is meant: the slightest scaling or turning makes pixel-exact placing
  // pointless.
  return toScreen.XAxis == Vec2(canvasScale, 0) && toScreen.YAxis == Vec2(0, canvasScale);
}

// Rounds the two corners rather than the size, so rectangles that share an edge still share it
// afterwards.
Rect Snapped(const Rect& rect) { return Rect::Between(glm::round(rect.Min()), glm::round(rect.Max())); }

}  // namespace

UiRenderer::UiRenderer()
    : box_(kVertexShader, kBoxShader),
      glow_(kVertexShader, kGlowShader),
      picture_(kVertexShader, kPictureShader) {
  glBindVertexArray(layout_);
  glBindBuffer(GL_ARRAY_BUFFER, buffer_);
  // The vertex array remembers the buffer and this format, so Flush() only replaces the contents.
  // A Vertex has to remain three groups of four floats: position with local place, colour, shape.
  DeclareVec4s(0, 3, 0);
}

void UiRenderer::DrawBackdrop(const DrawList& list) {
  if (!list.GlowingBackdrop) {
    glClearColor(list.Deep.R, list.Deep.G, list.Deep.B, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    return;
  }
  const Rect screen = Rect::Between({0, 0}, list.ScreenSize);
  AddGlow({.Area = screen, .Clip = screen});
  // The backdrop replaces whatever the buffer held instead of mixing with it.
  glDisable(GL_BLEND);
  Flush(list);
}

void UiRenderer::DrawInterface(const DrawList& list) {
  Build(list);
  // The atlas may merely be full of things no longer shown, so the first retry keeps its size.
  // Only if that overflows too does it grow, and each reset calls for a new build, since the
  // texels in the vertices are outdated. At the largest size the loop ends, and whatever found no
  // room is not drawn.
  if (atlas_.HasOverflowed()) {
    atlas_.Clear();
    do Build(list);
    while (atlas_.HasOverflowed() && atlas_.Grow());
  }
  glEnable(GL_BLEND);
  Flush(list);
}

void UiRenderer::Build(const DrawList& list) {
  vertices_.clear();
  batches_.clear();
  for (const Quad& quad : list.Quads) {
    switch (quad.Type) {
      case Quad::Kind::Box: AddBox(quad); break;
      case Quad::Kind::Glow: AddGlow(quad); break;
      case Quad::Kind::Text: AddText(quad, list.CanvasScale); break;
      case Quad::Kind::Tile: AddTile(quad, list.CanvasScale); break;
    }
  }
}

void UiRenderer::AddBox(const Quad& quad) {
  // The size of one screen pixel in the quad's own units: an axis of length 2 gives 0.5. The lower
  // bound keeps a quad shrunk to nothing from dividing by zero.
  const float pixel = 1 / std::max(glm::length(quad.ToScreen.XAxis), 1e-3f);
  Rect area = quad.Area;
  if (quad.ToScreen.XAxis.y == 0) {
    // Edges on whole pixels are sharp; a line thinner than a pixel would be lost that way.
    const Rect pixels = Snapped(quad.ToScreen.BoundsOf(area));
    if (!pixels.IsEmpty())
      area = Rect::Between(quad.ToScreen.Undo(pixels.Min()), quad.ToScreen.Undo(pixels.Max()));
  }
  const float edge = std::max(quad.Softness, pixel);
  const float radius = std::min({quad.Radius, area.Width / 2, area.Height / 2});
  // Leaves room for the soft edge, which reaches half its width beyond the rim.
  const Vec2 covered = area.Size() + 2 * edge;
  // The shader wants the half size without the corners, then the radius. A box of 100 by 40 with
  // radius 10 and an edge of 1 gives (40, 10) and 10: the depth is 20 in the middle and 0 on the
  // rim, where the coverage is one half.
  const Vec4 shape((area.Size() / 2.f - radius) / edge, radius / edge,
                   quad.Outline > 0 ? quad.Outline / edge : kNoOutline);
  AddRect(box_, quad, quad.ToScreen, Rect::Around(area.Center(), covered),
          Rect::Around({0, 0}, covered / edge), shape);
}

// The corners lie at a distance of one from the middle.
void UiRenderer::AddGlow(const Quad& quad) {
  AddRect(glow_, quad, quad.ToScreen, quad.Area, Rect::Around({0, 0}, Vec2(std::sqrt(2.f))));
}

void UiRenderer::AddText(const Quad& quad, float canvasScale) {
  // Holds only for layouts that PangoTypesetter shaped.
  const auto& text = static_cast<const ShapedText&>(*quad.Text);
  const bool upright = IsUpright(quad.ToScreen, canvasScale);
  // A glyph that is shrunk to less than half, as on a toast, would lose its thin strokes.
  const float detail = glm::length(quad.ToScreen.XAxis) < canvasScale / 2 ? canvasScale / 2 : canvasScale;
  for (const ShapedText::Run& run : text.Runs) {
    for (const ShapedText::Glyph& glyph : run.Glyphs) {
      // Maps pixels of the painted glyph to the screen. For upright text the axes come out one
      // pixel long, so texels and pixels coincide.
      Affine toScreen{quad.ToScreen(quad.Area.Min() + glyph.Origin), quad.ToScreen.XAxis / detail,
                      quad.ToScreen.YAxis / detail};
      int subpixel = 0;
      if (upright) {
        // Rounds to quarters before splitting off the whole pixel: 10.6 becomes 10.5, that is
        // pixel 10 and place 2, while 10.9 becomes pixel 11 and place 0. Splitting first could
        // yield a place 4, which does not exist.
        const float x = std::round(toScreen.Origin.x * UiAtlas::kSubpixels) / UiAtlas::kSubpixels;
        toScreen.Origin = {std::floor(x), std::round(toScreen.Origin.y)};
        subpixel = int((x - toScreen.Origin.x) * UiAtlas::kSubpixels);
      }
      const UiAtlas::Entry entry = atlas_.Glyph(*run.Font, glyph.Id, text.FontSize * detail, subpixel);
      AddPicture(quad, toScreen, Rect::Between(entry.Corner, entry.Corner + entry.Texels.Size()),
                 entry.Texels);
    }
  }
}

void UiRenderer::AddTile(const Quad& quad, float canvasScale) {
  const float pixels = std::max(std::round(quad.Area.Width * canvasScale), 1.f);
  if (IsUpright(quad.ToScreen, canvasScale)) {
    const Vec2 corner = glm::round(quad.ToScreen(quad.Area.Min()));
    // The corner is on a whole pixel and the tile is painted at just this size, so each texel
    // meets one pixel.
    AddPicture(quad, {}, Rect::Between(corner, corner + pixels), atlas_.Tile(quad.Tile, int(pixels)).Texels);
  } else {
    // Between pixels a picture blurs, less so when it has detail to spare.
    AddPicture(quad, quad.ToScreen, quad.Area, atlas_.Tile(quad.Tile, int(pixels * 1.5f)).Texels);
  }
}

void UiRenderer::AddPicture(const Quad& quad, const Affine& toScreen, const Rect& area, const Rect& texels) {
  // Spaces have no ink, and entries that found no room are empty as well.
  if (texels.IsEmpty()) return;
  const auto size = float(atlas_.Size());
  // Texels count from the top and the canvas from the bottom, so the height is negative. In an
  // atlas of 512, texels from 128 to 192 start at 0.375 and run down to 0.25.
  const Rect upsideDown{texels.X / size, texels.Max().y / size, texels.Width / size, -texels.Height / size};
  AddRect(picture_, quad, toScreen, area, upsideDown);
}

void UiRenderer::AddRect(GlProgram& program, const Quad& quad, const Affine& toScreen, const Rect& area,
                         const Rect& local, Vec4 shape) {
  // Only neighbours in the list are joined; gathering quads from further apart would change what
  // covers what.
  if (batches_.empty() || batches_.back().program != &program || batches_.back().clip != quad.Clip) {
    batches_.push_back({&program, quad.Clip, int(vertices_.size()), 0});
  }
  // Multiplied by alpha, as the blending expects: (1, 0.5, 0) at an alpha of 0.5 becomes (0.5,
  // 0.25, 0, 0.5).
  const Vec4 color = Vec4(quad.Tint.R, quad.Tint.G, quad.Tint.B, 1) * quad.Tint.A;
  for (const Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 0), Vec2(1, 1), Vec2(0, 1)}) {
    vertices_.push_back({toScreen(area.At(corner)), local.At(corner), color, shape});
  }
  batches_.back().count += 6;
}

void UiRenderer::Flush(const DrawList& list) {
  glViewport(0, 0, int(list.ScreenSize.x), int(list.ScreenSize.y));
  glBindVertexArray(layout_);
  glBindBuffer(GL_ARRAY_BUFFER, buffer_);
  // New storage each time, so the driver need not wait for a draw that still reads the old
  // vertices.
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices_.size() * sizeof(Vertex)), vertices_.data(),
               GL_STREAM_DRAW);
  glBindTexture(GL_TEXTURE_2D, atlas_.Texture());
  glEnable(GL_SCISSOR_TEST);
  for (const Batch& batch : batches_) {
    batch.program->Use();
    // Uniforms go to the program in use, so they follow Use().
    batch.program->Set("screen", list.ScreenSize);
    if (batch.program == &glow_) {
      glow_.Set("glow", list.Glow);
      glow_.Set("deep", list.Deep);
    }
    const Rect clip = Snapped(batch.clip);
    glScissor(int(clip.X), int(clip.Y), int(clip.Width), int(clip.Height));
    glDrawArrays(GL_TRIANGLES, batch.first, batch.count);
  }
  // The scissor would also cut off later clears and the copies between framebuffers.
  glDisable(GL_SCISSOR_TEST);
  // DrawBackdrop() adds to the lists without emptying them first, so nothing may be left over.
  vertices_.clear();
  batches_.clear();
}

}  // namespace Platform
