// Handles to objects and components.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <typeinfo>
#include <vector>

namespace tevra::platform {

/// What a Ref can point to. It holds a slot of one table for as long as it lives.
class Referable {
 public:
  Referable(const Referable&) = delete;
  Referable& operator=(const Referable&) = delete;

 protected:
  Referable();
  ~Referable();

 private:
  template <class T>
  friend class Ref;

  struct Slot {
    Referable* target;
    uint32_t generation;
  };
  [[noreturn]] static void ThrowEmpty(const std::type_info& pointer_type);

  // Slot 0 is never given out: it is what an empty handle reads.
  static inline std::vector<Slot> slots_{1};
  static inline std::vector<uint32_t> free_slots_;
  uint32_t index_;
};

/// A handle that reads as empty once its target is destroyed. Using an empty one throws, which aborts the
/// running step. Keep these, never pointers or references, from one frame to the next.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) {
    if (!target) return;
    index_ = static_cast<const Referable*>(target)->index_;
    generation_ = Referable::slots_[index_].generation;
  }
  Ref(T& target) : Ref(&target) {}
  template <class U>
  requires(!std::same_as<U, T> && std::derived_from<U, T>) Ref(Ref<U> other) : Ref(other.Get()) {}

  /// The target, or null.
  T* Get() const { return static_cast<T*>(Target()); }
  T* operator->() const { return &**this; }
  T& operator*() const {
    Referable* target = Target();
    if (!target) Referable::ThrowEmpty(typeid(T*));
    return *static_cast<T*>(target);
  }
  explicit operator bool() const { return Target() != nullptr; }
  friend bool operator==(const Ref& a, const Ref& b) { return a.Target() == b.Target(); }

 private:
  Referable* Target() const {
    const Referable::Slot& slot = Referable::slots_[index_];
    return slot.generation == generation_ ? slot.target : nullptr;
  }

  uint32_t index_ = 0;
  uint32_t generation_ = 0;
};

}  // namespace tevra::platform
