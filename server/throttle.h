#pragma once

#include <cstdint>
#include <deque>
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

/// Holds a key to a number of attempts within a stretch of time, however they are spread.
class Ceiling {
 public:
  Ceiling(int most, std::int64_t seconds) : most_(most), seconds_(seconds) {}

  /// Counts an attempt at the time `now`, in seconds. False, counting nothing, when the key has had its most.
  bool Admit(const std::string& key, std::int64_t now);
  /// Takes back the key's latest attempt, after it has succeeded.
  void Forgive(const std::string& key);

 private:
  const int most_;
  const std::int64_t seconds_;
  std::mutex mutex_;
  std::map<std::string, std::deque<std::int64_t>> attempts_;
};

}  // namespace tevra::server
