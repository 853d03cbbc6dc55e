/*
 * Loads a small scene in the fixture's constructor and connects the defence to two hand-set
 * doubles, one for the runners and one for each base. A test sets their plain fields, moves nodes
 * or calls the coordinator, then steps frames and reads the fielders' states. Outs come back
 * through the list of bases that the runners' double keeps.
 */
#pragma once

// The defence on a park without a game: the park's triggers, the ball and
// the nine fielders, with runners and bases the test sets by hand.

#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/app.h"
#include "engine/scene/node.h"
#include "field/ball/ball_builder.h"
#include "field/ball/ball_controller.h"
#include "field/defence/defence_builder.h"
#include "field/defence/defence_roles.h"
#include "field/defence/field.h"
#include "field/defence/fielder_controller.h"
#include "field/defence/game_situation.h"
#include "field/defence/throw.h"
#include "field/park/ballpark_loader.h"
#include "field/park/ballpark_triggers.h"

namespace pennantry::defence_test {

// The fields are independent, so a test must set each one its case needs: a headingFor without a
// count still reports no runners. One headingFor answers three questions, which makes this a
// single runner; its default 0 matches none of the bases 1 to 4.
struct HandRunners : RunnerQueries {
    int RunnerCount() const override { return count; }
    bool AreRunnersRunning() const override { return running; }
    bool IsRunnerRunningToBase(int b) const override { return headingFor == b; }
    bool DoesAnyRunnerHaveThisNextBase(int b) const override { return headingFor == b; }
    bool AnyRunnerAdvancing() const override { return running; }
    bool isForceOutAtBase(int b) const override { return forced == b; }
    int LastRunnerNextBase() const override { return headingFor; }
    int WhatIsLeadRunnerTarget() const override { return lead; }
    int GetEasiestOut() const override { return easiest; }
    // Records the base and lowers the count, never below 0. It leaves running and headingFor
    // alone, so the runner is still reported as on his way after the out, and no Player is handed
    // back.
    Player* deactivateRunner(int b) override
    {
        removed.push_back(b);
        count = count > 0 ? count - 1 : 0;
        return nullptr;
    }
    void BatterRunnerDestroy() override {}

    int count = 0;
    bool running = false;
    int headingFor = 0;
    int forced = 0;
    int lead = 0;
    int easiest = 4;
    std::vector<int> removed;
};

struct HandBase : BaseRole {
    FielderController* LastFielder() const override { return fielder; }
    bool IsForceOut() const override { return force; }
    FielderController* fielder = nullptr;
    bool force = false;
};

class DefenceTest : public ::testing::Test {
protected:
    explicit DefenceTest(int parkNumber = 1) : park(GetBallpark(parkNumber))
    {
        app.RegisterScene("Defence", [this](engine::Scene& s) {
            // The order matters: the ball is built with the triggers, and the defence gets
            // pointers to them and to the runners' double.
            triggers = BuildBallparkTriggers(s.root(), park);
            BuildBall(s.root(), park, triggers);
            DefenceSetup setup;
            setup.park = &park;
            setup.triggers = &triggers;
            setup.runners = &runners;
            actors = BuildDefence(s.root(), setup);
            // Done after BuildDefence, because the field whose bases are set here comes from it.
            for (size_t b = 0; b < 4; ++b) {
                actors.field->bases[b] = &bases[b];
            }
        });
        app.LoadSceneNow("Defence");
        app.RunFrame();
    }

    FielderController& F(FielderPosition p) { return *actors.fielders[static_cast<size_t>(p)]; }
    GameSituation& coordinator() { return *actors.coordinator; }
    Throw& throwing() { return *actors.throwing; }
    BallController& ball() { return *BallController::Instance; }

    // The ball in `f`'s hands, as after his catch.
    void GiveBall(FielderController& f)
    {
        // Both flags are set before Caught(), so it runs with a catchable ball and a fielder who
        // already holds it.
        ball().isCatchable = true;
        f.hasBall = true;
        ball().Caught();
    }
    // Frames until `done` or `frames` ran out; false then.
    template <typename Done>
    bool Until(Done done, int frames)
    {
        // The condition is tested before each frame and once more after the last, so one that
        // already holds costs no frame.
        for (int i = 0; i < frames; ++i) {
            if (done()) {
                return true;
            }
            app.RunFrame();
        }
        return done();
    }

    const Ballpark& park;
    engine::App app;
    BallparkTriggers triggers;
    DefenceActors actors;
    HandRunners runners;
    HandBase bases[4];
};

}  // namespace pennantry::defence_test
