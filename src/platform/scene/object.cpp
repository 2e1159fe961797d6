/*
 * Keeps the tree of objects: creation, destruction, activity, order among siblings, and searches.
 * Each parent holds the list of its children and the World holds the list of top objects; Siblings
 * picks between them, so that moves work alike at both levels. A change of activity settles the
 * flags of the whole subtree first and then lets the components react. Attach and Destroy report
 * to the World.
 */
#include "platform/scene/object.h"

#include <algorithm>
#include <stdexcept>

#include "platform/scene/guard.h"
#include "platform/scene/world.h"

namespace tevra::platform {
namespace {

// Testing an object's own flag is enough, since the search goes down only from active objects. An
// inactive one hides its whole subtree.
template <class Matches>
Ref<Object> FindActive(const std::vector<Object*>& objects, const Matches& matches) {
  for (Object* object : objects) {
    if (!object->IsActive()) continue;
    if (matches(*object)) return object;
    if (object->ChildCount() == 0) continue;
    if (const Ref<Object> found = FindActive(object->Children(), matches)) return found;
  }
  return {};
}

}  // namespace

Object& Object::Create(std::string name) {
  auto* object = new Object;
  object->name = std::move(name);
  object->Siblings().push_back(object);
  return *object;
}

Object& Object::CreateChild(std::string child_name) {
  auto* child = new Object;
  child->name = std::move(child_name);
  child->parent_ = this;
  child->layer = layer;
  child->active_in_scene_ = active_in_scene_;
  children_.push_back(child);
  return *child;
}

Object::~Object() {
  for (Object* child : children_) delete child;
}

void Object::Destroy() {
  if (!std::exchange(doomed_, true)) World::Current().Doom(*this);
}

void Object::DestroyChildren() {
  for (Object* child : children_) child->Destroy();
}

void Object::SetLayerOfTree(int new_layer) {
  Visit([new_layer](Object& object) { object.layer = new_layer; });
}

void Object::SetActive(bool active) {
  active_ = active;
  RefreshActive();
}

void Object::RefreshActive() {
  // Switching on an object below an inactive parent changes active_ but not the result, so nothing
  // below needs a visit.
  if (active_in_scene_ == (active_ && (!parent_ || parent_->active_in_scene_))) return;
  // Every flag is settled before any callback runs, so that a callback sees the whole tree as it will be.
  Visit([](Object& object) {
    object.active_in_scene_ = object.active_ && (!object.parent_ || object.parent_->active_in_scene_);
    if (object.active_in_scene_) return;
    for (const auto& component : object.components_) component->StopRoutines();
  });
  Visit([](Object& object) { object.RefreshComponents(); });
}

void Object::RefreshComponents() {
  // The size is read on each turn and no iterator is kept, so the loop holds if the list grows
  // meanwhile.
  for (size_t i = 0; i < components_.size(); ++i) components_[i]->RefreshLive();
}

std::vector<Object*>& Object::Siblings() const {
  return parent_ ? parent_->children_ : World::Current().top();
}

void Object::SetParent(Ref<Object> parent, Keep keep) {
  // Starts at the new parent itself and runs before any change, so a refused move leaves the tree
  // as it was.
  for (const Object* above = parent.Get(); above; above = above->parent_) {
    if (above == this) throw std::logic_error(name + " cannot be its own ancestor");
  }
  const Pose world = keep == Keep::WorldPose ? WorldPose() : Pose{};
  // Siblings depends on parent_: the object must leave the old list before parent_ changes, and
  // join the new one after.
  std::erase(Siblings(), this);
  parent_ = parent.Get();
  Siblings().push_back(this);
  Moved();
  if (keep == Keep::WorldPose) {
    SetPosition(world.position);
    SetRotation(world.rotation);
    // A world scale of 6 under a parent of scale 3 gives a local scale of 2.
    SetLocalScale(parent_ ? world.scale / parent_->WorldPose().scale : world.scale);
  }
  RefreshActive();
}

int Object::SiblingIndex() const {
  return static_cast<int>(std::ranges::find(Siblings(), this) - Siblings().begin());
}

void Object::SetSiblingIndex(int index) {
  std::vector<Object*>& siblings = Siblings();
  std::erase(siblings, this);
  // The object is already out of the list, so of four siblings three remain: index 9 becomes 3,
  // the end, and -1 becomes 0.
  siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
}

// A match deep under an earlier child wins over a later child of the same name.
Ref<Object> Object::FindBelow(std::string_view wanted) const {
  for (Object* child : children_) {
    if (child->name == wanted) return child;
    if (const Ref<Object> found = child->FindBelow(wanted)) return found;
  }
  return {};
}

Component& Object::Attach(std::unique_ptr<Component> component) {
  Component& attached = *components_.emplace_back(std::move(component));
  attached.object_ = this;
  World::Current().Introduce(attached);
  return attached;
}

std::vector<Ref<Component>> Object::Components() const {
  std::vector<Ref<Component>> all;
  all.reserve(components_.size());
  for (const auto& component : components_) all.emplace_back(*component);
  return all;
}

void Object::Send(std::string_view message, float value) {
  for (size_t i = 0; i < components_.size(); ++i) {
    Component& component = *components_[i];
    // Each handler is guarded by itself, so one that throws a plain std::exception does not keep
    // the message from the components after it.
    if (component.IsEnabled()) Guarded(TypeOf(component), [&] { component.OnMessage(message, value); });
  }
}

void Object::Visit(const std::function<void(Object&)>& visit) const {
  visit(const_cast<Object&>(*this));
  for (size_t i = 0; i < children_.size(); ++i) children_[i]->Visit(visit);
}

std::vector<Object*> TopObjects() { return World::Current().top(); }

Ref<Object> FindObject(std::string_view name) {
  return FindActive(World::Current().top(), [name](const Object& object) { return object.name == name; });
}

Ref<Object> FindTagged(std::string_view tag) {
  return FindActive(World::Current().top(), [tag](const Object& object) { return object.tag == tag; });
}

}  // namespace tevra::platform
