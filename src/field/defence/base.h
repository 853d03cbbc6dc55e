#pragma once

#include <array>
#include <vector>

#include "engine/scene/component.h"
#include "field/defence/defence_roles.h"
#include "field/runners/base_numbers.h"

namespace engine {
class Node;
}

namespace pennantry {

struct BallparkTriggers;
class FielderController;
class Runner;

// One of the four bases: a trigger that sees runners (tag "Runner") and
// fielders (tag "Fielder") arrive and leave, and makes the safe calls, the
// stolen bases, the outs at the base and the runs at home plate.
//
// A fielder stepping on a force base with the ball, nobody on it and a
// runner on his way there makes the force out.
class Base : public engine::Component, public BaseRole {
public:
    explicit Base(Bases base) : _base(base), basenum(BaseNumber(base)) {}

    /* TRIGGERS */
    void OnTriggerEnter(engine::Node& other) override;
    void OnTriggerExit(engine::Node& other) override;

    /* OUTS */
    // An out at this base needs no tag (first always; the others ask the
    // runner manager).
    bool IsForceOut() const override;
    FielderController* LastFielder() const override { return fielder; }
    // The umpire's out here, and the runner removed: with `forceout` the
    // runner heading for this base, else `r`; the out is recorded.
    void RunnerIsOut(bool forceout, Runner* r);
    // Both touching flags false, nobody inside.
    void ResetBase();

    /* FIELDS (the game's own names) */
    // Some fielder is inside the trigger.
    bool fielderTouching = false;
    bool runnerTouching = false;
    // The last fielder who entered and is still inside; kept when the last
    // one leaves.
    FielderController* fielder = nullptr;
    Bases _base;
    int basenum;

private:
    void RunnerEntered(Runner& r);
    void RunnerLeft(Runner& r);
    // A fielder entered / left the trigger.
    void FielderEntered(engine::Node& other);
    void FielderLeft(engine::Node& other);
    // A fielder holding the ball stands on this base.
    bool FielderWithBallOnBase() const;

    // The fielders inside, in the order they came: one running through
    // (a pitcher backing up home) leaves the others standing on the base.
    std::vector<FielderController*> fieldersInside_;
    // Home plate: the arriving runner is out, safe or scores.
    void RunnerAtHome(Runner& r);
};

// Puts a Base on each of the park's four base triggers (first, second,
// third, home plate) and returns them in that order.
std::array<Base*, 4> BuildBases(const BallparkTriggers& triggers);

}  // namespace pennantry
