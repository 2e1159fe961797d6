/*
 * Turns the bytes of a binary glTF file into a Model in two passes. The first walks the default
 * scene and gives each node it reaches an index in the model; the second adds meshes, crowds,
 * skins and materials, and may look those indices up. Meshes and embedded textures are cached by
 * their number in the file, so nodes share them, while materials are copied into each node. A bad
 * slot, vertex index or joint ends in an exception.
 */
#include "platform/render/model_reader.h"

#include <tiny_gltf.h>
#include <stdexcept>

#include "platform/render/gltf_file.h"

namespace tevra::platform {
namespace {

// Bounds the material list, which MeshAt resizes to whatever slot number the file gives.
constexpr int kMostSlots = 64;

// The primitive's own "slot" wins over its position in the mesh. Without one, the third primitive
// gets slot 2. A fraction is cut off after the range check, so 2.7 becomes 2.
int SlotOf(const tinygltf::Primitive& primitive, size_t position) {
  const float slot = GltfFile::Number(primitive.extras, "slot", static_cast<float>(position));
  if (slot < 0 || slot >= kMostSlots) throw std::runtime_error("a material slot is out of range");
  return static_cast<int>(slot);
}

// The "additive" flag is tested first, as glTF's alphaMode has no such value; it overrides
// whatever mode the material states.
Blend BlendOf(const tinygltf::Material& material) {
  if (GltfFile::Flag(material.extras, "additive")) return Blend::Additive;
  if (material.alphaMode == "BLEND") return Blend::Transparent;
  return material.alphaMode == "MASK" ? Blend::Cutout : Blend::Opaque;
}

// The slack forgives rounding at the border: a coordinate of 1.005 still counts as inside the
// picture, 1.02 or -0.02 does not.
bool ReachesBeyondPicture(const Vertex& vertex) {
  constexpr float kSlack = 0.01f;
  return std::min(vertex.uv.x, vertex.uv.y) < -kSlack || std::max(vertex.uv.x, vertex.uv.y) > 1 + kSlack;
}

class ModelReader {
 public:
  ModelReader(std::string_view bytes, ResourceStore& store)
      : file_(bytes), gltf_(file_.document()), store_(store) {}

  // Works once per reader, since the model is moved out at the end. A file that names no default
  // scene has -1 there, and its first scene is taken.
  Model Read() {
    for (const int top : gltf_.scenes.at(std::max(gltf_.defaultScene, 0)).nodes) AddNode(top, -1);
    // Waits until all nodes are added: a skin may name a joint that comes later in the walk, and
    // the references into model_.nodes hold only while that list no longer grows.
    for (const auto& [source, index] : node_indices_) Furnish(gltf_.nodes[source], model_.nodes[index]);
    return std::move(model_);
  }

 private:
  // Adds a node before its children, so a parent's index is always lower than theirs. If node 5 is
  // the root and 2 its child, node_indices_ becomes 5 to 0 and 2 to 1. The failed emplace on a
  // second visit also ends the recursion when the children form a loop.
  void AddNode(int source, int parent) {
    const int index = static_cast<int>(model_.nodes.size());
    if (!node_indices_.emplace(source, index).second) throw std::runtime_error("a node has two parents");
    model_.nodes.push_back(
        {.name = gltf_.nodes.at(source).name, .pose = file_.NodePose(source), .parent = parent});
    for (const int child : gltf_.nodes[source].children) AddNode(child, index);
  }

  // The far mesh is read before the main one because both fill the same material list: in a slot
  // that both use, the main mesh's material stays.
  void Furnish(const tinygltf::Node& source, Model::Node& node) {
    if (source.mesh < 0) return;
    const int far_mesh = static_cast<int>(GltfFile::Number(source.extras, "far_mesh", -1));
    if (far_mesh >= 0) node.far_mesh = MeshAt(far_mesh, node);
    node.far_below = GltfFile::Number(source.extras, "far_below", 0);
    const tinygltf::Mesh& mesh = gltf_.meshes.at(source.mesh);
    // The first primitive decides for the whole mesh. A node of points becomes a crowd and gets
    // neither a mesh nor a skin.
    if (mesh.primitives.at(0).mode == TINYGLTF_MODE_POINTS) return ReadCrowd(mesh, node);
    node.mesh = MeshAt(source.mesh, node);
    if (source.skin >= 0) ReadSkin(gltf_.skins.at(source.skin), node);
  }

