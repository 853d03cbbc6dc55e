/*
 * Plays the pitcher's and batter's animations without a scene, one sixtieth of a second at a time,
 * and checks the frame at which each event fires. The test sets the bools that the game would set,
 * since those move the animator between states. The events only call out: one named Idle does not
 * bring the Idle state back.
 */
#include "field/plate/plate_animations.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "field/park/ballpark_loader.h"

namespace pennantry {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Plays an animator frame by frame and notes each event with its frame.
struct Played {
    explicit Played(std::shared_ptr<const engine::AnimatorController> c, const std::vector<std::string>& events)
        : animator(std::move(c))
    {
        for (const std::string& e : events) {
            // The callback keeps a pointer to this object, so a Played must not be copied or moved
            // once built.
            animator.BindEvent(e, [this, e] { calls.push_back(e + "@" + std::to_string(frame)); });
        }
    }
    void Frames(int n)
    {
        for (int i = 0; i < n; ++i) {
            // Counted before the update, so the first update's events carry frame 1.
            ++frame;
            animator.Update(kFrame);
        }
    }
    engine::Animator animator;
    std::vector<std::string> calls;
    int frame = 0;
};

TEST(PlateAnimationsTest, TheDeliveryReleasesAtTheParksMomentsAndRestsWhenThePitchIsCleared)
{
    const PitchClip& clip = GetBallpark(1).pitchClip;
    Played p(PitcherAnimation(clip), {"AllowRunnersToStealI", "StartPitch", "Idle"});
    p.Frames(5);
    EXPECT_EQ(p.animator.CurrentStateName(), "Idle");
    p.animator.SetBool("Idle", false);
    p.animator.SetBool("Pitch", true);
    // An event n frames into the delivery therefore lands on frame 5 + n, as 12 does on 17.
    p.Frames(1);  // frame 6 enters the delivery and plays its first frame
    p.Frames(59);
    // 0.20 s, 0.50 s and 0.90 s into the delivery: 12, 30 and 54 frames from frame 6.
    EXPECT_EQ(p.calls, (std::vector<std::string>{"AllowRunnersToStealI@17", "StartPitch@35", "Idle@59"}));
    EXPECT_EQ(p.animator.CurrentStateName(), "Pitch");
    p.animator.SetBool("IsAfterPitch", true);
    p.Frames(1);
    EXPECT_EQ(p.animator.CurrentStateName(), "AfterPitch");
    p.animator.SetBool("Pitch", false);
    p.Frames(1);
    EXPECT_EQ(p.animator.CurrentStateName(), "Idle");
}

TEST(PlateAnimationsTest, TheSwingOpensTheHitboxThenGoesAroundMissesAndEnds)
{
    const SwingClip& clip = GetBallpark(1).swingClip;
    Played p(BatterAnimation(clip), {"activateHitbox", "WentAround", "SwingAndMiss", "Idle"});
    p.animator.SetBool("Idle", false);
    p.animator.SetBool("Swing", true);
    // The swing starts on frame 1, and a time between frames fires on the next one: 0.12 s is 7.2
    // frames, so frame 8.
    p.Frames(30);
    // 0.05, 0.12, 0.25 and 0.38 s from the swing's first frame.
    EXPECT_EQ(p.calls, (std::vector<std::string>{"activateHitbox@3", "WentAround@8", "SwingAndMiss@15", "Idle@23"}));
    EXPECT_EQ(p.animator.CurrentStateName(), "Swing");
    p.animator.SetBool("Swing", false);
    p.Frames(1);
    EXPECT_EQ(p.animator.CurrentStateName(), "Idle");
}

}  // namespace
}  // namespace pennantry
