#pragma once

#include <optional>
#include <string>

#include "platform/scene/engine.h"

namespace tevra::platform {

/// The device's side of the network.
class Network : public EngineService {
 public:
  /// The device is on some network, or the server is on the device. Cheap enough to ask every frame.
  bool IsReachable();

  /// Opens a web address in the user's browser. A run without a window only notes it.
  void OpenPage(const std::string& url);

  /// Stands in for the device's answer, in tests.
  std::optional<bool> forced_reachability;
  std::string last_page;

 private:
  bool reachable_ = false;
  double next_look_ = 0;
};

/// The setting "server" followed by a path. Empty when no server is set.
std::string ServerAddress(const std::string& path);

}  // namespace tevra::platform
