// The GLSL of the 3D scene. Colours leave the shaders multiplied by their opacity.
#pragma once

namespace tevra::platform::shaders {

// Has to stand ahead of a surface shader that is lit, which calls Illuminate and reads u_eye
// without declaring them. Both directions and the normal must have length 1, or the dot products
// leave -1..1. A side facing the light gets lit = 1, one edge-on to it at least 0.15, and one
// turned from the light but straight to the eye 0.5. A normal pointing up takes all its ambient
// colour from u_sky, one pointing down from u_ground. The highlight's exponent runs from 8 at
// u_gloss 0 to 78 at 1, so gloss narrows it as well as brightening it.
inline constexpr const char* kLighting = R"(
uniform vec3 u_eye, u_to_light;
uniform vec4 u_light, u_sky, u_ground, u_rim;
uniform float u_gloss;

// `diffuse` multiplies the surface's colour and `shine` is added to it.
void Illuminate(vec3 normal, vec3 to_eye, out vec3 diffuse, out vec3 shine) {
  float facing = dot(normal, u_to_light);
  // Floodlights stand all around, so the side that is turned to the eye is never left in the dark.
  float lit = max(facing * 0.85 + 0.15, 0.5 * max(dot(normal, to_eye), 0.0));
  diffuse = mix(u_ground.rgb, u_sky.rgb, normal.y * 0.5 + 0.5) + u_light.rgb * lit;
  float highlight = pow(max(dot(normal, normalize(u_to_light + to_eye)), 0.0), 8.0 + 70.0 * u_gloss * u_gloss);
  float edge = 1.0 - abs(dot(normal, to_eye));
  shine = u_light.rgb * highlight * u_gloss + u_rim.rgb * edge * edge * edge * (normal.y * 0.4 + 0.6);
}
)";

// Each bone takes three vec4 rows of u_bones, so joint 5 reads rows 15 to 17 and the 96 rows hold
// 32 bones, 0 to 31. The rows sit in the columns of a mat3x4, which is why the vector is
// multiplied from the left; w = 1 lets a position take the translation and w = 0 keeps it off a
// normal. Skinned vertices skip u_to_world, so the bones must lead to world space themselves. With
// LIT_VERTICES the shine travels apart from v_color, so that the texture does not tint it.
inline constexpr const char* kSurfaceVertex = R"(
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec2 a_uv;
layout(location = 3) in vec4 a_color;
layout(location = 4) in vec4 a_joints;
layout(location = 5) in vec4 a_weights;
uniform mat4 u_to_clip, u_to_world;
uniform vec4 u_color, u_uv;
out vec2 v_uv;
out vec4 v_color;
#if defined(LIT_PIXELS)
out vec3 v_normal, v_world;
#elif defined(LIT_VERTICES)
out vec3 v_shine;
#endif

#ifdef SKINNED
uniform vec4 u_bones[96];
vec4 Row(ivec4 at) {
  return u_bones[at.x] * a_weights.x + u_bones[at.y] * a_weights.y + u_bones[at.z] * a_weights.z +
         u_bones[at.w] * a_weights.w;
}
#endif

void main() {
#ifdef SKINNED
  ivec4 at = ivec4(a_joints) * 3;
  mat3x4 rows = mat3x4(Row(at), Row(at + 1), Row(at + 2));
  vec3 world = vec4(a_position, 1.0) * rows;
  vec3 normal = vec4(a_normal, 0.0) * rows;
#else
  vec3 world = (u_to_world * vec4(a_position, 1.0)).xyz;
  vec3 normal = mat3(u_to_world) * a_normal;
#endif
  gl_Position = u_to_clip * vec4(world, 1.0);
  v_uv = a_uv * u_uv.xy + u_uv.zw;
#ifdef TINT_MASK
  v_color = a_color;
#else
  v_color = a_color * u_color;
#endif
#if defined(LIT_PIXELS)
  v_normal = normal;
  v_world = world;
#elif defined(LIT_VERTICES)
  vec3 diffuse;
  Illuminate(normalize(normal), normalize(u_eye - world), diffuse, v_shine);
  v_color.rgb *= diffuse;
#endif
}
)";

