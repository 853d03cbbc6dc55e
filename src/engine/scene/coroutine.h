#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

#include "engine/scene/clock.h"

namespace engine {

class Scheduler;

// A routine that waits on the game clock between its steps:
//
//     engine::Coroutine PostPitchWait() {
//         co_await engine::WaitSeconds{0.15};
//         ...
//     }
//     StartCoroutine(PostPitchWait());
//
// It runs synchronously up to its first co_await; each wait resumes it from the
// frame loop's continuation phase. It is dropped when its component goes.
class Coroutine {
public:
    struct promise_type {
        Scheduler* scheduler = nullptr;
        uint64_t id = 0;
        std::exception_ptr error;

        Coroutine get_return_object() { return Coroutine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::rethrow_exception(std::current_exception()); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    explicit Coroutine(Handle handle) : handle_(handle) {}
    Coroutine(Coroutine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Coroutine& operator=(Coroutine&&) = delete;
    Coroutine(const Coroutine&) = delete;
    ~Coroutine()
    {
        if (handle_) {
            handle_.destroy();
        }
    }
    Handle Release() { return std::exchange(handle_, {}); }

private:
    Handle handle_;
};

// co_await WaitSeconds{0.15}: resumes in the first frame whose clock reached
// now + 0.15 s (90 ticks), never in the current frame.
struct WaitSeconds {
    double seconds = 0;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Coroutine::Handle h) const;
    void await_resume() const noexcept {}
};

// co_await WaitFrames{1}: resumes in the continuation phase of the next frame
// (or of the n-th frame from now).
struct WaitFrames {
    int frames = 1;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Coroutine::Handle h) const;
    void await_resume() const noexcept {}
};

}  // namespace engine
