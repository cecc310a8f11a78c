/*
 * Draws the cubes and particles of a draw list, camera by camera, from one mipmapped texture of
 * faces that are painted on demand. The atlas must be prepared before anything is drawn, because
 * `CellOf` uploads into the bound texture while the instances are being gathered. Both passes
 * refill the same instance buffer just before their draw call. Blending passes from one to the
 * other: particles leave it on and cubes turn it off.
 */
#include "platform/graphics/world_renderer.h"

#include <GLES2/gl2ext.h>

#include <algorithm>
#include <cstring>
#include <glm/matrix.hpp>

#include "platform/graphics/bitmap.h"

namespace Platform {

using namespace Engine;

namespace {

// Both vertex shaders divide by a literal 8.0, and the cube's fragment shader clamps to 0.0625,
// half of one cell. All of these must change together with this number.
constexpr int kCellsAcross = 8;
constexpr int kCellSize = 112;  // Pixels: about the nearest cube's side in the default window.
// Level 0 included: a cell of 112 pixels shrinks to 56, 28 and 14, so each cell still starts on a
// whole pixel.
constexpr int kLevels = 4;

// The light comes from above the viewer's left shoulder, so it stays put while the block turns.
constexpr const char* kCubeVertexShader = R"(
  layout(location = 0) in vec4 cornerAndU;
  layout(location = 1) in vec4 normalAndV;
  layout(location = 2) in mat3x4 toCamera;
  layout(location = 5) in vec4 cellHighlightFade;
  uniform mat4 projection;
  uniform vec3 seam, accent;
  out vec2 texel;
  flat out vec2 cell;
  flat out vec3 frame;
  flat out vec4 light;
  void main() {
    vec3 normal = normalize(vec4(normalAndV.xyz, 0) * toCamera);
    float highlight = cellHighlightFade.z;
    float shade = min(0.76 + 0.28 * dot(normal, vec3(-0.28, 0.46, 0.84)), 1.0);
    light = mix(vec4(shade, shade, 0.12 + 0.88 * shade, 1), vec4(1), highlight);
    light *= 1.0 - cellHighlightFade.w;
    frame = mix(seam, accent, highlight);
    cell = (cellHighlightFade.xy + 0.5) / 8.0;
    texel = (vec2(cornerAndU.w, normalAndV.w) - 0.5) * (1.0 + 0.3 * highlight) / 8.0;
    gl_Position = projection * vec4(vec4(cornerAndU.xyz, 1) * toCamera, 1);
  })";

// What the face leaves uncovered is the seam. A selected cube's face shrinks, and its seam is the accent.
constexpr const char* kCubeFragmentShader = R"(
  in vec2 texel;
  flat in vec2 cell;
  flat in vec3 frame;
  flat in vec4 light;
  uniform sampler2D atlas;
  out vec4 result;
  void main() {
    vec4 face = texture(atlas, cell + clamp(texel, -0.0625, 0.0625), -0.4).bgra * light;
    result = vec4(face.rgb + frame * (1.0 - face.a), 1);
  })";

// The corners come from `gl_VertexID` alone: 0 to 3 give (0,0), (1,0), (0,1) and (1,1), a triangle
// strip. The turned offset is added in camera space, so the square faces the viewer from any
// angle.
constexpr const char* kParticleVertexShader = R"(
  layout(location = 0) in vec4 centerAndSize;
  layout(location = 1) in vec4 cellAngleOpacity;
  uniform mat4 projection;
  out vec2 texel;
  flat out float opacity;
  void main() {
    vec2 corner = vec2(gl_VertexID & 1, gl_VertexID >> 1);
    float c = cos(cellAngleOpacity.z), s = sin(cellAngleOpacity.z);
    vec2 offset = mat2(c, s, -s, c) * (corner - 0.5) * centerAndSize.w;
    texel = (cellAngleOpacity.xy + vec2(corner.x, 1.0 - corner.y)) / 8.0;
    opacity = cellAngleOpacity.w;
    gl_Position = projection * vec4(centerAndSize.xyz + vec3(offset, 0), 1);
  })";

constexpr const char* kParticleFragmentShader = R"(
  in vec2 texel;
  flat in float opacity;
  uniform sampler2D atlas;
  out vec4 result;
  void main() { result = texture(atlas, texel).bgra * opacity; })";

