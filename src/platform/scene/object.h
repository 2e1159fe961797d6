#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace tevra::platform {

/// Position, rotation and scale.
struct Pose {
  Vec3 position;
  Quat rotation;
  Vec3 scale{1, 1, 1};
};

/// Poses objects only when somebody looks at them. The animator is one.
class LazyPoser : public Component {
 public:
  virtual void EnsurePosed() = 0;
};

/// What stays the same when an object gets a new parent.
enum class Keep { WorldPose, LocalPose };

/// A node of the scene: a place, children, and components.
class Object : public Referable {
 public:
  /// A new object at the top of the scene.
  static Object& Create(std::string name);
  Object& CreateChild(std::string name);
  ~Object();

  /// The object and everything below it go at the end of the frame. They are no longer drawn meanwhile.
  void Destroy();
  void DestroyChildren();
  bool IsDoomed() const { return doomed_; }
  /// Lets an object at the top of the scene outlive scene loads.
  void KeepAcrossScenes() { kept_ = true; }

  std::string name;
  std::string tag;
  /// 0 to 31. Cameras and ray casts choose layers with a bit mask.
  int layer = 0;
  void SetLayerOfTree(int new_layer);

  void SetActive(bool active);
  bool IsActive() const { return active_; }
  /// Active, and so are all its ancestors.
  bool IsActiveInScene() const { return active_in_scene_; }

  // Hierarchy.
  Ref<Object> Parent() const { return parent_; }
  /// An empty parent puts the object at the top of the scene. It becomes the last child.
  void SetParent(Ref<Object> parent, Keep keep = Keep::WorldPose);
  int ChildCount() const { return static_cast<int>(children_.size()); }
  /// Throws on a bad index.
  Object& Child(int index) const { return *children_.at(index); }
  /// A copy, so the loop may add, move or remove children.
  std::vector<Object*> Children() const { return children_; }
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  /// The first descendant of that name, depth first, active or not.
  Ref<Object> FindBelow(std::string_view wanted) const;

  // Components.
  template <class T, class... Args>
  T& Add(Args&&... args) {
    return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
  }
  /// The first component of that type, or empty.
  template <class T>
  Ref<T> Get() const {
    for (const auto& component : components_) {
      if (T* found = dynamic_cast<T*>(component.get())) return found;
    }
    return {};
  }
  /// The first on this object or below it, active or not.
  template <class T>
  Ref<T> GetBelow() const {
    Ref<T> found = Get<T>();
    for (size_t i = 0; !found && i < children_.size(); ++i) found = children_[i]->GetBelow<T>();
    return found;
  }
  template <class T>
  std::vector<Ref<T>> GetAllBelow() const {
    std::vector<Ref<T>> found;
    Visit([&found](Object& object) {
      for (const auto& component : object.components_) {
        if (T* match = dynamic_cast<T*>(component.get())) found.emplace_back(match);
      }
    });
    return found;
  }
  /// The first on this object or on an ancestor.
  template <class T>
  Ref<T> GetAbove() const {
    const Ref<T> found = Get<T>();
    return found || !parent_ ? found : parent_->GetAbove<T>();
  }
  std::vector<Ref<Component>> Components() const;
  /// Calls `call` with each component that the object had when this began, if it is live when its turn
  /// comes. Components are freed only between frames, so a callback cannot take the list away.
  template <class Call>
  void ForEachLiveComponent(Call&& call) const {
    for (size_t i = 0, had = components_.size(); i < had; ++i) {
      if (components_[i]->IsLive()) call(*components_[i]);
    }
  }
  /// Calls OnMessage on every component of this object.
  void Send(std::string_view message, float value = 0);
  /// Calls `visit` on this object and everything below it, parents first.
  void Visit(const std::function<void(Object&)>& visit) const;

  // Place relative to the parent. Setters refuse values that are not numbers, by throwing.
  const Pose& LocalPose() const;
  void SetLocalPose(const Pose& pose);
  Vec3 LocalPosition() const { return LocalPose().position; }
  Quat LocalRotation() const { return LocalPose().rotation; }
  Vec3 LocalScale() const { return LocalPose().scale; }
  Vec3 LocalAngles() const { return ToEuler(LocalRotation()); }
  void SetLocalPosition(Vec3 position);
  void SetLocalRotation(Quat rotation);
  void SetLocalScale(Vec3 scale);
  void SetLocalAngles(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }

  // Place in the world. Scale is carried down axis by axis: there is no shear.
  const Pose& WorldPose() const;
  Mat4 WorldMatrix() const;
  Vec3 Position() const { return WorldPose().position; }
  Quat Rotation() const { return WorldPose().rotation; }
  Vec3 Angles() const { return ToEuler(Rotation()); }
  float Yaw() const { return YawOf(Forward()); }
  Vec3 Forward() const { return Rotation() * kForward; }
  Vec3 Right() const { return Rotation() * kRight; }
  Vec3 Up() const { return Rotation() * kUp; }
  void SetPosition(Vec3 position);
  void SetRotation(Quat rotation);
  void SetAngles(Vec3 degrees) { SetRotation(FromEuler(degrees)); }
  /// Keeps the pitch and the roll.
  void SetYaw(float degrees) { SetRotation(FromYaw(degrees - Yaw()) * Rotation()); }
  /// Does nothing when the point is where the object stands.
  void LookAt(Vec3 point);
  Vec3 ToWorld(Vec3 local_point) const;
  Vec3 ToLocal(Vec3 world_point) const;

  /// From now on the poser is asked before this object's place is read. It calls Moved when the answer
  /// changes.
  void SetPoser(Ref<LazyPoser> poser) { poser_ = poser; }
  void Moved();

 private:
  friend class World;

  Object() = default;
  Component& Attach(std::unique_ptr<Component> component);
  std::vector<Object*>& Siblings() const;
  void RefreshActive();
  void RefreshComponents();

  Object* parent_ = nullptr;
  std::vector<Object*> children_;  // Owned.
  std::vector<std::unique_ptr<Component>> components_;
  Pose local_;
  mutable Pose world_;
  Ref<LazyPoser> poser_;
  mutable bool world_stale_ = true;
  bool active_ = true;
  bool active_in_scene_ = true;
  bool doomed_ = false;
  bool kept_ = false;
};

/// The objects at the top of the scene, kept ones included.
std::vector<Object*> TopObjects();
/// The first active object of that name or tag, or empty. These walk the whole scene.
Ref<Object> FindObject(std::string_view name);
Ref<Object> FindTagged(std::string_view tag);

/// Every component of that type on an active object.
template <class T>
std::vector<Ref<T>> FindComponents() {
  std::vector<Ref<T>> found;
  for (Object* top : TopObjects()) {
    for (const Ref<T>& component : top->GetAllBelow<T>()) {
      if (component->object().IsActiveInScene()) found.push_back(component);
    }
  }
  return found;
}

template <class T>
Ref<T> FindComponent() {
  const std::vector<Ref<T>> all = FindComponents<T>();
  return all.empty() ? Ref<T>() : all.front();
}

}  // namespace tevra::platform
