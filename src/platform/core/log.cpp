/*
 * Sends each formatted line to a rotating file, if one is open, and to every living capture; the
 * logger and the list of captures are shared by the whole program. Standard error can be pointed
 * at a temporary file for a while. When that ends, the text is read back and logged as warnings.
 */
#include "platform/core/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <unistd.h>

#include <algorithm>
#include <memory>

namespace tevra::platform {
namespace {

// 2 MiB, so about 4 MiB on disk together with the older file.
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
    // By default spdlog reports its own failures on standard error; the empty handler keeps them
    // off the terminal.
    logger->set_error_handler([](const std::string&) {});
    // What went wrong is on the disk even if the game is killed next.
    logger->flush_on(spdlog::level::err);
  } catch (const spdlog::spdlog_ex&) {
    // A null logger makes WriteLog and FlushLog pass over the file.
    logger.reset();
  }
}

void FlushLog() {
  if (logger) logger->flush();
}

void CloseLog() { logger.reset(); }

void WriteLog(LogLevel level, fmt::string_view format, fmt::format_args arguments) {
  // Indexed by the value of LogLevel, so both have to keep the same order.
  constexpr spdlog::level::level_enum kLevels[] = {spdlog::level::info, spdlog::level::warn,
                                                   spdlog::level::err};
  const std::string line = fmt::vformat(format, arguments);
  // Passed as a plain view, so braces in the finished line are not read as a format.
  if (logger) logger->log(kLevels[static_cast<int>(level)], spdlog::string_view_t(line));
  for (LogCapture* capture : captures) capture->lines.push_back(line);
}

// A file rather than a pipe, which would stop a library that writes more than it holds.
TerminalToLog::TerminalToLog(std::string prefix) : prefix_(std::move(prefix)), file_(std::tmpfile()) {
  if (!file_) return;
  // Text buffered before now still goes to the terminal.
  std::fflush(stderr);
  terminal_ = dup(STDERR_FILENO);
  // `terminal_` stays at -1 unless both calls worked, which tells the destructor that there is
  // nothing to restore.
  if (terminal_ < 0 || dup2(fileno(file_), STDERR_FILENO) < 0) {
    if (terminal_ >= 0) close(terminal_);
    terminal_ = -1;
  }
}

TerminalToLog::~TerminalToLog() {
  if (terminal_ >= 0) {
    // What is still buffered belongs in the file, so it is flushed before the descriptor is
    // switched back.
    std::fflush(stderr);
    dup2(terminal_, STDERR_FILENO);
    close(terminal_);
    std::rewind(file_);
    std::string line;
    for (int letter = 0; (letter = std::fgetc(file_)) != EOF;) {
      if (letter != '\n') {
        line += static_cast<char>(letter);
      } else if (!line.empty()) {
        LogWarning("{}{}", prefix_, std::exchange(line, {}));
      }
    }
    // The last line may lack a newline.
    if (!line.empty()) LogWarning("{}{}", prefix_, line);
  }
  if (file_) std::fclose(file_);
}

LogCapture::LogCapture() { captures.push_back(this); }

LogCapture::~LogCapture() { std::erase(captures, this); }

bool LogCapture::Contains(std::string_view text) const {
  return std::ranges::any_of(lines, [text](const std::string& line) { return line.find(text) != line.npos; });
}

}  // namespace tevra::platform