// Sent to the GPU as it stands: four vec4s that fill attributes 2 to 5 in this order.
struct CubeInstance {
  // A point is multiplied from the left, giving its dot product with each row. The `w` of the
  // third row is the depth of the cube's origin, by which `DrawCubes` sorts.
  glm::mat3x4 toCamera;  // The rows of the matrix.
  // Fade dims the face's alpha along with its color, so at 1 only the seam color is left.
  Vec4 cellHighlightFade;
};

struct ParticleInstance {
  Vec4 centerAndSize;
  Vec4 cellAngleOpacity;
};

// Leaves the buffer bound. An index buffer's binding is stored in the current vertex array, so
// that must be bound first.
template <class T>
void Fill(GLenum target, GLuint buffer, const std::vector<T>& records, GLenum usage) {
  glBindBuffer(target, buffer);
  glBufferData(target, GLsizeiptr(records.size() * sizeof(T)), records.data(), usage);
}

void FilterFinely() {
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
  // Setting the parameter without the extension would be a GL error. The name is matched without
  // its prefix.
  if (std::strstr(reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS)), "texture_filter_anisotropic")) {
    glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MAX_ANISOTROPY_EXT, 4);
  }
}

}  // namespace

// Builds 24 corners rather than 8, since each side needs its own normal and texture coordinates.
WorldRenderer::WorldRenderer(bool filtersFinely)
    : filtersFinely_(filtersFinely),
      cubes_(kCubeVertexShader, kCubeFragmentShader),
      particles_(kParticleVertexShader, kParticleFragmentShader) {
  // Each side's right and up, as seen from outside: upright on the four walls, and never mirrored.
  constexpr Vec3 x(1, 0, 0), y(0, 1, 0), z(0, 0, 1);
  const std::pair<Vec3, Vec3> sides[] = {{x, y}, {z, y}, {-x, y}, {-z, y}, {x, z}, {x, -z}};
  std::vector<Vec4> mesh;
  std::vector<std::uint16_t> indices;
  for (const auto& [right, up] : sides) {
    // A corner takes two vec4s, so half the size is the number of corners so far. The second side
    // finds 8 entries and gets 4, 5, 6, 4, 6, 7.
    for (const unsigned corner : {0, 1, 2, 0, 2, 3})
      indices.push_back(std::uint16_t(mesh.size() / 2 + corner));
    // This order points outwards: for the first side, y cross x is -z.
    const Vec3 normal = glm::cross(up, right);
    for (const Vec2 at : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
      mesh.emplace_back(normal / 2.f + right * (at.x - 0.5f) + up * (at.y - 0.5f), at.x);
      mesh.emplace_back(normal, 1 - at.y);
    }
  }
  glBindVertexArray(cubeLayout_);
  Fill(GL_ELEMENT_ARRAY_BUFFER, cubeIndices_, indices, GL_STATIC_DRAW);
  Fill(GL_ARRAY_BUFFER, cubeMesh_, mesh, GL_STATIC_DRAW);
  DeclareVec4s(0, 2, 0);
  // Attributes remember the buffer bound when they are declared, so this must follow the mesh's
  // declaration. It stays bound for the particle layout below.
  glBindBuffer(GL_ARRAY_BUFFER, instances_);
  DeclareVec4s(2, 4, 1);
  glBindVertexArray(particleLayout_);
  DeclareVec4s(0, 2, 1);
}

void WorldRenderer::Draw(const DrawList& list) {
  // The renderer holds the sheet weakly. Once its owners let go, the texture is freed, even in a
  // frame without cameras.
  if (sheet_.expired()) atlas_.reset();
  if (list.Cameras.empty()) return;
  PrepareAtlas(list);
  // A clear ignores the viewport, so one serves all the cameras.
  glClear(GL_DEPTH_BUFFER_BIT);
  for (const View& view : list.Cameras) {
    glViewport(int(view.Viewport.X), int(view.Viewport.Y), int(view.Viewport.Width),
               int(view.Viewport.Height));
    if (!list.Cubes.empty()) DrawCubes(list, view);
    if (!view.Particles.empty()) DrawParticles(list, view);
  }
}

