/*
 * Draws a SceneView with OpenGL ES in a fixed order: crowds, solid surfaces, decals, shadows,
 * lines and at last see-through surfaces, which must blend over all the rest. Surfaces share one
 * shader source, compiled per combination of features on first need; crowds have a program of
 * their own. Paint stores the view, the statistics and the clip matrix in members that the other
 * methods read, so those work only during a Paint. Colours are taken as premultiplied by alpha.
 */
#include "platform/render/scene_painter.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>
#include <glm/gtc/matrix_access.hpp>

#include "platform/render/generated_meshes.h"
#include "platform/render/gpu_crowd.h"
#include "platform/render/gpu_mesh.h"
#include "platform/render/shaders.h"
#include "platform/scene/engine.h"

namespace tevra::platform {
namespace {

// Each value is a bit number in the key of surface_programs_ and also an index into kFeatureNames,
// so the two lists must keep the same order.
enum Feature {
  kSkinned,
  kTextured,
  kCutout,
  kBlended,
  kLitVertices,
  kLitPixels,
  kBumped,
  kTintMask,
  kFeatureCount
};
constexpr const char* kFeatureNames[] = {"SKINNED",      "TEXTURED",   "CUTOUT", "BLENDED",
                                         "LIT_VERTICES", "LIT_PIXELS", "BUMPED", "TINT_MASK"};

// Above all paint on the ground.
constexpr int kShadowLayer = 8;

void Switch(GLenum capability, bool on) { on ? glEnable(capability) : glDisable(capability); }

// Sends three rows a bone, as the fourth row of such a matrix is always 0, 0, 0, 1. Bone 2 fills
// rows 6 to 8. More than kMostJoints bones throw.
void SetBones(ShaderProgram& program, const MeshRenderer& renderer) {
  std::array<Vec4, 3 * kMostJoints> rows;
  for (size_t bone = 0; bone < renderer.bones.size(); ++bone) {
    // The inverse bind takes a vertex into the joint's own space, and the joint's present matrix
    // takes it on into the world. Skinned surfaces therefore need no u_to_world.
    const Mat4 skin = renderer.bones[bone]->WorldMatrix() * renderer.inverse_binds->at(bone);
    for (int row = 0; row < 3; ++row) rows.at(3 * bone + row) = glm::row(skin, row);
  }
  program.Set("u_bones", rows);
}

void SetLight(ShaderProgram& program, const SceneView& view) {
  program.Set("u_eye", view.eye);
  program.Set("u_to_light", view.to_light);
  program.Set("u_light", view.light->color);
  program.Set("u_sky", view.light->sky);
  program.Set("u_ground", view.light->ground);
  program.Set("u_rim", view.light->rim);
}

// Sets each of these states afresh, so nothing lingers from the surface before. Over a background
// of 0.5, a premultiplied 0.2 with alpha 0.25 gives 0.2 + 0.5 * 0.75 = 0.575, or 0.7 when
// additive. Blended surfaces write no depth, or they would hide others drawn behind them later.
void SetSurfaceState(const Material& material, bool blended) {
  Switch(GL_BLEND, blended);
  glBlendFuncSeparate(GL_ONE, material.blend == Blend::Additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA, GL_ONE,
                      GL_ONE_MINUS_SRC_ALPHA);
  glDepthMask(!blended);
  Switch(GL_CULL_FACE, !material.double_sided);
  Switch(GL_POLYGON_OFFSET_FILL, material.layer > 0);
  const auto layer = static_cast<float>(material.layer);
  // A negative offset pulls the surface towards the viewer, so paint wins over the ground it lies
  // on. Layer 2 gets -0.2 and -16, and so lies above layer 1.
  glPolygonOffset(-0.1f * layer, -8 * layer);
}

}  // namespace

ScenePainter::ScenePainter()
    : crowd_program_(shaders::kCrowdVertex, shaders::kCrowdFragment),
      shadow_material_{.shader = Shader::Unlit,
                       .texture = Texture::FromPixels(ShadowSpot()),
                       .blend = Blend::Transparent,
                       .double_sided = true,
                       .layer = kShadowLayer} {}

void ScenePainter::Paint(const SceneView& view, DrawStats& stats) {
  view_ = &view;
  stats_ = &stats;
  // A target is drawn upside down, which puts its top row at v = 0 like any other picture's.
  to_clip_ = view.camera.target ? glm::scale(Mat4(1), {1, -1, 1}) * view.to_clip : view.to_clip;
  // The painter switches the depth test off when it finishes, so each Paint must turn it on again.
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);

  for (Crowd* crowd : Crowd::All()) {
    if (crowd->atlas && view.Shows(*crowd)) PaintCrowd(*crowd);
  }
  PaintItems(view.solid);
  PaintItems(view.decals);
  PaintLoose(ShadowMesh(view), shadow_material_);
  PaintLoose(LineMesh(view), {.shader = Shader::Unlit, .blend = Blend::Transparent, .double_sided = true});
  PaintItems(view.see_through);

  // Leaves these switched off for whatever is drawn after the scene.
  for (const GLenum capability : {GL_DEPTH_TEST, GL_CULL_FACE, GL_BLEND, GL_POLYGON_OFFSET_FILL})
    glDisable(capability);
  glBindVertexArray(0);
}

