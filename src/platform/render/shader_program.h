#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "platform/core/math.h"

namespace tevra::platform {

/// What a frame cost. Everything that draws adds to it.
struct DrawStats {
  int draw_calls = 0;
  int triangles = 0;

  void Count(size_t drawn_triangles) {
    ++draw_calls;
    triangles += static_cast<int>(drawn_triangles);
  }
};

/// A linked GLSL ES 3.00 program. The sources leave out the version and precision lines.
/// Uniforms are named by string literals, and set on the program in use.
class ShaderProgram {
 public:
  /// Throws FatalError when it does not compile.
  ShaderProgram(std::string_view vertex, std::string_view fragment, std::string_view defines = "");
  ShaderProgram(const ShaderProgram&) = delete;
  ~ShaderProgram();

  void Use() const;
  void Set(const char* name, int value);
  void Set(const char* name, float value);
  void Set(const char* name, Vec2 value);
  void Set(const char* name, Vec3 value);
  void Set(const char* name, Vec4 value);
  void Set(const char* name, Color value) { Set(name, Vec4(value.r, value.g, value.b, value.a)); }
  void Set(const char* name, const Mat4& value);
  void Set(const char* name, std::span<const Vec4> values);

 private:
  int Location(const char* name);

  unsigned program_;
  std::vector<std::pair<const char*, int>> locations_;
};

}  // namespace tevra::platform
