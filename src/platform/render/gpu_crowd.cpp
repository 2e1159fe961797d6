/*
 * Draws a crowd as instances of one quad, with the spectators sorted so that whole sectors can be
 * skipped. LayOut turns the figures into one array in which each sector is a contiguous run with a
 * bounding sphere. GpuCrowd uploads that array once, and Draw then shows any run of it. Both
 * GpuCrowd's lifetime and its drawing need the OpenGL context.
 */
#include "platform/render/gpu_crowd.h"

#include <GLES3/gl3.h>
#include <array>
#include <cstddef>

#include "platform/core/random.h"

namespace tevra::platform {
namespace {

// Each sector spans 10 degrees around the crowd's origin.
constexpr int kSectors = 36;
// The shared quad, as two triangles fanned out from its first corner.
constexpr std::array<Vec2, 4> kCorners = {{{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}};
// The order sets the shader's attribute locations: position is 1, across 2, and so on to cheer at
// 5. Draw reads each as three floats, so a new field here must be a Vec3.
constexpr size_t kFields[] = {offsetof(Spectator, position), offsetof(Spectator, across),
                              offsetof(Spectator, tint), offsetof(Spectator, light),
                              offsetof(Spectator, cheer)};
constexpr GLuint kCornerLocation = 0;

Vec3 Rgb(Color color) { return {color.r, color.g, color.b}; }

// A yaw of 95 falls in sector 9. The remainder brings a yaw of exactly 360 back to sector 0; the
// yaw must not be negative, as the result is an array index.
int SectorOf(Vec3 position) { return static_cast<int>(YawOf(position) * kSectors / 360) % kSectors; }

// Boxes the corners of the pictures, then takes the sphere through the box's corners. The list
// must not be empty, or the box stays infinite.
CrowdLayout::Sector Around(const std::vector<Spectator>& spectators, Vec2 figure_size, uint32_t first) {
  Vec3 low(INFINITY), high(-INFINITY);
  for (const Spectator& spectator : spectators) {
    for (const Vec2& corner : kCorners) {
      // The position is the middle of the bottom edge, so the height factor 1 + corner.y runs from
      // 0 to 2 while the width goes half to either side.
      const Vec3 point = spectator.position + spectator.across * (figure_size.x / 2 * corner.x) +
                         kUp * (figure_size.y / 2 * (1 + corner.y));
      low = glm::min(low, point);
      high = glm::max(high, point);
    }
  }
  return {first, static_cast<uint32_t>(spectators.size()), (low + high) / 2.0f, Distance(low, high) / 2};
}

const void* Offset(size_t bytes) { return reinterpret_cast<const void*>(bytes); }

}  // namespace

CrowdLayout LayOut(const Crowd& crowd) {
  // The low rows stand in front. Drawn first, they spare the shading of what they hide.
  std::vector<Crowd::Figure> figures = crowd.figures;
  // Stable, so that figures of equal height keep their order, and with it their sector places and
  // starting frames. Filling the sectors in this order keeps each one sorted too.
  std::ranges::stable_sort(figures, {}, [](const Crowd::Figure& figure) { return figure.position.y; });
  std::array<std::vector<Spectator>, kSectors> sectors;
  Random phases;
  for (const Crowd::Figure& figure : figures) {
    // For a figure that faces +z this is -x, which is to the right for someone looking at him.
    const Vec3 across = Normalized(glm::cross(figure.facing, kUp)) * (figure.mirrored ? -1.0f : 1.0f);
    // An out-of-range `which` is pulled into 1 to 7 and gives atlas rows 0 to 6.
    const Vec3 cheer(std::clamp(figure.which, 1, Crowd::kKinds) - 1, figure.speed,
                     phases.Float(0, Crowd::kFrames));
    sectors[SectorOf(figure.position)].push_back(
        {figure.position, across, Rgb(figure.tint), Rgb(figure.light), cheer});
  }
  CrowdLayout layout;
  for (const std::vector<Spectator>& sector : sectors) {
    if (sector.empty()) continue;
    // The sector's `first` is the number of spectators so far, so it must be taken before they are
    // inserted. Neighbouring sectors lie end to end, and one Draw can cover several.
    layout.sectors.push_back(
        Around(sector, crowd.figure_size, static_cast<uint32_t>(layout.spectators.size())));
    layout.spectators.insert(layout.spectators.end(), sector.begin(), sector.end());
  }
  return layout;
}

GpuCrowd::GpuCrowd(const CrowdLayout& layout) : sectors(layout.sectors) {
  glGenVertexArrays(1, &layout_);
  glGenBuffers(2, buffers_);
  glBindVertexArray(layout_);
  glBindBuffer(GL_ARRAY_BUFFER, buffers_[0]);
  glBufferData(GL_ARRAY_BUFFER, sizeof(kCorners), kCorners.data(), GL_STATIC_DRAW);
  glEnableVertexAttribArray(kCornerLocation);
  glVertexAttribPointer(kCornerLocation, 2, GL_FLOAT, GL_FALSE, sizeof(Vec2), nullptr);
  glBindBuffer(GL_ARRAY_BUFFER, buffers_[1]);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(layout.spectators.size() * sizeof(Spectator)),
               layout.spectators.data(), GL_STATIC_DRAW);
  for (GLuint location = 1; location <= std::size(kFields); ++location) {
    glEnableVertexAttribArray(location);
    // Steps to the next spectator once per instance. Location 0 keeps the default of 0 and steps
    // per corner. The pointers are left to Draw.
    glVertexAttribDivisor(location, 1);
  }
}

GpuCrowd::~GpuCrowd() {
  glDeleteVertexArrays(1, &layout_);
  glDeleteBuffers(2, buffers_);
}

void GpuCrowd::Draw(uint32_t first, uint32_t count, DrawStats& stats) const {
  glBindVertexArray(layout_);
  // An attribute pointer takes the buffer bound at that moment, and binding the vertex array does
  // not restore that binding.
  glBindBuffer(GL_ARRAY_BUFFER, buffers_[1]);
  // OpenGL ES 3.0 cannot start from a later instance, so the fields are pointed at the first one drawn.
  for (GLuint location = 1; const size_t field : kFields) {
    glVertexAttribPointer(location++, 3, GL_FLOAT, GL_FALSE, sizeof(Spectator),
                          Offset(first * sizeof(Spectator) + field));
  }
  glDrawArraysInstanced(GL_TRIANGLE_FAN, 0, kCorners.size(), static_cast<GLsizei>(count));
  // Two triangles for each spectator's quad.
  stats.Count(2 * count);
}

}  // namespace tevra::platform
