/*
 * Turns a camera's pose and lens settings into view and projection matrices, and carries points
 * between world and screen. ScreenToRay runs the two matrices backwards and WorldToScreen runs
 * them forwards. No matrix is kept, so a changed field counts from the next call.
 */
#include "platform/render/camera.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "platform/scene/engine.h"

namespace tevra::platform {
namespace {

// Shifts after projection, where the translation is multiplied by w, so the division by w leaves
// the same shift at each depth. The picture is 2 units wide there: a shift of 0.25 moves it by
// 0.5, a quarter of its width.
Mat4 Shifted(const Mat4& projection, Vec2 shift) {
  return glm::translate(Mat4(1), Vec3(-2.0f * shift, 0)) * projection;
}

}  // namespace

Ref<Camera> Camera::Main() {
  Camera* best = nullptr;
  for (Camera* camera : All()) {
    if (camera->target || camera->object().IsDoomed()) continue;
    // The >= lets a later camera win a tie.
    if (!best || camera->priority >= best->priority) best = camera;
  }
  return best;
}

Vec2 Camera::PictureSize() const { return target ? Vec2(target->Size()) : ScreenSize(); }

float Camera::Aspect() const { return PictureSize().x / PictureSize().y; }

float Camera::VerticalAngle() const {
  constexpr float kNarrowest = 0.5f, kWidest = 170;
  // The sensor's height follows from the picture's shape: 36 wide at 16:9 is 20.25 high, which at
  // a focal length of 50 gives about 22.9 degrees.
  const float angle =
      physical ? glm::degrees(2 * std::atan2(sensor_width / Aspect() / 2, focal_length)) : field_of_view;
  return glm::clamp(angle, kNarrowest, kWidest);
}

Mat4 Camera::View() const {
  return glm::translate(glm::mat4_cast(glm::conjugate(object().Rotation())), -object().Position());
}

Mat4 Camera::Projection() const {
  if (custom_projection) return *custom_projection;
  return orthographic ? OrthographicProjection() : PerspectiveProjection();
}

Mat4 Camera::PerspectiveProjection() const {
  return Shifted(glm::perspectiveLH_NO(glm::radians(VerticalAngle()), Aspect(), near_clip, far_clip),
                 lens_shift);
}

Mat4 Camera::OrthographicProjection() const {
  const Vec2 half{orthographic_size * Aspect(), orthographic_size};
  return Shifted(glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, near_clip, far_clip), lens_shift);
}

Ray Camera::ScreenToRay(Vec2 pixel) const {
  // Inverted in doubles, since a far plane thousands of times beyond the near one costs floats
  // much of their precision.
  const glm::dmat4 to_world = glm::inverse(glm::dmat4(Projection()) * glm::dmat4(View()));
  const auto at_depth = [&](double depth) {
    const glm::dvec4 point = to_world * glm::dvec4(2.0f * pixel / PictureSize() - 1.0f, depth, 1);
    return Vec3(point / point.w);
  };
  return {at_depth(-1), Normalized(at_depth(1) - at_depth(-1))};
}

std::optional<Vec2> Camera::WorldToScreen(Vec3 point) const {
  const Vec4 seen = View() * Vec4(point, 1);
  // The view space is left-handed, so what lies ahead has a positive z. This also keeps a
  // perspective w of 0 out of the division below.
  if (seen.z <= 0) return std::nullopt;
  const Vec4 clip = Projection() * seen;
  return (Vec2(clip) / clip.w + 1.0f) / 2.0f * PictureSize();
}

}  // namespace tevra::platform
