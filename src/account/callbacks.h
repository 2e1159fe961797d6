#pragma once

#include <functional>
#include <string>

#include "platform/scene/ref.h"

namespace tevra {

/// Like Calls, for a callback that brings a message: it does nothing once the component has gone with its
/// scene.
template <class T, class... Params, class... Args>
std::function<void(const std::string&)> Tells(T* target, void (T::*method)(const std::string&, Params...),
                                              Args... args) {
  return [self = platform::Ref<T>(target), method, args...](const std::string& message) {
    if (self) (self.Get()->*method)(message, args...);
  };
}

}  // namespace tevra
