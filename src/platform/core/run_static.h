#pragma once

#include <functional>
#include <utility>

namespace tevra::platform {

void AtEveryRunStart(std::function<void()> reset);
void ResetRunStatics();

/// A static variable that outlives scenes but starts afresh with each Engine, so that a test can restart the
/// application inside one process: `static inline RunStatic<bool> IsPaused;`.
/// Static handles and events need no wrapper, since they empty themselves.
template <class T>
class RunStatic {
 public:
  RunStatic() : RunStatic(T{}) {}
  explicit RunStatic(T initial) : value_(initial) {
    AtEveryRunStart([this, initial] { value_ = initial; });
  }
  RunStatic(const RunStatic&) = delete;

  RunStatic& operator=(T value) {
    value_ = std::move(value);
    return *this;
  }
  operator const T&() const { return value_; }
  T& operator*() { return value_; }
  T* operator->() { return &value_; }

 private:
  T value_;
};

}  // namespace tevra::platform
