#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "engine/scene/clock.h"

namespace engine {

// Delayed and frame-stepped continuations on the main thread. An entry is due
// in the first frame whose clock reached its end tick, never in the frame that
// scheduled it; due entries run in order of end tick, then of scheduling.
// An entry with an owner token is dropped once the owner is gone.
class Scheduler {
public:
    using Task = std::function<void()>;

    explicit Scheduler(const GameClock& clock) : clock_(clock) {}
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;
    ~Scheduler();

    // Runs `task` once the clock reached `endTick` (and a later frame began).
    void At(int64_t endTick, std::weak_ptr<int> owner, bool owned, Task task);
    void After(double seconds, std::weak_ptr<int> owner, bool owned, Task task)
    {
        At(clock_.ticks() + SecondsToTicks(seconds), std::move(owner), owned, std::move(task));
    }

    // Coroutines: the scheduler owns a started routine's frame until it ends
    // or its owner goes.
    uint64_t Adopt(std::coroutine_handle<> handle, std::weak_ptr<int> owner, bool owned);
    void ResumeAt(uint64_t routine, int64_t endTick);
    void Resume(uint64_t routine);

    // The continuation phase of a frame.
    void RunDue();
    int64_t now() const { return clock_.ticks(); }
    size_t PendingCount() const { return entries_.size(); }
    void Clear();

private:
    struct Entry {
        int64_t endTick;
        int64_t frame;  // the frame that scheduled it
        uint64_t seq;
        std::weak_ptr<int> owner;
        bool owned;
        Task task;
    };
    struct Routine {
        std::coroutine_handle<> handle;
        std::weak_ptr<int> owner;
        bool owned;
    };

    void DropDeadRoutines();

    const GameClock& clock_;
    std::vector<Entry> entries_;
    std::map<uint64_t, Routine> routines_;
    uint64_t nextSeq_ = 1;
    uint64_t nextRoutine_ = 1;
};

}  // namespace engine
