/*
 * Works out what a camera sees and sorts it into lists for the painter. The constructor does it
 * all: it derives the view planes, picks a light, gathers the renderers that are shown, finds how
 * many figures can afford their near mesh, then collects and sorts the items. Sizes are compared
 * as shares of the picture's height. Items point at renderers, meshes and materials without owning
 * them, so a view must not outlive a change to those.
 */
#include "platform/render/scene_view.h"

#include <algorithm>
#include <glm/gtc/matrix_access.hpp>

#include "platform/scene/engine.h"

namespace tevra::platform {
namespace {

constexpr float kFigureHeight = 2;
// No pose takes a limb farther than this from the hips.
constexpr float kFigureReach = 2;
// Triangles that one picture may spend on near meshes.
constexpr size_t kDetailTriangles = 36000;
// A figure taller than a fifth of the picture counts as close, and may be lit for each pixel.
constexpr float kCloseShare = 0.2f;

float LargestScale(const Object& object) {
  const Vec3 scale = glm::abs(object.WorldPose().scale);
  return std::max({scale.x, scale.y, scale.z});
}

// A skeleton's first joint stays on the ground; the second is the hips.
const Object& Anchor(const MeshRenderer& renderer) {
  return renderer.bones.size() < 2 ? renderer.object() : *renderer.bones[1];
}

// Takes b as a copy to give it the other's name, so that materials differing in name alone compare
// equal.
bool LookAlike(const Material& a, Material b) {
  b.name = a.name;
  return a == b;
}

const Light& DefaultLight() {
  static const Light light;
  return light;
}

}  // namespace

SceneView::SceneView(const Camera& seeing)
    : camera(seeing),
      eye(camera.object().Position()),
      projection(camera.Projection()),
      to_clip(projection * camera.View()),
      light(&DefaultLight()),
      to_light(Normalized({-0.35f, 0.8f, -0.45f})),
      // A picture with fewer rows than the screen shows a figure in fewer pixels than the screen would.
      pixel_scale_(std::min(camera.PictureSize().y / ScreenSize().y, 1.0f)) {
  // Inside the view, x, y and z each lie between -w and w. Row 3 plus or minus one of the others
  // gives a plane that is positive inside: i = 0 is w + x, i = 1 is w - x, and so on in pairs.
  for (int i = 0; i < 6; ++i) {
    const Vec4 plane = glm::row(to_clip, 3) + glm::row(to_clip, i / 2) * (i % 2 ? -1.0f : 1.0f);
    planes_[i] = plane / Length(plane);
  }
  // The first light that the camera shows is used; without one, the default light and direction
  // stay.
  const auto lamp =
      std::ranges::find_if(Light::All(), [this](const Light* candidate) { return Shows(*candidate); });
  if (lamp != Light::All().end()) {
    light = *lamp;
    to_light = -light->object().Forward();
  }
  std::vector<const MeshRenderer*> shown;
  for (const MeshRenderer* renderer : MeshRenderer::All()) {
    if (renderer->mesh && Shows(*renderer)) shown.push_back(renderer);
  }
  // Needs the whole list, so it must come before the first Collect.
  const float crowded_share = CrowdedShare(shown);
  for (const MeshRenderer* renderer : shown) Collect(*renderer, crowded_share);
  // Solid surfaces go from near to far, so the depth test spares hidden pixels; see-through ones
  // go from far to near, as blending needs. Decals follow their layer, and equal layers keep the
  // order in which they were collected.
  std::ranges::stable_sort(solid, {}, &Item::distance);
  std::ranges::stable_sort(decals, {}, [](const Item& item) { return item.material->layer; });
  std::ranges::stable_sort(see_through, std::greater(), &Item::distance);
}

// Only the component's own object is tested against the camera's layers, but a doomed object
// anywhere above it hides it as well.
bool SceneView::Shows(const Component& component) const {
  if (!(camera.layers >> component.object().layer & 1)) return false;
  for (Ref<Object> object = component.object(); object; object = object->Parent()) {
    if (object->IsDoomed()) return false;
  }
  return true;
}

// Tests the planes one by one, so a sphere past a corner of the view may pass although nothing of
// it shows.
bool SceneView::Touches(Vec3 centre, float radius) const {
  return std::ranges::all_of(planes_,
                             [&](Vec4 plane) { return glm::dot(plane, Vec4(centre, 1)) >= -radius; });
}

// Gives the part of the picture's height that a size takes up at that point. With projection[1][1]
// = 2, a size of 2 at depth 10 gives 2 * 2 / 20 = 0.2. The lower limit keeps a point at or behind
// the eye from dividing by zero or turning the share negative.
float SceneView::Share(float size, Vec3 point) const {
  const float depth = glm::dot(glm::row(to_clip, 3), Vec4(point, 1));
  return size * projection[1][1] / (2 * std::max(depth, 0.01f));
}

float SceneView::FigureShare(const MeshRenderer& renderer) const {
  return pixel_scale_ * Share(kFigureHeight * LargestScale(Anchor(renderer)), Anchor(renderer).Position());
}

// Spends the triangles on the largest figures first, and returns the share of the first that no
// longer fits. With 15000 triangles each and shares of 0.5, 0.3 and 0.1, the sum reaches 45000 at
// the third, so 0.1 is returned and that figure takes its far mesh. 0 means that all fit.
float SceneView::CrowdedShare(const std::vector<const MeshRenderer*>& renderers) const {
  std::vector<std::pair<float, size_t>> wishes;
  for (const MeshRenderer* renderer : renderers) {
    if (!renderer->far_mesh || !Touches(Anchor(*renderer).Position(), kFigureReach)) continue;
    wishes.emplace_back(FigureShare(*renderer), renderer->mesh->indices.size() / 3);
  }
  std::ranges::sort(wishes, std::greater());
  size_t spent = 0;
  for (const auto& [share, triangles] : wishes) {
    if ((spent += triangles) > kDetailTriangles) return share;
  }
  return 0;
}

void SceneView::Collect(const MeshRenderer& renderer, float crowded_share) {
  const bool skinned = !renderer.bones.empty();
  const Object& anchor = Anchor(renderer);
  const float scale = LargestScale(anchor);
  const float share = FigureShare(renderer);
  // A far_below of 0 rules out both tests, so such a renderer keeps its near mesh whatever the
  // budget. When a renderer counts as far but has no far mesh, nothing of it is drawn.
  const bool far = share < renderer.far_below || (renderer.far_below > 0 && share <= crowded_share);
  const Mesh* mesh = far ? renderer.far_mesh.get() : renderer.mesh.get();
  if (!mesh) return;

  for (const Mesh::Run& run : mesh->runs) {
    if (run.slot >= std::ssize(renderer.materials)) continue;
    const Material& material = renderer.materials[run.slot];
    // A screen cannot show the picture that is being drawn.
    if (camera.target && material.texture == camera.target) continue;
    // Bones move a skinned mesh away from where it was modelled, so its bounds are taken round the
    // hips.
    const Vec3 centre = skinned ? anchor.Position() : anchor.ToWorld(run.centre);
    const float radius = scale * (skinned ? kFigureReach : run.radius);
    if (!Touches(centre, radius)) continue;

    const bool blended = material.blend == Blend::Transparent || material.blend == Blend::Additive;
    // A layer above 0 comes first: blended paint goes with the decals, not with the see-through
    // surfaces.
    std::vector<Item>& items = material.layer > 0 ? decals : blended ? see_through : solid;
    Item* last = items.empty() ? nullptr : &items.back();
    // Runs that touch in the index buffer and look alike become one draw: 300 indices from 0 and
    // 60 from 300 make 360 from 0. The item keeps the distance of its first run.
    if (last && last->renderer == &renderer && last->first + last->count == run.first &&
        LookAlike(*last->material, material)) {
      last->count += run.count;
      continue;
    }
    // Adding the radius puts a surrounding, such as the sky, behind what stands inside it.
    const bool close = !far && share > kCloseShare && (skinned || material.gloss > 0.2f);
    items.push_back(
        {&renderer, mesh, &material, run.first, run.count, Distance(eye, centre) + radius, close});
  }
}

}  // namespace tevra::platform
