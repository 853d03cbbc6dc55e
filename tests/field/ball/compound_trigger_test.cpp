// One trigger of many overlapping shapes, as the walls and lines are built:
// a ball sweeping across them, one moved from shape to shape, and one
// destroyed inside or on its way out.
#include "field/ball/compound_trigger.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/physics/collider_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/scene/app.h"
#include "engine/scene/node.h"

namespace pennantry {
namespace {

using Log = std::vector<std::string>;

// Writes "enter <other>" and "exit <other>", with the number of the step
// it heard it in (counted from 0).
class LoggedCompound : public CompoundTrigger {
public:
    explicit LoggedCompound(Log& log) : log_(log) {}

protected:
    void OnCompoundEnter(engine::Node& other) override { Write("enter", other); }
    void OnCompoundExit(engine::Node& other) override { Write("exit", other); }

private:
    void Write(const char* what, engine::Node& other)
    {
        log_.push_back(std::string(what) + " " + other.name() + " @" + std::to_string(node().app().clock().steps()));
    }
    Log& log_;
};

// Destroys its node in the first Update after it is armed.
class DestroyInUpdate : public engine::Component {
public:
    void Update() override
    {
        if (armed) {
            armed = false;
            node().app().Destroy(node());
        }
    }
    bool armed = false;
};

class CompoundTriggerTest : public ::testing::Test {
protected:
    // Boxes of `size` centred at each of `centres` on the x axis, joined
    // into one trigger, and a ball moving at `velocity`.
    void Build(std::vector<float> centres, engine::Point2 size, engine::Point2 velocity = {0, 0})
    {
        app.RegisterScene("field", [this, centres, size, velocity](engine::Scene& s) {
            engine::Node* wall = s.Add("wall");
            std::vector<engine::Node*> parts;
            for (float x : centres) {
                engine::Node* part = wall->AddChild("part");
                part->position = {x, 0};
                part->AddComponent<engine::Collider2D>(engine::ColliderShape::Box(size), true);
                parts.push_back(part);
            }
            compound = wall->AddComponent<LoggedCompound>(log);
            compound->Join(parts);
            ball = s.Add("ball");
            ball->position = {-3, 0};
            ball->AddComponent<engine::Collider2D>(engine::ColliderShape::Circle(0.1f));
            ball->AddComponent<engine::Rigidbody2D>()->SetVelocity(velocity);
            destroyer = ball->AddComponent<DestroyInUpdate>();
        });
        app.LoadSceneNow("field");
    }
    // Frames until the next fixed step has run.
    void NextStep()
    {
        const int64_t steps = app.clock().steps();
        while (app.clock().steps() == steps) {
            app.RunFrame();
        }
    }
    std::string At(int64_t step) const { return " @" + std::to_string(step); }
    Log Take() { return std::exchange(log, {}); }

    engine::App app;
    Log log;
    LoggedCompound* compound = nullptr;
    engine::Node* ball = nullptr;
    DestroyInUpdate* destroyer = nullptr;
};

TEST_F(CompoundTriggerTest, ABallAcrossOverlappingShapesEntersOnceAndLeavesOnce)
{
    // Three shapes overlapping by 0.2, from -0.6 to 2.6.
    Build({0, 1, 2}, {1.2f, 0.4f}, {1.5f, 0});
    bool insideMidway = false;
    while (ball->position.x < 4) {
        app.RunFrame();
        if (ball->position.x > 0.9f && ball->position.x < 1.1f) {
            insideMidway = compound->Inside(*ball);
        }
    }
    const Log seen = Take();
    ASSERT_EQ(seen.size(), 2u) << ::testing::PrintToString(seen);
    EXPECT_EQ(seen[0].rfind("enter ball", 0), 0u);
    EXPECT_EQ(seen[1].rfind("exit ball", 0), 0u);
    EXPECT_TRUE(insideMidway);
    EXPECT_FALSE(compound->Inside(*ball));
}

TEST_F(CompoundTriggerTest, AMoveFromOneShapeToAnotherInOneStepIsNoExitAndAnExitWaitsAStep)
{
    Build({0, 5}, {0.4f, 0.4f});
    ball->position = {0, 0};
    NextStep();
    EXPECT_EQ(Take(), (Log{"enter ball" + At(app.clock().steps() - 1)}));
    // Out of the first shape and into the second in the same pass.
    ball->position = {5, 0};
    NextStep();
    NextStep();
    EXPECT_EQ(Take(), Log{});
    EXPECT_TRUE(compound->Inside(*ball));
    // Out of both: the exit comes in the step after the pass that saw it.
    ball->position = {9, 0};
    NextStep();
    const int64_t left = app.clock().steps();
    EXPECT_EQ(Take(), Log{});
    EXPECT_FALSE(compound->Inside(*ball));
    NextStep();
    EXPECT_EQ(Take(), (Log{"exit ball" + At(left)}));
}

TEST_F(CompoundTriggerTest, ABallDestroyedInsideIsToldItLeftWhileItStillExists)
{
    Build({0, 0.3f}, {0.4f, 0.4f});
    ball->position = {0.15f, 0};
    NextStep();
    ASSERT_EQ(Take().size(), 1u);
    app.Destroy(*ball);
    app.RunFrame();
    EXPECT_EQ(Take(), (Log{"exit ball" + At(app.clock().steps())}));
    app.RunFrames(6);
    EXPECT_EQ(Take(), Log{});
}

TEST_F(CompoundTriggerTest, ABallDestroyedWithItsExitWaitingIsDropped)
{
    Build({0}, {0.4f, 0.4f});
    ball->position = {0, 0};
    NextStep();
    ASSERT_EQ(Take().size(), 1u);
    // Frames of 10 ticks, steps of 12: the frame after one ending on a
    // multiple of 60 ticks runs no step. In a frame with a step the pass sees
    // the ball leave and its Update destroys it; the step that would tell
    // the exit comes a frame later, when the ball is gone.
    while (app.clock().ticks() % 60 == 0) {
        app.RunFrame();
    }
    ball->position = {3, 0};
    destroyer->armed = true;
    app.RunFrames(6);
    EXPECT_EQ(Take(), Log{});
}

}  // namespace
}  // namespace pennantry
