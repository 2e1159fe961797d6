#pragma once

#include "platform/scene.h"

namespace tevra {

/// Offers a component on which code that has none of its own can run routines.
class MonoBehHelper : public Component {
 public:
  static inline Ref<MonoBehHelper> Instance;

  Ref<Component> FakeBehaviour;

 private:
  void OnCreate() override {
    if (!Instance) Instance = this;
    FakeBehaviour = object().Get<Component>();
  }
};

}  // namespace tevra
