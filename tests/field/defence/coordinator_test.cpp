// The coordinator on the field: relay men, the loose ball, steals, the zones.
#include <gtest/gtest.h>

#include "defence_fixture.h"

namespace pennantry::defence_test {
namespace {

using P = FielderPosition;

class Coordinator : public DefenceTest {};

TEST_F(Coordinator, ARelayManIsUsedOnlyByAWeakArmFarEnoughAway)
{
    FielderController& lf = F(P::Left);
    FielderController& ss = F(P::Shortstop);
    // From left field the shortstop at his spot is well under three quarters
    // of the way to first, and past it on the way to third.
    EXPECT_FALSE(coordinator().ShouldIThrowToCutoff(5, lf.node(), ss.node(), 1));
    EXPECT_TRUE(coordinator().ShouldIThrowToCutoff(5, lf.node(), ss.node(), 3));
    // With the shortstop moved to the third baseman's spot, an arm of 7 still uses him. The loop
    // below keeps the same positions, so it is the arm alone that makes 8, 9 and 10 throw straight
    // through.
    ss.node().SetWorldPosition(F(P::Third).Where());
    EXPECT_TRUE(coordinator().ShouldIThrowToCutoff(7, lf.node(), ss.node(), 3));
    for (int arm : {8, 9, 10}) {
        EXPECT_FALSE(coordinator().ShouldIThrowToCutoff(arm, lf.node(), ss.node(), 3)) << arm;
    }
}

TEST_F(Coordinator, ALooseBallIsChasedByTheNearestFielderWhoCanMove)
{
    // Just beside the mound, so that the pitcher would be the nearest if he were shown; the second
    // half of the test relies on this.
    ball().ball->SetWorldPosition(park.mound + engine::Vec2{0.05f, 0});
    // The fielding pitcher is hidden (a steal): the nearest shown fielder goes.
    ASSERT_FALSE(F(P::Pitcher).node().ActiveInHierarchy());
    coordinator().HandleLooseBall();
    EXPECT_EQ(F(P::Pitcher).state, FielderState::Idle);
    // Counted over all the fielders, since two men chasing the same ball would be as wrong as
    // none.
    int chasers = 0;
    for (FielderController* f : coordinator().fielderControllers) {
        if (f->state == FielderState::RunToBall) {
            ++chasers;
            EXPECT_TRUE(f->node().ActiveInHierarchy());
            EXPECT_TRUE(f->targettingBall);
        }
    }
    EXPECT_EQ(chasers, 1);
    // Shown, the pitcher on the mound is the nearest.
    F(P::Pitcher).node().SetWorldPosition(park.mound);
    F(P::Pitcher).node().SetActive(true);
    coordinator().HandleLooseBall();
    EXPECT_EQ(F(P::Pitcher).state, FielderState::RunToBall);
}

TEST_F(Coordinator, AStealSendsTheCornerAndSecondBasemenToTheirBases)
{
    // Each of the three must have both the base number and the base's exact point as his target,
    // while the shortstop is left idle.
    coordinator().StealInProgress();
    struct Case {
        P who;
        int base;
        engine::Vec2 point;
    };
    for (const Case& c : {Case{P::First, 1, park.firstBase}, Case{P::Second, 2, park.secondBase},
                          Case{P::Third, 3, park.thirdBase}}) {
        const FielderController& f = F(c.who);
        EXPECT_EQ(f.state, FielderState::RunToBase);
        EXPECT_TRUE(f.coveringBase);
        EXPECT_EQ(f._base, c.base);
        EXPECT_EQ(f.target, c.point);
    }
    EXPECT_EQ(F(P::Shortstop).state, FielderState::Idle);
}

TEST_F(Coordinator, AFielderRunningToABaseFinishesHisRunBeforeHeCatches)
{
    FielderController& second = F(P::Second);
    coordinator().cover2nd(second);
    // The catch is asked for while he is still running, and the request must leave his state as it
    // was. Only when the run ends by itself may the state change, and by then he must stand within
    // 0.03 of the base.
    second.UpdateFielderState(FielderState::Catching, FielderSubState::inProgress);
    EXPECT_EQ(second.state, FielderState::RunToBase);
    ASSERT_TRUE(Until([&] { return second.state != FielderState::RunToBase; }, 300));
    EXPECT_LT(engine::Distance(second.Where(), park.secondBase), 0.03f);
}

TEST_F(Coordinator, TheZonesExitsSendTheInfieldersBackToTheirBases)
{
    FielderController& ss = F(P::Shortstop);
    FielderController& second = F(P::Second);
    FielderController& third = F(P::Third);
    // All three are first sent after the ball, so ReassignMIF has to replace a chase already
    // begun, not just give orders to idle men.
    for (FielderController* f : {&ss, &second, &third}) {
        coordinator().targetBall(*f);
    }
    coordinator().ReassignMIF();
    EXPECT_TRUE(ss.isCutoff && ss.lfCutoff);
    EXPECT_TRUE(second.isCutoff && second.rfCutoff);
    EXPECT_TRUE(third.coveringBase && third.cover3rd);
    EXPECT_EQ(ss.target, park.relayLeft);
}

TEST_F(Coordinator, AForceAtTheBaseHeCoversPutsTheRunnerOut)
{
    // The runner is set as heading for first, but runners.forced stays 0: the force is known only
    // from bases[0], which stands for first base here.
    runners.count = 1;
    runners.running = true;
    runners.headingFor = 1;
    FielderController& first = F(P::First);
    coordinator().cover1st(first);
    bases[0].fielder = &first;
    bases[0].force = true;
    // Set to idle by hand, so no run to the base has to be played out before he gets the ball.
    first.UpdateFielderState(FielderState::Idle, FielderSubState::none);
    // No frame runs between this and the checks, so the out has to be made within the catch
    // itself.
    GiveBall(first);
    ASSERT_EQ(runners.removed.size(), 1u);
    EXPECT_EQ(runners.removed.front(), 1);
}

}  // namespace
}  // namespace pennantry::defence_test
