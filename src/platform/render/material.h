#pragma once

#include <string>

#include "platform/render/texture.h"

namespace tevra::platform {

enum class Shader { Lit, Unlit };

/// A shader whose name contains "Unlit" is unlit; any other is lit.
inline Shader FindShader(std::string_view name) {
  return name.find("Unlit") == name.npos ? Shader::Lit : Shader::Unlit;
}

enum class Blend { Opaque, Cutout, Transparent, Additive };

/// How a surface looks. A plain value: copy it and change the copy.
struct Material {
  std::string name;
  Shader shader = Shader::Lit;
  Color color;
  TexturePtr texture;
  /// A tangent-space normal map. Only close-ups show it.
  TexturePtr bump_map;
  Vec2 uv_offset{0, 0};
  Vec2 uv_scale{1, 1};
  /// 0 is matt, 1 is polished.
  float gloss = 0.1f;
  Blend blend = Blend::Opaque;
  /// The texture's opacity says where `color` applies: not at all where it is whole, fully where it is a
  /// half.
  bool tint_mask = false;
  bool double_sided = false;
  /// Surfaces that lie in one plane are drawn in rising order of this, each over the last.
  int layer = 0;

  bool operator==(const Material&) const = default;
};

}  // namespace tevra::platform
