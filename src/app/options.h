#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "platform/core/math.h"

namespace tevra {

using Settings = std::map<std::string, std::string, std::less<>>;

/// The command line of the game and of its scripted player.
struct Options {
  std::optional<uint64_t> seed;
  /// Empty for the user's own folder.
  std::filesystem::path data_dir;
  glm::ivec2 size{1280, 720};
  std::optional<int> fps;
  /// Empty for the menu.
  std::string scene;
  bool developer = false;
  Settings settings;
};

/// Reads the command line and calls `run`. A bad option, or an exception, becomes one line on standard error.
/// Gives the program's exit status.
int RunProgram(int argc, const char* const* argv, const std::string& description,
               const std::function<void(const Options&)>& run);

}  // namespace tevra
