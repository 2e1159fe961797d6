// Routines: functions that wait, and go on in a later frame.
//
//   Routine Referee::Signal(std::string text) {
//     co_await Seconds(1);
//     co_await ShowPicture();  // another routine, run to its end
//   }
//   Start(Signal("Holding"));
//
// A routine outlives the call that starts it, so it takes its arguments by value and is never a capturing
// lambda.
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace tevra::platform {

struct Task;

/// What a routine can `co_await`. Made by the functions below.
class Wait {
 public:
  enum class Kind { NextFrame, EndOfFrame, GameTime, RealTime, Condition };

  explicit Wait(Kind wait_kind, double wait_seconds = 0, std::function<bool()> wait_done = {})
      : kind(wait_kind), seconds(wait_seconds), done(std::move(wait_done)) {}

  bool await_ready() const { return kind == Kind::Condition && done(); }
  void await_suspend(std::coroutine_handle<> waiting);
  void await_resume() const {}

  Kind kind;
  double seconds;
  std::function<bool()> done;
};

inline Wait NextFrame() { return Wait(Wait::Kind::NextFrame); }
/// Until this frame has been drawn.
inline Wait EndOfFrame() { return Wait(Wait::Kind::EndOfFrame); }
/// Game time, which follows the time scale. Always at least one frame.
inline Wait Seconds(double seconds) { return Wait(Wait::Kind::GameTime, seconds); }
/// Ignores the time scale.
inline Wait RealSeconds(double seconds) { return Wait(Wait::Kind::RealTime, seconds); }
/// Tests the condition now and then once a frame. Capture by reference: GCC 12 destroys by-value captures
/// twice inside a `co_await` expression.
inline Wait Until(std::function<bool()> done) { return Wait(Wait::Kind::Condition, 0, std::move(done)); }
inline Wait While(std::function<bool()> busy) {
  return Until([busy = std::move(busy)] { return !busy(); });
}

/// A routine that has not started. Give it to Component::Start, or `co_await` it from another routine.
class [[nodiscard]] Routine {
 public:
  struct promise_type {
    struct ReturnToCaller : std::suspend_always {
      std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> ended) noexcept {
        return ended.promise().caller;
      }
    };
    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    ReturnToCaller final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { failure = std::current_exception(); }

    std::coroutine_handle<> caller = std::noop_coroutine();
    std::exception_ptr failure;
  };

  Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
  ~Routine() {
    if (frame_) frame_.destroy();
  }

  bool await_ready() const { return false; }
  std::coroutine_handle<> await_suspend(std::coroutine_handle<> caller) {
    frame_.promise().caller = caller;
    return frame_;
  }
  void await_resume() const {
    if (frame_.promise().failure) std::rethrow_exception(frame_.promise().failure);
  }

 private:
  friend class Scheduler;
  explicit Routine(std::coroutine_handle<promise_type> frame) : frame_(frame) {}

  std::coroutine_handle<promise_type> frame_;
};

/// A started routine or timed call. Dropping the handle does not stop it.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(const std::shared_ptr<Task>& task) : task_(task) {}

  bool IsRunning() const;
  /// A routine that stops itself runs on to its next wait.
  void Stop();

 private:
  std::weak_ptr<Task> task_;
};

}  // namespace tevra::platform
