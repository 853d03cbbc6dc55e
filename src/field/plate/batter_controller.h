#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/scene/instance.h"
#include "engine/scene/point.h"
#include "field/game/game_roles.h"
#include "field/game/game_state.h"
#include "field/plate/swing_rules.h"

namespace engine {
class Animator;
class Collider2D;
class Node;
class SpriteRenderer;
}  // namespace engine

namespace pennantry {

class PennantrySettings;

// The user's batter at the plate and the bat's hitbox, a box trigger on this
// node sized by his hit rating, the difficulty and the swing's lateness. The
// swing button starts the swing; its animation opens the hitbox; the physics
// steps counted from then are the timing; a pitch meeting the hitbox during
// a pressed swing is contact, which rolls the kind of batted ball.
class BatterController : public engine::Component, public BatterRole {
public:
    static inline engine::InstanceSlot<BatterController> Instance;

    /* LIFECYCLE */
    void Awake() override;
    void OnDestroy() override;
    // The swing window: counted here, before the step's overlap pass.
    void FixedUpdate() override;
    void OnTriggerEnter(engine::Node& other) override;

    /* CONTROLS AND ANIMATION EVENTS */
    void Swing();
    void activateHitbox() { hitboxActive = true; }
    void SwingAndMiss();
    // The animation's WentAround.
    void MarkWentAround() { wentAround = true; }
    void Idle();

    /* THE BATTER */
    void SetBatter(Player* p) override;
    void ResetBatter() override;
    Player* CurrentBatter() const override { return player; }
    bool Whiffed() const override { return whiffed; }
    bool WentAround() const override { return wentAround; }
    void deactivateHitbox();
    void ResestHitBox();
    void SetBatterPosition();
    void UpdateHitBox();
    // The swing's timing as the overlay shows it.
    const char* GetHitTiming() const { return swing_rules::GetHitTiming(hitOnFrame); }
    // Rolls the kind of batted ball from the timing and the hit rating.
    void CalculateHit();
    // The hitbox's full size in the batter's units.
    engine::Point2 HitboxSize() const;

    /* Set by the scene */
    Player* player = nullptr;
    PennantrySettings* settings = nullptr;
    engine::Animator* animator = nullptr;
    engine::Point2 RHBatter;
    engine::Point2 LHBatter;
    engine::Node* batter_go = nullptr;  // the batter's figure
    engine::SpriteRenderer* batterSprite = nullptr;

    float difficultyMod = 1;
    bool hitboxActive = false;
    bool didSwing = false;
    bool whiffed = false;
    bool wentAround = false;
    bool ballHit = false;
    int hitOnFrame = 0;
    int hitTrajectory = 0;
    float batterHitMod = 1;
    bool derby = false;

private:
    void OnGameStateChanged(GameState state);
    void SetHitboxSize(engine::Point2 size);
    void Contact();

    engine::Collider2D* hitbox_ = nullptr;
    engine::Event<GameState>::Subscription subscription_;
};

}  // namespace pennantry
