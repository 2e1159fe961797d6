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

/// Where the game writes its own records: the data folder and the folders of its logins, data files, cache
/// and team bundles. Other folders in the data folder, such as that of a server started beside the game,
/// belong to other programs, whose drafts may be in the middle of being written.
std::vector<std::filesystem::path> FoldersOfRecords(const EngineConfig& config) {
  const std::filesystem::path& data = config.data_dir;
  const auto bundles = config.settings.find("bundle_cache");
  return {data, data / "credentials", data / "data", data / "cache",
          data / (bundles == config.settings.end() ? std::string("Bundles") : bundles->second)};
}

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
  for (const std::filesystem::path& folder : FoldersOfRecords(engine_.config())) RemoveDrafts(folder);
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
