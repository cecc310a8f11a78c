/*
 * Gathers what a picture needs from the live components: the backdrop's look, one list of cubes
 * for all cameras, and a view per camera with its own particles. Cubes and particles pass through
 * TakeSheet, which drops those without a sheet. The cubes come before the cameras, because a
 * camera is left out when there is neither a cube nor a particle to show.
 */
#include "engine/world/world_picture.h"

#include "engine/core/object.h"
#include "engine/services/draw_list.h"
#include "engine/world/camera.h"
#include "engine/world/particle_system.h"
#include "engine/world/renderer.h"

namespace Engine {
namespace {

bool TakeSheet(DrawList& list, const std::shared_ptr<Material>& material) {
  if (!material || !material->Sheet) return false;
  // The first sheet found stays; later materials pass without replacing it.
  if (!list.Sheet) list.Sheet = material->Sheet;
  return true;
}

void DrawParticles(DrawList& list, DrawList::CameraView& view) {
  // Matrices are indexed by column first, so this is the second row: the camera's up axis in world
  // space.
  const Vec3 up(view.WorldToCamera[0][1], view.WorldToCamera[1][1], view.WorldToCamera[2][1]);
  for (const ParticleSystem* system : ParticleSystem::All()) {
    if (!TakeSheet(list, system->SharedMaterial)) continue;
    for (const ParticleSystem::Particle& p : system->Particles(up)) {
      view.Particles.push_back({p.Position, p.Size, p.Angle, p.Opacity, system->Frame()});
    }
  }
}

}  // namespace

void DrawWorld(DrawList& list) {
  list.GlowingBackdrop = !Backdrop::All().empty() && Backdrop::All().back()->Look == Backdrop::Style::Glow;

  for (const Renderer* renderer : Renderer::All()) {
    const Mat4 toWorld = renderer->Owner().LocalToWorld();
    // A zero first column means scaled to nothing along x. Testing it first keeps such a cube from
    // supplying the sheet.
    if (toWorld[0] == Vec4(0) || !TakeSheet(list, renderer->SharedMaterial)) continue;
    list.Cubes.push_back({toWorld, renderer->Frame, renderer->Highlighted, renderer->Fade});
  }
  for (const Camera* camera : Camera::All()) {
    DrawList::CameraView view{camera->PixelRect(), camera->WorldToCamera(), camera->Projection()};
    DrawParticles(list, view);
    if (!list.Cubes.empty() || !view.Particles.empty()) list.Cameras.push_back(std::move(view));
  }
}

}  // namespace Engine