// The key is a set of Feature bits: a textured cut-out is 2 + 4 = 6 and compiles with TEXTURED and
// CUTOUT defined. References stay valid as more programs are added, because a std::map does not
// move its entries.
ShaderProgram& ScenePainter::Program(unsigned features) {
  if (const auto known = surface_programs_.find(features); known != surface_programs_.end())
    return known->second;
  std::string preamble;
  for (int feature = 0; feature < kFeatureCount; ++feature) {
    if (features >> feature & 1) preamble += fmt::format("#define {}\n", kFeatureNames[feature]);
  }
  // Comes after the defines, as a define affects only the source below it.
  preamble += shaders::kLighting;
  return surface_programs_.try_emplace(features, shaders::kSurfaceVertex, shaders::kSurfaceFragment, preamble)
      .first->second;
}

// Close surfaces are lit for each pixel, others for each vertex, and bumps show only on lit
// surfaces that are close. The program must be in use before its uniforms are set.
ShaderProgram& ScenePainter::Prepare(const Material& material, bool skinned, bool close) {
  const bool lit = material.shader == Shader::Lit;
  const bool blended = material.blend == Blend::Transparent || material.blend == Blend::Additive;
  const bool bumped = lit && close && material.bump_map;
  ShaderProgram& program = Program(skinned << kSkinned | (material.texture != nullptr) << kTextured |
                                   (material.blend == Blend::Cutout) << kCutout | blended << kBlended |
                                   lit << (close ? kLitPixels : kLitVertices) | bumped << kBumped |
                                   material.tint_mask << kTintMask);
  program.Use();
  program.Set("u_to_clip", to_clip_);
  program.Set("u_color", material.color);
  program.Set("u_uv", Vec4(material.uv_scale, material.uv_offset));
  if (lit) {
    SetLight(program, *view_);
    program.Set("u_gloss", material.gloss);
  }
  if (bumped) {
    program.Set("u_bumps", 1);
    glActiveTexture(GL_TEXTURE1);
    material.bump_map->Bind();
    // The other pictures are bound without choosing a unit, so unit 0 has to be the active one
    // again.
    glActiveTexture(GL_TEXTURE0);
  }
  if (material.texture) material.texture->Bind();
  SetSurfaceState(material, blended);
  return program;
}

// Drawing a target upside down reverses the winding of triangles, and so does a mirrored object;
// both together cancel out. Unmirrored on the screen or mirrored in a target gives
// counter-clockwise, the other two cases clockwise.
void ScenePainter::SetFrontFace(bool mirrored) const {
  glFrontFace(mirrored == (view_->camera.target != nullptr) ? GL_CCW : GL_CW);
}

// Keeps the order of the list, which SceneView has sorted.
void ScenePainter::PaintItems(const std::vector<SceneView::Item>& items) {
  for (const SceneView::Item& item : items) {
    const bool skinned = !item.renderer->bones.empty();
    // A cut-out without its picture would be a blank card.
    if (item.material->blend == Blend::Cutout && !item.material->texture) continue;
    ShaderProgram& program = Prepare(*item.material, skinned, item.close);
    const Object& object = item.renderer->object();
    if (skinned) {
      SetBones(program, *item.renderer);
    } else {
      program.Set("u_to_world", object.WorldMatrix());
    }
    // The product is negative for an odd number of negative axes: (-1, 1, 1) mirrors, while (-1,
    // -1, 1) is only a half turn.
    const Vec3 scale = object.WorldPose().scale;
    SetFrontFace(scale.x * scale.y * scale.z < 0);
    GpuMesh::Of(*item.mesh).Draw(item.first, item.count, *stats_);
  }
}

// For meshes made anew for this view, with vertices already in world space, hence the identity
// matrix. The GpuMesh is a temporary for this one draw. The front face is not set, so the material
// has to be double-sided, as both callers' are.
void ScenePainter::PaintLoose(const Mesh& mesh, const Material& material) {
  if (mesh.indices.empty()) return;
  Prepare(material, false, false).Set("u_to_world", Mat4(1));
  GpuMesh(mesh).Draw(0, mesh.indices.size(), *stats_);
}

void ScenePainter::PaintCrowd(Crowd& crowd) {
  // Laid out on the first draw and kept with the crowd; LayOut does not run again while gpu is
  // set.
  if (!crowd.gpu) crowd.gpu = std::make_shared<GpuCrowd>(LayOut(crowd));
  crowd_program_.Use();
  crowd_program_.Set("u_to_clip", to_clip_ * crowd.object().WorldMatrix());
  crowd_program_.Set("u_grid", Vec2(Crowd::kFrames, Crowd::kKinds));
  crowd_program_.Set("u_size", crowd.figure_size);
  crowd_program_.Set("u_frame", static_cast<float>(GameTime() * crowd.frames_per_second));
  crowd.atlas->Bind();
  SetSurfaceState({.double_sided = true}, false);

  // Neighbouring sectors in sight share a call.
  uint32_t first = 0, count = 0;
  // Joining works because neighbouring sectors lie one after the other in the buffer. Take sectors
  // of 100, 80 and 50 figures: all in sight make one call for 0 to 229; with the middle one hidden
  // there are two, 100 from 0 and 50 from 180.
  for (const CrowdLayout::Sector& sector : crowd.gpu->sectors) {
    if (view_->Touches(crowd.object().ToWorld(sector.centre), sector.radius)) {
      if (count == 0) first = sector.first;
      count += sector.count;
    } else if (count > 0) {
      // Setting the count back to 0 makes the next sector in sight begin a new stretch.
      crowd.gpu->Draw(first, std::exchange(count, 0), *stats_);
    }
  }
  // A stretch that reaches the last sector has not been drawn by the loop.
  if (count > 0) crowd.gpu->Draw(first, count, *stats_);
}

}  // namespace tevra::platform
