#include "platform/render/texture.h"

#include <GLES3/gl3.h>
// After the core header, which it builds on.
#include <GLES2/gl2ext.h>
#include <SDL_image.h>
#include <set>
#include <utility>

#include "platform/core/log.h"

namespace tevra::platform {
namespace {

constexpr int64_t kMostPixels = 4096 * 4096;
constexpr int kBytesPerPixel = 4;
/// Long enough for a picture that is drawn now and then, such as one on a screen that slides past, to stay.
constexpr int64_t kFramesBeforeLettingGo = 30;

int64_t frames_drawn = 0;
int64_t uploaded_bytes = 0;
std::optional<std::string> ReadPicture(ResourceStore& store, const std::string& name) {
  return store.Read(name, {".png", ".webp", ".jpg"});
}

/// Packaged pictures of the interface with a GPU copy, which they give back when they go undrawn.
std::set<Texture*>& Rereadable() {
  static std::set<Texture*> textures;
  return textures;
}

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

Surface Checked(SDL_Surface* surface) {
  if (!surface) throw std::runtime_error(SDL_GetError());
  return {surface, SDL_FreeSurface};
}

bool LooksLikePicture(std::string_view bytes) {
  return bytes.starts_with("\x89PNG") || bytes.starts_with("\xff\xd8") || bytes.starts_with("RIFF");
}

// Filtering blends neighbours, so without this the colour of clear pixels would bleed into edges.
void MultiplyByOpacity(std::vector<uint8_t>& rgba) {
  for (size_t i = 0; i + 3 < rgba.size(); i += kBytesPerPixel) {
    const unsigned opacity = rgba[i + 3];
    if (opacity == 255) continue;
    for (size_t channel = i; channel < i + 3; ++channel)
      rgba[channel] = (rgba[channel] * opacity + 127) / 255;
  }
}

// Keeps ground that is seen at a slant sharp. A software renderer offers this too, but at many times the
// cost.
bool CanFilterSlantedSurfaces() {
  const auto says = [](GLenum about, std::string_view word) {
    return std::string_view(reinterpret_cast<const char*>(glGetString(about))).find(word) !=
           std::string_view::npos;
  };
  static const bool can = says(GL_EXTENSIONS, "texture_filter_anisotropic") && !says(GL_RENDERER, "pipe");
  return can;
}

}  // namespace

Pixels DecodePicture(std::string_view bytes) {
  if (!LooksLikePicture(bytes)) throw std::runtime_error("not a picture");
  const Surface loaded =
      Checked(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1));
  if (int64_t{loaded->w} * loaded->h > kMostPixels) throw std::runtime_error("the picture is too large");
  const int row_bytes = loaded->w * kBytesPerPixel;
  Pixels pixels{{loaded->w, loaded->h}, std::vector<uint8_t>(static_cast<size_t>(row_bytes) * loaded->h)};
  // Straight into place, so that a big picture is not held three times over while it is decoded. A palette
  // or a transparent colour needs the converted surface instead.
  const uint32_t format = loaded->format->format;
  if (!SDL_ISPIXELFORMAT_INDEXED(format) && !SDL_HasColorKey(loaded.get()) &&
      SDL_ConvertPixels(loaded->w, loaded->h, format, loaded->pixels, loaded->pitch, SDL_PIXELFORMAT_RGBA32,
                        pixels.rgba.data(), row_bytes) == 0) {
    return pixels;
  }
  const Surface rgba = Checked(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
  for (int row = 0; row < rgba->h; ++row) {
    const auto* first = static_cast<const uint8_t*>(rgba->pixels) + static_cast<ptrdiff_t>(row) * rgba->pitch;
    std::copy_n(first, row_bytes, pixels.rgba.begin() + static_cast<ptrdiff_t>(row) * row_bytes);
  }
  return pixels;
}

void WritePng(const Pixels& pixels, const std::filesystem::path& file) {
  const Surface surface = Checked(SDL_CreateRGBSurfaceWithFormatFrom(
      const_cast<uint8_t*>(pixels.rgba.data()), pixels.size.x, pixels.size.y, 32,
      pixels.size.x * kBytesPerPixel, SDL_PIXELFORMAT_RGBA32));
  if (IMG_SavePNG(surface.get(), file.c_str()) != 0) throw std::runtime_error(SDL_GetError());
}

std::shared_ptr<Texture> Texture::Decode(ResourceStore& store, const std::string& name) {
  std::optional<std::string> bytes = ReadPicture(store, name);
  if (!bytes) return nullptr;
  TexturePtr texture = FromFileBytes(std::move(*bytes));
  texture->name = name;
  // A downloaded bundle may be gone by the time the picture is wanted again.
  texture->rereadable_ = dynamic_cast<Resources*>(&store) != nullptr;
  return texture;
}

std::shared_ptr<Texture> Texture::FromFileBytes(std::string bytes) {
  if (!LooksLikePicture(bytes)) throw std::runtime_error("not a picture");
  TexturePtr texture(new Texture);
  texture->file_bytes_ = std::move(bytes);
  return texture;
}

std::shared_ptr<Texture> Texture::FromPixels(Pixels pixels) {
  TexturePtr texture(new Texture);
  texture->SetPixels(std::move(pixels));
  return texture;
}

std::shared_ptr<Texture> Texture::RenderTarget(glm::ivec2 size) {
  TexturePtr texture = FromPixels({size, {}});
  texture->mipmaps = false;
  return texture;
}

Texture::~Texture() {
  Rereadable().erase(this);
  uploaded_bytes -= uploaded_bytes_;
  if (texture_) glDeleteTextures(1, &texture_);
  if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
  if (depth_) glDeleteRenderbuffers(1, &depth_);
}

glm::ivec2 Texture::Size() {
  DecodeNow();
  return pixels_.size;
}

void Texture::SetPixels(Pixels pixels) {
  // The file no longer holds what it shows.
  rereadable_ = false;
  Rereadable().erase(this);
  file_bytes_.clear();
  pixels_ = std::move(pixels);
  uploaded_ = false;
}

void Texture::Resize(glm::ivec2 size) {
  if (size != pixels_.size) SetPixels({size, {}});
}

void Texture::DecodeNow() {
  if (file_bytes_.empty()) return;
  try {
    pixels_ = DecodePicture(std::exchange(file_bytes_, {}));
  } catch (const std::runtime_error& error) {
    LogError("The picture {} is damaged and is drawn grey: {}", name, error.what());
    pixels_ = {{1, 1}, {128, 128, 128, 255}};
  }
}

void Texture::Upload() {
  if (rereadable_ && file_bytes_.empty() && pixels_.rgba.empty()) {
    if (std::optional<std::string> bytes = ReadPicture(Service<Resources>(), name)) file_bytes_ = *bytes;
  }
  DecodeNow();
  std::vector<uint8_t> rgba = std::exchange(pixels_.rgba, {});
  rgba.resize(static_cast<size_t>(pixels_.size.x) * pixels_.size.y * kBytesPerPixel);
  MultiplyByOpacity(rgba);
  // Filtering is set first: a driver may size its storage by it, and would give a picture without mip
  // levels room for a whole chain of them.
  const GLint mip_filter = blend_mipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR_MIPMAP_NEAREST;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmaps ? mip_filter : GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, pixels_.size.x, pixels_.size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               rgba.data());
  if (mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
  if (mipmaps && CanFilterSlantedSurfaces()) glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_ANISOTROPY_EXT, 8);
  if (depth_) glDeleteRenderbuffers(1, &depth_);
  depth_ = 0;
  uploaded_ = true;
  uploaded_bytes -= std::exchange(uploaded_bytes_, static_cast<int64_t>(rgba.size()) * (mipmaps ? 4 : 3) / 3);
  uploaded_bytes += uploaded_bytes_;
}

