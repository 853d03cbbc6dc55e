#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <utility>

#include "engine/scene/app.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/scene/system.h"

// The fixed steps of a headless game timed as its frames run them, and
// nothing else of the frame: from the step's first FixedUpdate (a component
// made before the scene's, so the first one called) to the end of the
// overlap pass and its trigger handlers (a system added after the scene's,
// so the last one to step). Two clock reads a step are all it adds.
namespace bench {

class FixedStepTimer {
public:
    // Before the game's scene loads.
    void Install(engine::App& app)
    {
        app.appRoot().AddChild("fixed step timer")->AddComponent<StartMark>(*this);
    }

    // Nanoseconds of the steps since the last Take (or Install), and how many.
    struct Taken {
        int64_t nanoseconds = 0;
        int steps = 0;
    };
    Taken Take() { return std::exchange(taken_, {}); }

    // Seconds of the next step that starts with the game made ready: before
    // each frame `ready` brings the game there, `frame` runs one frame (a
    // frame holds at most one step).
    template <typename Ready, typename Frame>
    double TimeNextStep(Ready&& ready, Frame&& frame)
    {
        for (;;) {
            ready();
            Take();
            frame();
            if (const Taken taken = Take(); taken.steps > 0) {
                return static_cast<double>(taken.nanoseconds) * 1e-9;
            }
        }
    }

private:
    using Clock = std::chrono::steady_clock;

    class EndMark : public engine::System {
    public:
        explicit EndMark(FixedStepTimer& timer) : timer_(timer) {}
        void FixedStep() override
        {
            timer_.taken_.nanoseconds +=
                std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now() - timer_.stepStart_).count();
            ++timer_.taken_.steps;
        }

    private:
        FixedStepTimer& timer_;
    };

    class StartMark : public engine::Component {
    public:
        explicit StartMark(FixedStepTimer& timer) : timer_(timer) {}
        // Every object of the scene woke, so its systems are there: the end
        // mark steps after them.
        void Start() override { node().app().AddSystem(std::make_unique<EndMark>(timer_)); }
        void FixedUpdate() override { timer_.stepStart_ = Clock::now(); }

    private:
        FixedStepTimer& timer_;
    };

    Clock::time_point stepStart_;
    Taken taken_;
};

}  // namespace bench
