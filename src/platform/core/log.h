// The log: a size-capped file in the data folder. Nothing is written to the terminal.
#pragma once

#include <fmt/core.h>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace tevra::platform {

enum class LogLevel { Info, Warning, Error };

/// Lines logged while no file is open are dropped, and so are all lines if the file cannot be written.
void OpenLog(const std::filesystem::path& file);
void FlushLog();
void CloseLog();
void WriteLog(LogLevel level, fmt::string_view format, fmt::format_args arguments);

template <class... Args>
void LogInfo(fmt::format_string<Args...> format, Args&&... args) {
  WriteLog(LogLevel::Info, format, fmt::make_format_args(args...));
}
template <class... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
  WriteLog(LogLevel::Warning, format, fmt::make_format_args(args...));
}
template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
  WriteLog(LogLevel::Error, format, fmt::make_format_args(args...));
}

/// While it exists, whatever this program and its libraries write to the standard error stream goes to the
/// log instead, a line at a time after `prefix`. For libraries that talk to the terminal.
class TerminalToLog {
 public:
  explicit TerminalToLog(std::string prefix);
  TerminalToLog(const TerminalToLog&) = delete;
  ~TerminalToLog();

 private:
  std::string prefix_;
  std::FILE* file_ = nullptr;
  int terminal_ = -1;
};

/// Collects every line logged while it exists.
class LogCapture {
 public:
  LogCapture();
  LogCapture(const LogCapture&) = delete;
  ~LogCapture();
  bool Contains(std::string_view text) const;

  std::vector<std::string> lines;
};

}  // namespace tevra::platform
