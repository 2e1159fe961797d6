/*
 * Parses a binary glTF document once and then hands out its contents by index. Read goes from an
 * accessor through Bytes to the raw buffer, and turns each component type into floats. NodePose
 * and the readers of extras fill in defaults for what the document leaves out. A bad index or
 * range ends in an exception.
 */
#include "platform/render/gltf_file.h"

#include <tiny_gltf.h>
#include <cstring>
#include <limits>
#include <stdexcept>

namespace tevra::platform {
namespace {

template <class T>
float Load(const char* bytes, bool normalized) {
  // Copied out byte by byte, because the data need not be aligned for T.
  T value;
  std::memcpy(&value, bytes, sizeof value);
  // A normalized integer is a share of its type's largest value: an unsigned byte of 255 becomes
  // 1, and 51 becomes 0.2.
  return static_cast<float>(value) / (normalized ? static_cast<float>(std::numeric_limits<T>::max()) : 1.0f);
}

float LoadComponent(const char* bytes, const tinygltf::Accessor& accessor) {
  switch (accessor.componentType) {
    case TINYGLTF_COMPONENT_TYPE_FLOAT: return Load<float>(bytes, false);
    case TINYGLTF_COMPONENT_TYPE_BYTE: return Load<int8_t>(bytes, accessor.normalized);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return Load<uint8_t>(bytes, accessor.normalized);
    case TINYGLTF_COMPONENT_TYPE_SHORT: return Load<int16_t>(bytes, accessor.normalized);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return Load<uint16_t>(bytes, accessor.normalized);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: return Load<uint32_t>(bytes, false);
    default: throw std::runtime_error("unknown component type");
  }
}

// Values beyond the fourth are ignored, and components that are not given keep the fallback's.
Vec4 ToVec4(const std::vector<double>& values, Vec4 fallback) {
  for (size_t i = 0; i < values.size() && i < 4; ++i)
    fallback[static_cast<int>(i)] = static_cast<float>(values[i]);
  return fallback;
}

const tinygltf::Value& Member(const tinygltf::Value& extras, const char* key) {
  // Static, so that the returned reference stays valid. It has no type, so the callers' type tests
  // fail on it just as on a value of the wrong type.
  static const tinygltf::Value kAbsent;
  return extras.Has(key) ? extras.Get(key) : kAbsent;
}

}  // namespace

// The loader copies the buffers into the document, so `bytes` need not outlive this call.
GltfFile::GltfFile(std::string_view bytes) : document_(std::make_unique<tinygltf::Model>()) {
  tinygltf::TinyGLTF loader;
  // Pictures stay encoded until they are drawn.
  loader.SetImageLoader([](auto...) { return true; }, nullptr);
  loader.SetFsCallbacks({});
  std::string error, warning;
  if (!loader.LoadBinaryFromMemory(document_.get(), &error, &warning,
                                   reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size())) {
    // Keeps the first line of the loader's message; without a line break, find gives npos and the
    // whole text stays.
    throw std::runtime_error(error.substr(0, error.find('\n')));
  }
}

// Defined here, where tinygltf::Model is complete; the header only declares it, and the unique_ptr
// cannot delete an incomplete type.
GltfFile::~GltfFile() = default;

std::string_view GltfFile::Bytes(int buffer_view) const {
  // A negative index turns into a huge one, so `at` throws for it too. The result points into the
  // document and lasts as long as this object.
  const tinygltf::BufferView& view = document_->bufferViews.at(buffer_view);
  const std::vector<unsigned char>& buffer = document_->buffers.at(view.buffer).data;
  // substr throws when the offset lies past the end, but shortens a length that reaches past it.
  // Read therefore measures against the size it really gets.
  return std::string_view(reinterpret_cast<const char*>(buffer.data()), buffer.size())
      .substr(view.byteOffset, view.byteLength);
}

std::vector<Vec4> GltfFile::Read(int index) const {
  const tinygltf::Accessor& accessor = document_->accessors.at(index);
  const std::string_view bytes = Bytes(accessor.bufferView).substr(accessor.byteOffset);
  const int components = tinygltf::GetNumComponentsInType(accessor.type);
  const int width = tinygltf::GetComponentSizeInBytes(accessor.componentType);
  // Indexed without a check, because Bytes has already looked up the same view with `at`.
  const int stride = accessor.ByteStride(document_->bufferViews[accessor.bufferView]);
  // Must come before the range check, where count - 1 would wrap around at 0.
  if (accessor.count == 0) return {};
  // The last element needs only its own bytes and not a full stride: three elements of 12 bytes at
  // stride 32 need 2 * 32 + 12 = 76.
  if (stride <= 0 || accessor.count > bytes.size() ||
      (accessor.count - 1) * stride + static_cast<size_t>(components * width) > bytes.size()) {
    throw std::runtime_error("an accessor reaches beyond its buffer");
  }
  // Rounds up to whole Vec4s: 3 components take one and a 4 by 4 matrix takes four, so column c of
  // matrix e is at 4 * e + c.
  const size_t columns = (components + 3) / 4;
  std::vector<Vec4> values(accessor.count * columns, Vec4(0, 0, 0, 1));
  for (size_t element = 0; element < accessor.count; ++element) {
    for (int i = 0; i < components; ++i) {
      const float value = LoadComponent(bytes.data() + element * stride + i * width, accessor);
      if (!std::isfinite(value)) throw std::runtime_error("an accessor holds something that is not a number");
      values[element * columns + i / 4][i % 4] = value;
    }
  }
  return values;
}

Pose GltfFile::NodePose(int index) const {
  const tinygltf::Node& node = document_->nodes.at(index);
  // What the node lacks becomes no translation, no turn and a scale of 1. The scale needs no
  // conversion, since mirroring x leaves sizes along the axes alone.
  return {Point(ToVec4(node.translation, {})), Rotation(ToVec4(node.rotation, {0, 0, 0, 1})),
          Vec3(ToVec4(node.scale, Vec4(1)))};
}

float GltfFile::Number(const tinygltf::Value& extras, const char* key, float fallback) {
  const tinygltf::Value& value = Member(extras, key);
  return value.IsNumber() ? static_cast<float>(value.GetNumberAsDouble()) : fallback;
}

bool GltfFile::Flag(const tinygltf::Value& extras, const char* key) {
  const tinygltf::Value& value = Member(extras, key);
  return value.IsBool() && value.Get<bool>();
}

std::string GltfFile::Text(const tinygltf::Value& extras, const char* key) {
  const tinygltf::Value& value = Member(extras, key);
  return value.IsString() ? value.Get<std::string>() : "";
}

}  // namespace tevra::platform
