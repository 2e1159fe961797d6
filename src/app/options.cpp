#include "app/options.h"

#include <fmt/format.h>
#include <CLI/CLI.hpp>
#include <algorithm>

namespace tevra {
namespace {

constexpr int kFailed = 1;
constexpr int kBadUsage = 2;
constexpr int kSmallestSide = 64;
constexpr int kLargestSide = 8192;
// The engine cuts a longer frame short.
constexpr int kLeastFps = 10;
constexpr int kMostFps = 1000;

glm::ivec2 ParseSize(const std::string& text) {
  std::istringstream stream(text);
  glm::ivec2 size;
  char by = 0;
  if (!(stream >> size.x >> by >> size.y) || !stream.eof() || by != 'x' ||
      size != glm::clamp(size, kSmallestSide, kLargestSide)) {
    throw CLI::ValidationError("--size", fmt::format("\"{}\" is not WIDTHxHEIGHT, each from {} to {}", text,
                                                     kSmallestSide, kLargestSide));
  }
  return size;
}

void ParseSetting(const std::string& text, Settings& settings) {
  const size_t equals = text.find('=');
  if (equals == 0 || equals == text.npos) throw CLI::ValidationError("--set", "expected KEY=VALUE");
  settings[text.substr(0, equals)] = text.substr(equals + 1);
}

void Describe(CLI::App& parser, Options& options) {
  parser.add_option("--seed", options.seed, "The same seed and the same inputs give the same game");
  parser.add_option("--data-dir", options.data_dir, "Holds everything that the game writes");
  parser.add_option_function<std::string>(
      "--size", [&](const std::string& text) { options.size = ParseSize(text); }, "WIDTHxHEIGHT in pixels");
  parser.add_option("--fps", options.fps, "Frames a second")->check(CLI::Range(kLeastFps, kMostFps));
  parser.add_option("--scene", options.scene, "The scene to open instead of the menu");
  parser.add_flag("--developer", options.developer, "Turns on the developer's keys, panels and read-outs");
  const auto set = [&](const std::vector<std::string>& texts) {
    for (const std::string& text : texts) ParseSetting(text, options.settings);
  };
  parser.add_option_function<std::vector<std::string>>("--set", set, "KEY=VALUE, over the settings files")
      ->allow_extra_args(false);
}

int Report(const char* program, std::string message, int status) {
  std::ranges::replace(message, '\n', ' ');
  fmt::print(stderr, "{}: {}\n", std::filesystem::path(program).filename().string(), message);
  return status;
}

}  // namespace

int RunProgram(int argc, const char* const* argv, const std::string& description,
               const std::function<void(const Options&)>& run) {
  Options options;
  CLI::App parser(description);
  try {
    Describe(parser, options);
    parser.parse(argc, argv);
    run(options);
    return 0;
  } catch (const CLI::Success& help) {
    return parser.exit(help);
  } catch (const CLI::ParseError& error) {
    return Report(argv[0], error.what(), kBadUsage);
  } catch (const std::exception& error) {
    return Report(argv[0], error.what(), kFailed);
  }
}

}  // namespace tevra