// Must be built with the vertex shader's defines, or the inputs do not match. Texture uploads
// colours multiplied by opacity, so CUTOUT and TINT_MASK divide by alpha to get them back. Under
// TINT_MASK alpha is no opacity but a mask: 0.5 takes u_color fully, 0.75 half, 1 not at all. It
// needs TEXTURED and no CUTOUT, since the vertex shader has left u_color out. BUMPED needs
// LIT_PIXELS for v_world, and its 1e-30 avoids a division by zero where the uv does not change
// across the surface.
inline constexpr const char* kSurfaceFragment = R"(
uniform sampler2D u_texture, u_bumps;
uniform vec4 u_color;
in vec2 v_uv;
in vec4 v_color;
#if defined(LIT_PIXELS)
in vec3 v_normal, v_world;
#elif defined(LIT_VERTICES)
in vec3 v_shine;
#endif
out vec4 o_color;

#ifdef BUMPED
// The meshes carry no tangents, so they are worked out from how the picture lies on the surface.
vec3 Bumped(vec3 normal) {
  vec3 across = cross(dFdy(v_world), normal), along = cross(normal, dFdx(v_world));
  vec3 u = across * dFdx(v_uv.x) + along * dFdy(v_uv.x), v = across * dFdx(v_uv.y) + along * dFdy(v_uv.y);
  vec3 bump = texture(u_bumps, v_uv).xyz * 2.0 - 1.0;
  return normalize((u * bump.x + v * bump.y) * inversesqrt(max(max(dot(u, u), dot(v, v)), 1e-30)) + normal * bump.z);
}
#endif

void main() {
  vec4 color = v_color;
#ifdef TEXTURED
  vec4 texel = texture(u_texture, v_uv);
#ifdef CUTOUT
  if (texel.a < 0.5) discard;
  texel /= texel.a;
#elif defined(TINT_MASK)
  texel = vec4(texel.rgb / texel.a * mix(u_color.rgb, vec3(1.0), texel.a * 2.0 - 1.0), 1.0);
#endif
  color *= texel;
#endif
#if defined(LIT_PIXELS)
  vec3 normal = normalize(v_normal), diffuse, shine;
#ifdef BUMPED
  normal = Bumped(normal);
#endif
  Illuminate(normal, normalize(u_eye - v_world), diffuse, shine);
  color.rgb = color.rgb * diffuse + shine * color.a;
#elif defined(LIT_VERTICES)
  color.rgb += v_shine * color.a;
#endif
#ifdef BLENDED
  o_color = vec4(color.rgb * v_color.a, color.a);
#else
  o_color = vec4(color.rgb, 1.0);
#endif
}
)";

// One quad, drawn once for each spectator: a corner is -1 or 1 along each axis, and the rest is his.
inline constexpr const char* kCrowdVertex = R"(
layout(location = 0) in vec2 a_corner;
layout(location = 1) in vec3 a_position;
layout(location = 2) in vec3 a_across;
layout(location = 3) in vec3 a_dye;
layout(location = 4) in vec3 a_light;
layout(location = 5) in vec3 a_cheer;
uniform mat4 u_to_clip;
uniform vec2 u_grid, u_size;
uniform float u_frame;
out vec2 v_uv;
flat out vec3 v_dye, v_light;

void main() {
  float frame = floor(mod(u_frame * a_cheer.y + a_cheer.z, u_grid.x));
  v_uv = (vec2(frame, a_cheer.x) + vec2(1.0 + a_corner.x, 1.0 - a_corner.y) * 0.5) / u_grid;
  v_dye = a_dye;
  v_light = a_light;
  vec3 up = vec3(0.0, u_size.y * 0.5, 0.0);
  vec3 world = a_position + up + (a_across * (u_size.x * 0.5) * a_corner.x + up * a_corner.y);
  gl_Position = u_to_clip * vec4(world, 1.0);
}
)";

// The green that a texel has beyond its red and blue is clothing, and takes the dye.
inline constexpr const char* kCrowdFragment = R"(
uniform sampler2D u_texture;
in vec2 v_uv;
flat in vec3 v_dye, v_light;
out vec4 o_color;

void main() {
  vec4 figure = texture(u_texture, v_uv);
  if (figure.a < 0.4) discard;
  float clothing = max(figure.g - 0.5 * (figure.r + figure.b), 0.0);
  o_color = vec4((figure.rgb + clothing * (v_dye - vec3(0.0, 1.0, 0.0))) * v_light / figure.a, 1.0);
}
)";

}  // namespace tevra::platform::shaders