  // The materials are filled in on each call, even when the mesh is cached, because they belong to
  // the node. A slot of 3 in an empty list makes it four long, with default materials in the gaps.
  MeshPtr MeshAt(int index, Model::Node& node) {
    const std::vector<tinygltf::Primitive>& primitives = gltf_.meshes.at(index).primitives;
    for (size_t i = 0; i < primitives.size(); ++i) {
      const size_t slot = SlotOf(primitives[i], i);
      if (slot >= node.materials.size()) node.materials.resize(slot + 1);
      node.materials[slot] = MaterialAt(primitives[i].material);
    }
    MeshPtr& known = meshes_[index];
    if (known) return known;
    const auto mesh = std::make_shared<Mesh>();
    for (size_t i = 0; i < primitives.size(); ++i) {
      const std::vector<Vertex> vertices = ReadVertices(primitives[i]);
      const TexturePtr& texture = node.materials[SlotOf(primitives[i], i)].texture;
      // Clamping would smear the picture's edge over such a surface. The switch is on the shared
      // texture, so it holds for other materials that use it too.
      if (texture && std::ranges::any_of(vertices, ReachesBeyondPicture)) texture->repeat = true;
      mesh->Append(SlotOf(primitives[i], i), vertices, ReadIndices(primitives[i], vertices.size()));
    }
    return known = mesh;
  }

  // The positions set the number of vertices. A missing attribute leaves the default of Vertex,
  // and one with fewer values than there are positions throws.
  std::vector<Vertex> ReadVertices(const tinygltf::Primitive& primitive) const {
    std::vector<Vertex> vertices;
    for (const Vec4& position : file_.Read(primitive.attributes.at("POSITION"))) {
      vertices.push_back({.position = GltfFile::Point(position)});
    }
    const auto read = [&](const char* attribute, auto store) {
      const auto found = primitive.attributes.find(attribute);
      if (found == primitive.attributes.end()) return;
      const std::vector<Vec4> values = file_.Read(found->second);
      for (size_t i = 0; i < vertices.size(); ++i) store(vertices[i], values.at(i));
    };
    read("NORMAL", [](Vertex& vertex, Vec4 value) { vertex.normal = GltfFile::Point(value); });
    read("TEXCOORD_0", [](Vertex& vertex, Vec4 value) { vertex.uv = value; });
    read("COLOR_0", [](Vertex& vertex, Vec4 value) { vertex.color = value; });
    read("WEIGHTS_0", [](Vertex& vertex, Vec4 value) { vertex.weights = value; });
    // Clamped before the cast to a byte, so that a joint number cannot wrap round or pass the last
    // of the kMostJoints bones.
    read("JOINTS_0", [](Vertex& vertex, Vec4 value) {
      for (int i = 0; i < 4; ++i)
        vertex.joints[i] = static_cast<uint8_t>(glm::clamp<float>(value[i], 0, kMostJoints - 1));
    });
    return vertices;
  }

  // Mirroring x turns every triangle inside out, and so does looking with a left-handed camera: the order
  // stays.
  std::vector<uint32_t> ReadIndices(const tinygltf::Primitive& primitive, size_t vertex_count) const {
    std::vector<uint32_t> indices;
    for (const Vec4& index : file_.Read(primitive.indices)) {
      // Checked as a float, because casting a negative one to unsigned is undefined. With 24
      // vertices, 23 passes and 24 throws.
      if (index.x < 0 || index.x >= static_cast<float>(vertex_count))
        throw std::runtime_error("an index has no vertex");
      indices.push_back(static_cast<uint32_t>(index.x));
    }
    return indices;
  }

  // Each primitive adds one material and one list of figures, so crowd[i] wears materials[i].
  // Slots are not consulted here. Each point is a figure, made of its position, normal and colour
  // without alpha.
  void ReadCrowd(const tinygltf::Mesh& mesh, Model::Node& node) {
    for (const tinygltf::Primitive& primitive : mesh.primitives) {
      node.materials.push_back(MaterialAt(primitive.material));
      std::vector<Crowd::Figure>& figures = node.crowd.emplace_back();
      for (const Vertex& seat : ReadVertices(primitive)) {
        figures.push_back({seat.position, seat.normal, {seat.color.r, seat.color.g, seat.color.b}});
      }
    }
  }

