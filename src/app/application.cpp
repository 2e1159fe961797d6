#include "app/application.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/core/errors.h"
#include "platform/scene/scenes.h"
#include "platform/shell/window.h"
#include "platform/storage/files.h"
#include "scenes/game.h"

namespace tevra {
namespace {

constexpr const char* kSettingsFile = "settings.json";

void ReadSettings(const std::filesystem::path& file, Settings& settings) {
  try {
    const auto object = nlohmann::json::parse(ReadFile(file)).get<nlohmann::json::object_t>();
    for (const auto& [key, value] : object)
      settings[key] = value.is_string() ? value.get<std::string>() : value.dump();
  } catch (const std::exception& error) {
    throw FatalError(fmt::format("cannot read the settings in {}: {}", file.string(), error.what()));
  }
}

}  // namespace

EngineConfig ConfigFor(const Options& options) {
  EngineConfig config;
  config.seed = options.seed.value_or(config.seed);
  config.data_dir = options.data_dir.empty() ? UserDataFolder("Tevra") : options.data_dir.string();
  config.developer = options.developer;
  config.screen_size = options.size;
  ReadSettings(config.assets_dir / kSettingsFile, config.settings);
  // A folder that was asked for holds everything, the stored login too.
  if (!options.data_dir.empty()) config.settings["keyring"] = "off";
  if (FileExists(config.data_dir / kSettingsFile))
    ReadSettings(config.data_dir / kSettingsFile, config.settings);
  for (const auto& [key, value] : options.settings) config.settings[key] = value;
  return config;
}

Application::Application(EngineConfig config, const std::string& scene) : engine_(std::move(config)) {
  // Before anything writes, what a crash cut short goes.
  RemoveDrafts(engine_.config().data_dir);
  RegisterGame();
  Scenes& scenes = Service<Scenes>();
  const std::string first = scene.empty() ? kFirstScene : scene;
  if (!scenes.Has(first)) {
    throw FatalError(
        fmt::format("no scene is called \"{}\"; there are: {}", first, fmt::join(scenes.Names(), ", ")));
  }
  scenes.Load(first);
}

}  // namespace tevra
