/*
 * Loads models by name and builds scene objects from them. A name leads either to a binary model
 * or to a JSON dressing, which names such a model and replaces colours and textures by material
 * name. AddTo then creates one object for each node and gives it its crowd or mesh renderer. The
 * renderers get their own copies of the materials, which MaterialsNamed finds again for later
 * changes.
 */
#include "platform/render/model.h"

#include <nlohmann/json.hpp>

#include "platform/render/model_reader.h"

namespace tevra::platform {
namespace {

using Names = std::map<std::string, std::string>;

// A model's meshes are kept apart from its dressings, so that all of those share them.
struct BareModel {
  static std::shared_ptr<BareModel> Decode(ResourceStore& store, const std::string& name) {
    const std::optional<std::string> bytes = store.Read(name, {".glb"});
    return bytes ? std::make_shared<BareModel>(BareModel{ReadModel(*bytes, store)}) : nullptr;
  }
  Model model;
};

Model Dressed(const nlohmann::json& dressing, ResourceStore& store) {
  // A copy, so that the changes below leave the shared bare model as it was. "model" must be
  // there, or `at` throws.
  Model model = store.Require<BareModel>(dressing.at("model").get<std::string>())->model;
  const auto colors = dressing.value("colors", Names{});
  const auto textures = dressing.value("textures", Names{});
  for (Model::Node& node : model.nodes) {
    for (Material& material : node.materials) {
      if (colors.contains(material.name)) material.color = Color::Parse(colors.at(material.name));
      if (!textures.contains(material.name)) continue;
      // Read before the texture is replaced, so that the new one also repeats where the old one
      // did. The flag belongs to the texture and not to the material, so it holds wherever that
      // texture is used; it is turned on here but never off.
      const bool tiled = material.texture && material.texture->repeat;
      material.texture = store.Require<Texture>(textures.at(material.name));
      material.texture->repeat |= tiled;
    }
  }
  return model;
}

void Seat(Crowd& crowd, const Model::Node& node) {
  // One atlas serves the whole crowd, taken from the first material; a node without materials
  // throws here.
  crowd.atlas = node.materials.at(0).texture;
  for (size_t slot = 0; slot < node.crowd.size(); ++slot) {
    for (const Crowd::Figure& figure : node.crowd[slot]) {
      // Figures are grouped by material slot and dyed with that slot's colour, so a dressing that
      // recolours the material recolours these spectators. There must be a material for each slot.
      crowd.figures.emplace_back(figure).tint = node.materials[slot].color;
    }
  }
}

void Furnish(Object& object, const Model::Node& node, const std::vector<Object*>& objects) {
  if (!node.crowd.empty()) Seat(object.Add<Crowd>(), node);
  if (!node.mesh) return;
  MeshRenderer& renderer = object.Add<MeshRenderer>();
  renderer.mesh = node.mesh;
  renderer.materials = node.materials;
  renderer.far_mesh = node.far_mesh;
  renderer.far_below = node.far_below;
  renderer.inverse_binds = node.inverse_binds;
  // Bones are node indices, so the objects of all nodes must exist by now.
  for (const int bone : node.bones) renderer.bones.emplace_back(objects[bone]);
}

}  // namespace

std::shared_ptr<Model> Model::Decode(ResourceStore& store, const std::string& name) {
  // A binary model takes precedence over a dressing of the same name. The returned pointer shares
  // ownership of the BareModel but points at the model inside it, so nothing is copied.
  if (const auto bare = store.Find<BareModel>(name)) return {bare, &bare->model};
  const std::optional<std::string> dressing = store.Read(name, {".json"});
  return dressing ? std::make_shared<Model>(Dressed(nlohmann::json::parse(*dressing), store)) : nullptr;
}

void Model::AddTo(Object& parent) const {
  std::vector<Object*> objects;
  objects.reserve(nodes.size());
  for (const Node& node : nodes) {
    // A parent must come before its children in `nodes`, since its object is looked up among those
    // already made. Nodes with a negative parent hang from the given object.
    objects.push_back(&(node.parent < 0 ? parent : *objects[node.parent]).CreateChild(node.name));
    objects.back()->SetLocalPose(node.pose);
  }
  // A second pass, because a mesh on node 0 may have its bones at node 3.
  for (size_t i = 0; i < nodes.size(); ++i) Furnish(*objects[i], nodes[i], objects);
}

std::vector<Material*> MaterialsNamed(Object& root, std::string_view name) {
  std::vector<Material*> found;
  for (const Ref<MeshRenderer>& renderer : root.GetAllBelow<MeshRenderer>()) {
    for (Material& material : renderer->materials) {
      // These pointers lead into the renderers' own vectors, and go stale when such a vector is
      // resized or its renderer is destroyed.
      if (material.name == name) found.push_back(&material);
    }
  }
  return found;
}

}  // namespace tevra::platform