  // Fills bones and inverse_binds in step: the entry at i in both belongs to joint i of the skin.
  // The limit on joints matches the fixed array that SetBones fills when drawing.
  void ReadSkin(const tinygltf::Skin& skin, Model::Node& node) const {
    if (skin.joints.size() > kMostJoints) throw std::runtime_error("a skin has too many joints");
    // Mirroring on both sides carries a matrix over to the space with x reversed: a translation of
    // (2, 3, 4) becomes (-2, 3, 4).
    const Mat4 mirror = glm::scale(Mat4(1), {-1, 1, 1});
    const std::vector<Vec4> columns = file_.Read(skin.inverseBindMatrices);
    std::vector<Mat4> binds;
    for (const int joint : skin.joints) {
      // A matrix takes four columns, so the third joint reads 8 to 11. Fetching the last one with
      // at() first proves that the three before it exist.
      const size_t first = 4 * binds.size();
      const Vec4& last = columns.at(first + 3);
      binds.push_back(mirror * Mat4(columns[first], columns[first + 1], columns[first + 2], last) * mirror);
      node.bones.push_back(node_indices_.at(joint));
    }
    node.inverse_binds = std::make_shared<std::vector<Mat4>>(std::move(binds));
  }

  // A primitive without a material has index -1 and gets the default one. A texture named in the
  // extras is looked up in the store and replaces the embedded one. Gloss is the reverse of
  // roughness: 0.3 gives 0.7.
  Material MaterialAt(int index) {
    if (index < 0) return {};
    const tinygltf::Material& source = gltf_.materials.at(index);
    const tinygltf::PbrMetallicRoughness& surface = source.pbrMetallicRoughness;
    const auto factor = [&](int channel) { return static_cast<float>(surface.baseColorFactor.at(channel)); };
    const std::string named = GltfFile::Text(source.extras, "texture");
    const TexturePtr texture =
        named.empty() ? TextureAt(surface.baseColorTexture.index) : store_.Find<Texture>(named);
    if (texture && GltfFile::Flag(source.extras, "nearest_mip")) texture->blend_mipmaps = false;
    return {.name = source.name,
            .shader = source.extensions.contains("KHR_materials_unlit") ? Shader::Unlit : Shader::Lit,
            .color = {factor(0), factor(1), factor(2), factor(3)},
            .texture = texture,
            .gloss = 1 - static_cast<float>(surface.roughnessFactor),
            .blend = BlendOf(source),
            .tint_mask = GltfFile::Flag(source.extras, "tint_mask"),
            .double_sided = source.doubleSided,
            .layer = static_cast<int>(GltfFile::Number(source.extras, "layer", 0))};
  }

  // Decodes a picture on first use. The early return also keeps a repeat that MeshAt has switched
  // on since then. Without a sampler the picture repeats, as glTF prescribes.
  TexturePtr TextureAt(int index) {
    if (index < 0) return nullptr;
    TexturePtr& texture = textures_[index];
    if (texture) return texture;
    const tinygltf::Texture& source = gltf_.textures.at(index);
    texture = Texture::FromFileBytes(std::string(file_.Bytes(gltf_.images.at(source.source).bufferView)));
    texture->repeat =
        source.sampler < 0 || gltf_.samplers.at(source.sampler).wrapS == TINYGLTF_TEXTURE_WRAP_REPEAT;
    return texture;
  }

  // Must stay above gltf_, which is initialised from it: members are built in the order of their
  // declaration.
  const GltfFile file_;
  const tinygltf::Model& gltf_;
  ResourceStore& store_;
  Model model_;
  // From a node's number in the file to its index in model_.nodes.
  std::map<int, int> node_indices_;
  std::map<int, MeshPtr> meshes_;
  std::map<int, TexturePtr> textures_;
};

}  // namespace

Model ReadModel(std::string_view bytes, ResourceStore& store) { return ModelReader(bytes, store).Read(); }

}  // namespace tevra::platform
