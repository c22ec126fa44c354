#pragma once
// Timed routines: C++20 coroutines owned by a behaviour.
//
//   engine::Routine Blink() {
//     for (;;) { co_await engine::WaitSeconds(1.0f); Toggle(); }
//   }
//   StartRoutine(Blink());
//
// The first pass runs at once inside StartRoutine, up to the first co_await.
// The scheduler resumes a routine during the frame in which its wait is over.
#include <coroutine>
#include <exception>
#include <utility>

namespace engine {

enum class WaitKind { None, Seconds, NextFrame };

class Routine {
 public:
  struct promise_type {
    WaitKind waitKind = WaitKind::None;
    float waitSeconds = 0;
    Routine get_return_object() {
      return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { throw; }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      Reset();
      handle_ = std::exchange(o.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { Reset(); }

  bool Done() const { return !handle_ || handle_.done(); }
  // Runs the routine up to its next wait; returns what it waits for.
  WaitKind Resume(float* seconds) {
    handle_.promise().waitKind = WaitKind::None;
    handle_.resume();
    if (handle_.done()) return WaitKind::None;
    *seconds = handle_.promise().waitSeconds;
    return handle_.promise().waitKind;
  }

 private:
  void Reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

// co_await WaitSeconds(s): resume in the first frame at least s seconds of
// frame time later.
struct WaitSeconds {
  // Spelled out: clang 14 has no aggregate initialisation from parentheses.
  explicit WaitSeconds(float s) : seconds(s) {}
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept {
    h.promise().waitKind = WaitKind::Seconds;
    h.promise().waitSeconds = seconds;
  }
  void await_resume() const noexcept {}
};

// co_await NextFrame(): resume in the next frame.
struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept {
    h.promise().waitKind = WaitKind::NextFrame;
  }
  void await_resume() const noexcept {}
};

}  // namespace engine