void WorldRenderer::PrepareAtlas(const DrawList& list) {
  // At a scale of 1.5 a cell is 224 pixels and the atlas 1792 across; at 1 they are 112 and 896.
  const int cellSize = list.CanvasScale > 1.3f ? 2 * kCellSize : kCellSize;
  if (!atlas_ || sheet_.lock() != list.Sheet || cellSize != cellSize_) {
    atlas_ = NewTexture(cellSize * kCellsAcross, kLevels);
    if (filtersFinely_) FilterFinely();
    sheet_ = list.Sheet;
    cellSize_ = cellSize;
    // The new texture holds no faces yet, so old marks would leave cells unpainted.
    painted_.reset();
  }
  glBindTexture(GL_TEXTURE_2D, *atlas_);
}

// A face is painted when it is first seen. The block grows in cube by cube, so no frame paints many.
Vec2 WorldRenderer::CellOf(const FaceSheet& sheet, int frame) {
  // A frame out of range shows the first or the last cell instead of indexing past the marks.
  const auto index = std::size_t(std::clamp(frame, 0, FaceSheet::kFrames - 1));
  // Frame 10 lands in column 2 of row 1.
  const int column = int(index) % kCellsAcross, row = int(index) / kCellsAcross;
  if (!painted_[index]) {
    painted_[index] = true;
    Bitmap bitmap =
        index < sheet.Faces.size() ? PaintFace(sheet.Faces[index], cellSize_) : Bitmap(cellSize_, cellSize_);
    // The offset shrinks with the bitmap: column 2 of a 112 pixel cell starts at 224, then 112, 56
    // and 28.
    for (int level = 0; level < kLevels; ++level) {
      if (level > 0) bitmap = bitmap.Halved();
      Upload(bitmap, column * bitmap.Width(), row * bitmap.Height(), level);
    }
  }
  return {column, row};
}

void WorldRenderer::DrawCubes(const DrawList& list, const View& view) {
  std::vector<CubeInstance> instances;
  instances.reserve(list.Cubes.size());
  for (const DrawList::Cube& cube : list.Cubes) {
    instances.push_back({glm::mat3x4(glm::transpose(view.WorldToCamera * cube.LocalToWorld)),
                         Vec4(CellOf(*list.Sheet, cube.Frame), cube.Highlighted, cube.Fade)});
  }
  // Nearest first, so that hidden sides fail the depth test before they are shaded.
  std::ranges::sort(instances, std::greater(), [](const CubeInstance& cube) { return cube.toCamera[2].w; });

  cubes_.Use();
  cubes_.Set("projection", view.Projection);
  cubes_.Set("seam", Mix(list.Deep, list.Glow, 0.3f));
  cubes_.Set("accent", list.Accent);
  glBindVertexArray(cubeLayout_);
  Fill(GL_ARRAY_BUFFER, instances_, instances, GL_STREAM_DRAW);
  // The previous camera's particles may have left blending on.
  glDisable(GL_BLEND);
  glEnable(GL_DEPTH_TEST);
  glEnable(GL_CULL_FACE);
  // Six sides of two triangles make 36 indices.
  glDrawElementsInstanced(GL_TRIANGLES, 36, GL_UNSIGNED_SHORT, nullptr, GLsizei(instances.size()));
  glDisable(GL_CULL_FACE);
  // The particles that follow count on this: with the test on, cubes would hide them.
  glDisable(GL_DEPTH_TEST);
}

// Particles are drawn over the cubes: a burst inside the block must be seen.
void WorldRenderer::DrawParticles(const DrawList& list, const View& view) {
  std::vector<ParticleInstance> instances;
  instances.reserve(view.Particles.size());
  for (const DrawList::Particle& p : view.Particles) {
    // Only the center goes through the camera matrix; the shader adds the size and the turn
    // afterwards.
    instances.push_back({Vec4(Vec3(view.WorldToCamera * Vec4(p.Position, 1)), p.Size),
                         Vec4(CellOf(*list.Sheet, p.Frame), p.Angle * kRadiansPerDegree, p.Opacity)});
  }
  particles_.Use();
  particles_.Set("projection", view.Projection);
  glBindVertexArray(particleLayout_);
  Fill(GL_ARRAY_BUFFER, instances_, instances, GL_STREAM_DRAW);
  glEnable(GL_BLEND);
  glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, GLsizei(instances.size()));
}

}  // namespace Platform
