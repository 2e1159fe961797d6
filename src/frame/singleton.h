#pragma once

#include "platform/core/type_name.h"
#include "platform/scene.h"

namespace tevra {

/// The base of a component that exists once for the whole run. A later copy stays an ordinary component of
/// its scene.
template <class T>
class Singleton : public Component {
 public:
  /// The one that a scene has brought, or else a new one.
  static T& Instance() {
    if (!instance) instance = FindComponent<T>();
    if (!instance) {
      const std::string type = ReadableName(typeid(T));
      Object& holder = Object::Create(type.substr(type.rfind(':') + 1));
      holder.KeepAcrossScenes();
      instance = holder.Add<T>();
    }
    return *instance;
  }

 protected:
  void OnCreate() override {
    if (instance) return;
    instance = static_cast<T*>(this);
    object().KeepAcrossScenes();
  }

 private:
  static inline Ref<T> instance;
};

}  // namespace tevra
