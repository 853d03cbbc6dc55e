/*
 * Holds timed tasks and suspended coroutines, and runs what is due when RunDue is called. A
 * coroutine is adopted under an id, and each of its waits becomes an ordinary entry whose task
 * resumes that id. Going through the id instead of the handle lets a late resume find nothing and
 * return once the routine has ended or been dropped.
 */
#include "engine/scene/scheduler.h"

#include <algorithm>

#include "engine/scene/coroutine.h"

namespace engine {

Scheduler::~Scheduler() { Clear(); }

void Scheduler::Clear()
{
    entries_.clear();
    auto routines = std::move(routines_);
    routines_.clear();
    for (auto& [id, r] : routines) {
        r.handle.destroy();
    }
}

void Scheduler::At(int64_t endTick, std::weak_ptr<int> owner, bool owned, Task task)
{
    entries_.push_back(Entry{endTick, clock_.frame(), nextSeq_++, std::move(owner), owned, std::move(task)});
}

uint64_t Scheduler::Adopt(std::coroutine_handle<> handle, std::weak_ptr<int> owner, bool owned)
{
    const uint64_t id = nextRoutine_++;
    routines_.emplace(id, Routine{handle, std::move(owner), owned});
    return id;
}

void Scheduler::ResumeAt(uint64_t routine, int64_t endTick)
{
    // The entry has no owner of its own: Resume checks the routine's owner and can also destroy
    // its frame.
    At(endTick, {}, false, [this, routine] { Resume(routine); });
}

void Scheduler::Resume(uint64_t routine)
{
    auto it = routines_.find(routine);
    if (it == routines_.end()) {
        return;
    }
    if (it->second.owned && it->second.owner.expired()) {
        it->second.handle.destroy();
        routines_.erase(it);
        return;
    }
    std::coroutine_handle<> handle = it->second.handle;
    try {
        handle.resume();
    } catch (...) {
        // A routine that threw is over: drop it, then report the error.
        if (auto again = routines_.find(routine); again != routines_.end()) {
            routines_.erase(again);
            handle.destroy();
        }
        throw;
    }
    if (handle.done()) {
        // The frame may have been erased while it ran (Clear from inside).
        auto again = routines_.find(routine);
        if (again != routines_.end()) {
            routines_.erase(again);
            handle.destroy();
        }
    }
}

void Scheduler::DropDeadRoutines()
{
    for (auto it = routines_.begin(); it != routines_.end();) {
        if (it->second.owned && it->second.owner.expired()) {
            it->second.handle.destroy();
            it = routines_.erase(it);
        } else {
            ++it;
        }
    }
}

void Scheduler::RunDue()
{
    // Frees routines of departed owners now, however far off their next wait ends.
    DropDeadRoutines();
    const int64_t now = clock_.ticks();
    const int64_t frame = clock_.frame();
    std::vector<Entry> due;
    for (auto it = entries_.begin(); it != entries_.end();) {
        // An entry made in frame 5 for tick 50 has already reached its tick, but the frame test
        // holds it until frame 6.
        if (it->frame < frame && it->endTick <= now) {
            due.push_back(std::move(*it));
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
    std::sort(due.begin(), due.end(), [](const Entry& a, const Entry& b) {
        return a.endTick != b.endTick ? a.endTick < b.endTick : a.seq < b.seq;
    });
    // Entries scheduled while these run belong to this frame and wait for the next.
    for (auto& entry : due) {
        // An earlier task of this batch may have ended the owner.
        if (entry.owned && entry.owner.expired()) {
            continue;
        }
        entry.task();
    }
}

}  // namespace engine

namespace engine {

void WaitSeconds::await_suspend(Coroutine::Handle h) const
{
    auto& p = h.promise();
    // Asked at tick 600, 0.15 s ends at 690, which frame 69 reaches exactly.
    p.scheduler->ResumeAt(p.id, p.scheduler->now() + SecondsToTicks(seconds));
}

void WaitFrames::await_suspend(Coroutine::Handle h) const
{
    auto& p = h.promise();
    // Zero and negative counts wait one frame; 3 asked at tick 600 ends at 630.
    const int64_t count = frames > 1 ? frames : 1;
    p.scheduler->ResumeAt(p.id, p.scheduler->now() + count * kFrameTicks);
}

}  // namespace engine
