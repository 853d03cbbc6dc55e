#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/scene/instance.h"
#include "field/game/game_state.h"

namespace pennantry {

// The runners' two hold controls. Each sits on a button's node of the
// batting overlay and hears its pointer, and clears its flag at every
// EndPlay and PrePitch.

// A button the runners read while it is held.
class RunnerHoldButton : public engine::Component {
public:
    void Awake() override;
    void OnDestroy() override;
    void OnPointerUp(const engine::PointerEvent& e) override;

protected:
    // Lets go: the flag the runners read is cleared.
    virtual void Clear() = 0;

private:
    engine::Event<GameState>::Subscription subscription_;
};

// The advance button: runners keep running while it is held.
class runForwards : public RunnerHoldButton {
public:
    static inline engine::InstanceSlot<runForwards> Instance;

    void Awake() override;
    // Held: the tag-up judgement and the throw of the fielder with the ball.
    void OnPointerDown(const engine::PointerEvent& e) override;

    bool canAdvance = false;

protected:
    void Clear() override { canAdvance = false; }
};

// The return button: runners go back, and on back past a base, while held.
class runBackwards : public RunnerHoldButton {
public:
    static inline engine::InstanceSlot<runBackwards> Instance;

    void Awake() override;
    void OnPointerDown(const engine::PointerEvent& e) override;

    bool goBack = false;

protected:
    void Clear() override { goBack = false; }
};

}  // namespace pennantry
