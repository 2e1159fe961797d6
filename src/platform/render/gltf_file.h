#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/scene/object.h"

namespace tinygltf {
class Model;
class Value;
}  // namespace tinygltf

namespace tevra::platform {

/// A parsed binary glTF file, read with every index and range checked, since it may have been downloaded.
/// Throws on anything malformed. It never opens another file.
class GltfFile {
 public:
  explicit GltfFile(std::string_view bytes);
  ~GltfFile();

  const tinygltf::Model& document() const { return *document_; }
  /// An accessor's elements as floats. Components that it lacks are those of (0, 0, 0, 1). A matrix gives its
  /// columns.
  std::vector<Vec4> Read(int accessor) const;
  std::string_view Bytes(int buffer_view) const;
  /// In the game's space.
  Pose NodePose(int node) const;

  // From the file's right-handed space to the game's.
  static Vec3 Point(Vec4 v) { return {-v.x, v.y, v.z}; }
  static Quat Rotation(Vec4 v) { return glm::normalize(Quat(v.w, v.x, -v.y, -v.z)); }

  // Members of an "extras" object.
  static float Number(const tinygltf::Value& extras, const char* key, float fallback);
  static bool Flag(const tinygltf::Value& extras, const char* key);
  static std::string Text(const tinygltf::Value& extras, const char* key);

 private:
  std::unique_ptr<tinygltf::Model> document_;
};

}  // namespace tevra::platform
