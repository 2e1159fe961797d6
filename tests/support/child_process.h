#pragma once

#include <sys/types.h>

#include <functional>
#include <string>
#include <vector>

namespace tevra {

/// A process whose standard output the test can read. It is killed with this object, and with the test.
class ChildProcess {
 public:
  /// Runs a function in a copy of this process.
  explicit ChildProcess(const std::function<void()>& work);
  /// Runs a program.
  explicit ChildProcess(const std::vector<std::string>& command);
  ChildProcess(const ChildProcess&) = delete;
  ~ChildProcess();

  /// Waits for a whole line. Empty once the output has ended.
  std::string ReadLine();
  /// With no chance to tidy up.
  void Kill();

 private:
  pid_t id_ = 0;
  int output_ = -1;
};

}  // namespace tevra
