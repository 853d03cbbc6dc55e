/*
 * Drives the cheque's pad with pointer presses, moves and releases, then reads back the line
 * renderers found under the pad's node. The fixture's constructor leaves a cheque open and keeps
 * the pad's position and size, from which the tests work out where to press. The tests cover how a
 * stroke grows, when a clear takes effect and what a new cheque starts with.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/gfx/sprite_renderer.h"
#include "engine/scene/clock.h"
#include "free_agent_fixture.h"

namespace pennantry {
namespace {

// The cheque of the first free agent open on its pad.
class SigningPad : public free_agent_test::FreeAgentTest {
protected:
    // The pad is measured last, once the clicks through the chooser have brought its cheque up.
    SigningPad()
    {
        Rich();
        OpenDetail(0);
        driver.Click(free_agent::kSign);
        driver.Click(free_agent::kCutCard(0));
        driver.Click(free_agent::kCutContinue);
        engine::Node& pad = driver.Get(free_agent::kPad);
        origin = pad.WorldPosition();
        size = pad.size;
    }

    std::vector<engine::LineRenderer*> Strokes() const
    {
        std::vector<engine::LineRenderer*> lines;
        driver.Get(free_agent::kPad).GetComponentsInChildren(lines);
        // A destroyed node may still turn up among the children, so it is dropped here and the
        // counts cover live strokes.
        std::erase_if(lines, [](engine::LineRenderer* l) { return l->node().destroyed(); });
        return lines;
    }
    // Turns fractions of the pad into a screen position: At(0.5f, 0.5f) is its middle.
    engine::Point2 At(float fx, float fy) const { return {origin.x + size.x * fx, origin.y + size.y * fy}; }

    engine::Point2 origin;
    engine::Point2 size;
};

TEST_F(SigningPad, AStrokeGrowsWithTheHeldPointerAndTheHintGoesAtTheFirstTouch)
{
    EXPECT_TRUE(driver.Visible(free_agent::kSignHere));
    Stroke(At(0.1f, 0.5f), At(0.6f, 0.4f), 5);
    EXPECT_FALSE(driver.Visible(free_agent::kSignHere));
    ASSERT_EQ(Strokes().size(), 1u);
    // Two points at the press, then one for each move.
    EXPECT_EQ(Strokes()[0]->positionCount(), 7u);
    // Stroke points are relative to the pad, so the origin that At() added is absent here.
    EXPECT_FLOAT_EQ(Strokes()[0]->points().back().x, size.x * 0.6f);

    // A pointer that stays put adds nothing; a press outside the pad draws nothing.
    driver.PointerDown(At(0.8f, 0.5f));
    driver.PointerMove(At(0.8f, 0.5f));
    driver.PointerUp(At(0.8f, 0.5f));
    EXPECT_EQ(Strokes().back()->positionCount(), 2u);
    // This drag starts outside and ends in the middle of the pad; the count stays at 2, so
    // entering the pad with the pointer held starts no stroke.
    Stroke({origin.x - 200, origin.y - 100}, At(0.5f, 0.5f));
    EXPECT_EQ(Strokes().size(), 2u);
}

TEST_F(SigningPad, ClearTakesTheStrokesASecondLaterAndKeepsOnesDrawnInThatSecond)
{
    Stroke(At(0.1f, 0.3f), At(0.4f, 0.6f));
    Stroke(At(0.5f, 0.3f), At(0.9f, 0.6f));
    driver.Click(free_agent::kClearPad);
    // A stroke drawn while the clear waits: five frames.
    Stroke(At(0.2f, 0.8f), At(0.7f, 0.8f), 3);
    const int framesPerSecond = static_cast<int>(engine::kTicksPerSecond / engine::kFrameTicks);
    // The stroke above used five frames of the second, so this wait ends one frame short of it and
    // the next frame tips it over.
    driver.Frames(framesPerSecond - 1 - 5);
    EXPECT_EQ(Strokes().size(), 3u) << "not before the second is up";
    driver.Frames(1);
    ASSERT_EQ(Strokes().size(), 1u);
    // The height tells which stroke survived: the late one was drawn at 0.8, the two cleared ones
    // began at 0.3.
    EXPECT_EQ(Strokes()[0]->points().front().y, size.y * 0.8f);
    // The confirm works with or without a signature.
    driver.Click(free_agent::kConfirm);
    EXPECT_EQ(driver.SceneName(), scenes::kRoster);
}

TEST_F(SigningPad, AChequeWrittenAnewStartsOnABlankPad)
{
    // Leaves a mark on the first player's cheque, so that a pad kept between cheques would show up
    // when the second player's is opened.
    Stroke(At(0.1f, 0.3f), At(0.4f, 0.6f));
    driver.Click(free_agent::kChequeBack);
    driver.Click(free_agent::kCardButton(1));
    driver.Click(free_agent::kSign);
    driver.Click(free_agent::kCutCard(0));
    driver.Click(free_agent::kCutContinue);
    EXPECT_TRUE(Strokes().empty());
    EXPECT_TRUE(driver.Visible(free_agent::kSignHere));
}

}  // namespace
}  // namespace pennantry
