#include "app/application.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "app/settings_check.h"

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

/// Lays `layer` over `config`'s settings. A value that cannot be used leaves the one below it, and is told on
/// the terminal at once and in the log once it opens.
void Adopt(const Settings& layer, EngineConfig& config) {
  for (const auto& [key, value] : layer) {
    const std::optional<std::string> unusable = WhyUnusable(key, value);
    if (!unusable) {
      config.settings[key] = value;
      continue;
    }
    const auto below = config.settings.find(key);
    const std::string kept = below == config.settings.end() || below->second.empty()
                                 ? "it is left unset"
                                 : fmt::format("it stays \"{}\"", below->second);
    std::string warning = fmt::format("The setting {}=\"{}\" {}, so {}.", key, value, *unusable, kept);
    fmt::print(stderr, "{}\n", warning);
    config.early_warnings.push_back(std::move(warning));
  }
}

Settings ReadSettings(const std::filesystem::path& file) {
  try {
    Settings settings;
    const auto object = nlohmann::json::parse(ReadFile(file)).get<nlohmann::json::object_t>();
    for (const auto& [key, value] : object)
      settings[key] = value.is_string() ? value.get<std::string>() : value.dump();
    return settings;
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
  Adopt(ReadSettings(config.assets_dir / kSettingsFile), config);
  // A folder that was asked for holds everything, the stored login too.
  if (!options.data_dir.empty()) config.settings["keyring"] = "off";
  if (FileExists(config.data_dir / kSettingsFile))
    Adopt(ReadSettings(config.data_dir / kSettingsFile), config);
  Adopt(options.settings, config);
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
