#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <string>

namespace tevra::server {

/// Slows repeated attempts: after a few free ones, each must wait twice as long as the one before.
class Throttle {
 public:
  /// Counts an attempt at the time `now`, in seconds. False when it comes too soon.
  bool Admit(const std::string& key, std::int64_t now);

  /// Forgives all attempts, after one has succeeded.
  void Clear(const std::string& key);

 private:
  struct Attempts {
    int count = 0;
    std::int64_t next = 0;
  };

  std::mutex mutex_;
  std::map<std::string, Attempts> attempts_;
};

}  // namespace tevra::server
