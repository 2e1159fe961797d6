#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/math.h"
#include "platform/scene/resources.h"

namespace tevra::platform {

/// RGBA bytes, top row first, with opacity not multiplied in.
struct Pixels {
  glm::ivec2 size{0, 0};
  std::vector<uint8_t> rgba;
};

/// Throws when the bytes are no PNG, JPEG or WebP picture.
Pixels DecodePicture(std::string_view bytes);
/// Throws when the file cannot be written.
void WritePng(const Pixels& pixels, const std::filesystem::path& file);

/// A picture. A file is decoded only when its size is asked for or it is first drawn, so a run without a
/// screen pays nothing for it. On the GPU v = 0 is the top row, and colours are multiplied by their opacity.
class Texture {
 public:
  /// `FindResource<Texture>("UI/Logo")`.
  static std::shared_ptr<Texture> Decode(ResourceStore& store, const std::string& name);
  /// A picture that nobody shows any more gives its memory back. Finding it again reads its file anew.
  static constexpr bool kKeptWhileHeld = true;
  static std::shared_ptr<Texture> FromFileBytes(std::string bytes);
  static std::shared_ptr<Texture> FromPixels(Pixels pixels);
  /// What a camera draws into.
  static std::shared_ptr<Texture> RenderTarget(glm::ivec2 size);
  ~Texture();

  /// The resource name, if it has one.
  std::string name;
  /// Tiles when drawn beyond 0..1. Set before it is first drawn.
  bool repeat = false;
  /// Turn off for a picture that changes every frame, or is never drawn smaller than it is.
  bool mipmaps = true;
  /// Turn off to halve the cost of sampling, where the step from one mip level to the next would not show.
  bool blend_mipmaps = true;

  glm::ivec2 Size();
  /// Replaces the picture, as a video does with each frame.
  void SetPixels(Pixels pixels);
  /// Gives a render target another size. Its picture is lost.
  void Resize(glm::ivec2 size);

  /// For the platform's drawing code: binds to the active texture unit, uploading first if need be.
  void Bind();
  /// For the platform's drawing code: directs drawing into this render target, and gives its framebuffer.
  unsigned BindAsTarget();

  /// For the interface's drawing code: binds as Bind does. A packaged picture that is drawn this way gives
  /// its GPU copy back once it has gone undrawn for a while, and is read again when it is next drawn, so that
  /// what still holds it, such as a hidden screen or the next scene, no longer keeps its pixels for ever.
  /// Pictures on models stay, so that turning the camera never waits for one to be read.
  void BindAsPicture();
  /// For the platform's drawing code, once a frame: lets the pictures go that have gone undrawn.
  static void FrameDrawn();
  /// The bytes of all pictures on the GPU, as uploaded.
  static int64_t UploadedBytes();

 private:
  Texture() = default;
  void DecodeNow();
  void Upload();
  void LetGoOfUpload();

  std::string file_bytes_;
  Pixels pixels_;
  bool uploaded_ = false;
  /// A packaged picture can be read again once its GPU copy has gone.
  bool rereadable_ = false;
  int64_t uploaded_bytes_ = 0;
  int64_t last_drawn_ = 0;
  unsigned texture_ = 0;
  unsigned framebuffer_ = 0;
  unsigned depth_ = 0;
};

using TexturePtr = std::shared_ptr<Texture>;

/// Null for an empty or unknown name.
inline TexturePtr FindTexture(const std::string& name) {
  return name.empty() ? nullptr : FindResource<Texture>(name);
}

}  // namespace tevra::platform
