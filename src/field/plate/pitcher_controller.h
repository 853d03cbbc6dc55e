#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/scene/instance.h"
#include "field/game/game_roles.h"
#include "field/game/game_state.h"
#include "field/plate/pitch_rules.h"
#include "league/player/player.h"

namespace engine {
class Animator;
class Node;
class SpriteRenderer;
}  // namespace engine

namespace pennantry {

class Matchup;
class PennantrySettings;

// The CPU pitcher on the mound: who pitches, how he tires and when the CPU
// goes to its bullpen, and the pitch button that starts his delivery (whose
// release hands over to the pitch flight). Sits on the pitcher's node at the
// mound; the pitching figure and the fielding pitcher are nodes of the scene.
class pitcherController : public engine::Component, public PitcherRole {
public:
    static inline engine::InstanceSlot<pitcherController> Instance;

    /* LIFECYCLE */
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    /* CONTROLS AND ANIMATION EVENTS */
    // The pitch button: refused (PrePitch asked again) during a wait, while
    // an end of play is pending, or outside PrePitch.
    void Pitch();
    // The delivery's end.
    void Idle();

    /* THE PITCHER */
    void SetPitcher(const PlayerPtr& p) override;
    void StaminaCheck(int pitches) override;
    Player* CurrentPitcher() const override { return player.get(); }
    const pitch_rules::WorkingRatings& ratings() const { return ratings_; }

    /* Set by the scene */
    PlayerPtr player;
    Matchup* matchup = nullptr;
    PennantrySettings* settings = nullptr;
    engine::Animator* animator = nullptr;
    engine::Vec2 prePitchBallLocation;
    // Before each pitch the ball and its shadow wait at prePitchBallLocation
    // and `ball`, the node that holds both, is hidden until the release.
    engine::Node* ball = nullptr;
    engine::Node* actualBall = nullptr;
    engine::Node* shadow = nullptr;
    engine::Node* pitcher = nullptr;         // the pitching figure
    engine::Node* pitcherFielder = nullptr;  // stands in for it while the ball is in play
    engine::SpriteRenderer* pitcherSprite = nullptr;

    engine::Vec2 idlePosition;
    int pTotalAttr = 0;
    int pitchesPerStam = 18;
    std::vector<PlayerPtr> previouslyUsedCPUPitchers;

private:
    void OnGameStateChanged(GameState state);
    void DecrementAttribute();
    void ChangePitcher();
    void Show(engine::Node* n, bool shown);

    pitch_rules::WorkingRatings ratings_;
    engine::Event<GameState>::Subscription subscription_;
};

}  // namespace pennantry
