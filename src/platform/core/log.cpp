#include "platform/core/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <algorithm>
#include <memory>

namespace tevra::platform {
namespace {

constexpr size_t kMaxFileBytes = 2 << 20;
constexpr size_t kOlderFilesKept = 1;

std::unique_ptr<spdlog::logger> logger;
std::vector<LogCapture*> captures;

}  // namespace

void OpenLog(const std::filesystem::path& file) {
  try {
    logger = std::make_unique<spdlog::logger>("tevra", std::make_shared<spdlog::sinks::rotating_file_sink_mt>(
                                                           file, kMaxFileBytes, kOlderFilesKept));
    logger->set_pattern("%Y-%m-%d %T.%e %L %v");
    logger->set_error_handler([](const std::string&) {});
    // What went wrong is on the disk even if the game is killed next.
    logger->flush_on(spdlog::level::err);
  } catch (const spdlog::spdlog_ex&) {
    logger.reset();
  }
}

void FlushLog() {
  if (logger) logger->flush();
}

void CloseLog() { logger.reset(); }

void WriteLog(LogLevel level, fmt::string_view format, fmt::format_args arguments) {
  constexpr spdlog::level::level_enum kLevels[] = {spdlog::level::info, spdlog::level::warn,
                                                   spdlog::level::err};
  const std::string line = fmt::vformat(format, arguments);
  if (logger) logger->log(kLevels[static_cast<int>(level)], spdlog::string_view_t(line));
  for (LogCapture* capture : captures) capture->lines.push_back(line);
}

LogCapture::LogCapture() { captures.push_back(this); }

LogCapture::~LogCapture() { std::erase(captures, this); }

bool LogCapture::Contains(std::string_view text) const {
  return std::ranges::any_of(lines, [text](const std::string& line) { return line.find(text) != line.npos; });
}

}  // namespace tevra::platform