void Texture::BindAsPicture() {
  Bind();
  if (rereadable_) Rereadable().insert(this);
}

void Texture::LetGoOfUpload() {
  Rereadable().erase(this);
  uploaded_bytes -= std::exchange(uploaded_bytes_, 0);
  glDeleteTextures(1, &texture_);
  texture_ = 0;
  uploaded_ = false;
}

void Texture::FrameDrawn() {
  ++frames_drawn;
  std::vector<Texture*> undrawn;
  for (Texture* texture : Rereadable()) {
    if (frames_drawn - texture->last_drawn_ > kFramesBeforeLettingGo) undrawn.push_back(texture);
  }
  for (Texture* texture : undrawn) texture->LetGoOfUpload();
}

int64_t Texture::UploadedBytes() { return uploaded_bytes; }

void Texture::Bind() {
  last_drawn_ = frames_drawn;
  if (!texture_) glGenTextures(1, &texture_);
  glBindTexture(GL_TEXTURE_2D, texture_);
  if (!uploaded_) Upload();
}

unsigned Texture::BindAsTarget() {
  Bind();
  glBindTexture(GL_TEXTURE_2D, 0);
  if (!framebuffer_) glGenFramebuffers(1, &framebuffer_);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  if (depth_) return framebuffer_;
  glGenRenderbuffers(1, &depth_);
  glBindRenderbuffer(GL_RENDERBUFFER, depth_);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, pixels_.size.x, pixels_.size.y);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_, 0);
  return framebuffer_;
}

}  // namespace tevra::platform
