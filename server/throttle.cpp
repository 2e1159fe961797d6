/*
 * Limits attempts per key in two ways: Throttle spaces them out with growing waits, Ceiling counts
 * those within a sliding window. Both drop stale keys on each Admit, under their lock, so that the
 * maps do not fill up with keys long gone.
 */
#include "throttle.h"

#include <algorithm>
#include <utility>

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
  // The fifth attempt sets a wait of 4 seconds, the sixth 8, and from the eleventh on it stays at
  // 4 << 6 = 256. An attempt refused above is not counted and does not lengthen the wait.
  const int doublings = ++attempts.count - kFreeAttempts;
  attempts.next = now + (doublings < 0 ? 0 : kFirstWaitSeconds << std::min(doublings, kMostDoublings));
  return true;
}

void Throttle::Clear(const std::string& key) {
  const std::lock_guard lock(mutex_);
  attempts_.erase(key);
}

bool Ceiling::Admit(const std::string& key, std::int64_t now) {
  const std::lock_guard lock(mutex_);
  for (auto entry = attempts_.begin(); entry != attempts_.end();) {
    std::deque<std::int64_t>& times = entry->second;
    while (!times.empty() && times.front() + seconds_ <= now) times.pop_front();
    entry = times.empty() ? attempts_.erase(entry) : std::next(entry);
  }
  // With a most of 3 in 60 seconds and attempts at 0, 10 and 20, one at 59 is refused and one at
  // 60 passes, as the first has then left the window.
  std::deque<std::int64_t>& times = attempts_[key];
  if (std::cmp_greater_equal(times.size(), most_)) return false;
  times.push_back(now);
  return true;
}

void Ceiling::Forgive(const std::string& key) {
  const std::lock_guard lock(mutex_);
  const auto found = attempts_.find(key);
  if (found == attempts_.end()) return;
  found->second.pop_back();
  if (found->second.empty()) attempts_.erase(found);
}

}  // namespace tevra::server
