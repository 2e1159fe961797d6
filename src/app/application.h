#pragma once

#include "app/options.h"
#include "platform/scene/engine.h"

namespace tevra {

/// The engine's set-up for these options. Settings come from the packaged settings.json, then from the one in
/// the data folder, then from the command line. Throws FatalError on a file that cannot be read.
EngineConfig ConfigFor(const Options& options);

/// One run of the game: an engine with every scene registered and the first one about to open.
class Application {
 public:
  /// An empty scene is the menu. Throws FatalError on an unknown one.
  Application(EngineConfig config, const std::string& scene);

  Engine& engine() { return engine_; }

 private:
  Engine engine_;
};

}  // namespace tevra
