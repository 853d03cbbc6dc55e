#pragma once

#include "engine/core/event.h"
#include "field/ball/compound_trigger.h"
#include "field/game/game_state.h"

namespace pennantry {

// The field's edges, as triggers that call into the ball (BallController).

// A wall: the ball rebounds when its sprite (tag "Ball") and its shadow
// ("Shadow") are both inside, checked as either comes in; the ball's note is
// then cleared, so the next rebound needs the sprite to come in again. A
// ball high enough passes over with only its shadow inside.
class wallCollisionHandler : public CompoundTrigger {
public:
    void Awake() override;
    void OnDestroy() override;

    bool ball = false;
    bool shadow = false;

protected:
    void OnCompoundEnter(engine::Node& other) override;
    void OnCompoundExit(engine::Node& other) override;

private:
    void CheckRebound();
    engine::Event<GameState>::Subscription subscription_;
};

// The home-run line, just beyond the walls: the shadow crossing it in the
// air is a home run, after a bounce a ground-rule double.
class HomeRunCollider : public CompoundTrigger {
protected:
    void OnCompoundEnter(engine::Node& other) override;
};

// A foul line (`foul`), the outfield line (`OF`) or an out-of-bounds line
// (`OB`): hears the shadow only, and not during a pitch.
class boundary : public CompoundTrigger {
public:
    boundary(bool OFIn, bool foulIn, bool OBIn) : OF(OFIn), foul(foulIn), OB(OBIn) {}

    bool OF = false;
    bool foul = false;
    bool OB = false;

protected:
    void OnCompoundEnter(engine::Node& other) override;
};

// A foul pole: the shadow hitting it.
class FoulPole : public engine::Component {
public:
    void OnTriggerEnter(engine::Node& other) override;
};

}  // namespace pennantry
