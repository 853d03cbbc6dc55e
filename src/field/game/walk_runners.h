#pragma once

#include <array>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "field/game/game_roles.h"
#include "field/game/game_state.h"

namespace pennantry {

// The bases as walks fill them, while the runners are not on the field yet:
// a walk moves the forced runners up and scores a runner forced home; every
// half starts with the bases empty. The runner manager replaces it.
class WalkRunners : public engine::Component, public RunnerRole {
public:
    void Awake() override;
    void OnDestroy() override;

    void Walk(Player* batter) override;
    int RunnerCount() const override;
    // The last to reach base (the batter-runner of the last walk).
    Player* FirstRunner() const override { return last_ != 0 ? onBase_[static_cast<size_t>(last_ - 1)] : nullptr; }
    int FirstRunnerBase() const override { return last_; }
    bool RunnersAreStealing() const override { return false; }
    void HandleHomerunSkip() override;

    // Who stands on first, second and third (null: nobody).
    const std::array<Player*, 3>& onBase() const { return onBase_; }

private:
    std::array<Player*, 3> onBase_{};
    // The base the last runner reached, 0 when nobody reached.
    int last_ = 0;
    engine::Event<GameState>::Subscription subscription_;
};

}  // namespace pennantry
