#include "throttle.h"

#include <algorithm>

namespace tevra::server {
namespace {

constexpr int kFreeAttempts = 5;
constexpr std::int64_t kFirstWaitSeconds = 4;
constexpr int kMostDoublings = 6;
constexpr std::int64_t kMemorySeconds = 3600;

}  // namespace

bool Throttle::Admit(const std::string& key, std::int64_t now) {
  const std::lock_guard lock(mutex_);
  std::erase_if(attempts_, [&](const auto& entry) { return entry.second.next + kMemorySeconds < now; });
  Attempts& attempts = attempts_[key];
  if (now < attempts.next) return false;
  const int doublings = ++attempts.count - kFreeAttempts;
  attempts.next = now + (doublings < 0 ? 0 : kFirstWaitSeconds << std::min(doublings, kMostDoublings));
  return true;
}

void Throttle::Clear(const std::string& key) {
  const std::lock_guard lock(mutex_);
  attempts_.erase(key);
}

}  // namespace tevra::server
