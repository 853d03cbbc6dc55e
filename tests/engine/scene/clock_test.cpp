/*
 * Checks when delayed calls and coroutines resume on the game clock, which moves 10 ticks a frame
 * and counts 600 ticks a second. Small components note the tick or frame at which they start and
 * resume, and the tests compare these with exact values. Destroying a component must also drop the
 * waits it owns.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/app.h"
#include "engine/scene/coroutine.h"

namespace {

// Runs frames until `done` or a limit, returning the clock when it turned true.
struct Waiter : engine::Component {
    // -1 means not reached yet; the clock is never negative here, so Update can use it as its
    // guard.
    int64_t startedAt = -1;
    int64_t startFrame = -1;
    int64_t endedAt = -1;
    int64_t endFrame = -1;
    double seconds = 0;
    void Update() override
    {
        // Without this guard each frame would start another wait and overwrite the start time.
        if (startedAt >= 0) {
            return;
        }
        startedAt = node().app().clock().ticks();
        startFrame = node().app().clock().frame();
        Invoke(seconds, [this] {
            endedAt = node().app().clock().ticks();
            endFrame = node().app().clock().frame();
        });
    }
};

TEST(GameClock, WaitsEndExactlyOnTheirTickAndNeverInTheFrameThatStartedThem)
{
    struct Case {
        double seconds;
        int64_t ticks;  // from the frame that asked to the frame that ran it
    };
    // 0.15 s is 90 ticks, or nine frames. Waits that end between frames run at the next one: 0.01
    // s is 6 ticks and runs at 10, 0.02 s is 12 and runs at 20. A zero wait still takes one frame.
    // An exact wait rounded up by a single tick would come out a whole frame late.
    for (const Case c : {Case{0.15, 90}, Case{0.7, 420}, Case{0.5, 300},
                         Case{0.0, 10}, Case{0.01, 10}, Case{0.02, 20}}) {
        engine::App app;
        auto* w = app.scene().Add("w")->AddComponent<Waiter>();
        // Set before the first frame, since the first Update reads it.
        w->seconds = c.seconds;
        app.RunFrames(100);
        ASSERT_GE(w->endedAt, 0) << c.seconds;
        EXPECT_EQ(w->endedAt - w->startedAt, c.ticks) << c.seconds;
        EXPECT_GT(w->endFrame, w->startFrame) << c.seconds;
    }
}

TEST(GameClock, WaitOfFifteenHundredthsIsNineFrames)
{
    engine::App app;
    auto* w = app.scene().Add("w")->AddComponent<Waiter>();
    w->seconds = 0.15;
    app.RunFrames(20);
    EXPECT_EQ(w->endFrame - w->startFrame, 9);
}

TEST(GameClock, DueContinuationsRunInOrderOfTheirEnd)
{
    engine::App app;
    std::vector<std::string> log;
    auto* n = app.scene().Add("n")->AddComponent<engine::Component>();
    n->Invoke(0.2, [&] { log.push_back("late"); });
    // Asked for after the longer wait but due sooner, at tick 60 against 120. Its twin below is
    // due at the same tick, and the tie keeps the order of the calls.
    n->Invoke(0.1, [&] { log.push_back("early"); });
    n->NextFrame([&] { log.push_back("next"); });
    n->Invoke(0.1, [&] { log.push_back("early2"); });
    app.RunFrames(30);
    EXPECT_EQ(log, (std::vector<std::string>{"next", "early", "early2", "late"}));
}

TEST(GameClock, ContinuationsOfADestroyedComponentAreDropped)
{
    engine::App app;
    int runs = 0;
    auto* node = app.scene().Add("n");
    node->AddComponent<engine::Component>()->Invoke(0.1, [&] { ++runs; });
    app.Destroy(*node);
    // 200 ticks, well past the 60 at which the call would have been due.
    app.RunFrames(20);
    EXPECT_EQ(runs, 0);
}

struct Stepper : engine::Component {
    std::vector<int64_t> resumedAt;
    engine::Coroutine Routine()
    {
        // Runs within Start, before the first wait, so the first entry is the starting tick.
        resumedAt.push_back(node().app().clock().ticks());
        co_await engine::WaitSeconds{0.15};
        resumedAt.push_back(node().app().clock().ticks());
        co_await engine::WaitFrames{1};
        resumedAt.push_back(node().app().clock().ticks());
        co_await engine::WaitFrames{3};
        resumedAt.push_back(node().app().clock().ticks());
    }
    void Start() override { StartCoroutine(Routine()); }
};

TEST(GameClock, CoroutineWaitsOnTheGameClock)
{
    engine::App app;
    auto* s = app.scene().Add("s")->AddComponent<Stepper>();
    app.RunFrames(30);
    // Started in frame 1 (tick 10): +90, +1 frame, +3 frames.
    EXPECT_EQ(s->resumedAt, (std::vector<int64_t>{10, 100, 110, 140}));
}

TEST(GameClock, CoroutineStopsWithItsComponent)
{
    engine::App app;
    auto* node = app.scene().Add("s");
    auto* s = node->AddComponent<Stepper>();
    app.RunFrames(2);
    // Read before the node is destroyed, since the component goes with it. Only the entry before
    // the first wait exists yet.
    ASSERT_EQ(s->resumedAt.size(), 1u);
    app.Destroy(*node);
    app.RunFrames(30);
    EXPECT_EQ(app.scheduler().PendingCount(), 0u);
}

}  // namespace
