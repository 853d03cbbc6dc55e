#pragma once

#include "engine/core/event.h"
#include "engine/core/vec2.h"
#include "engine/scene/component.h"
#include "engine/scene/instance.h"
#include "field/ball/ball_state.h"
#include "field/ball/throw_arc.h"
#include "field/game/game_roles.h"
#include "field/game/game_state.h"

namespace engine {
class Node;
class SpriteRenderer;
}  // namespace engine

namespace pennantry {

class GameManager;

// The ball: its state (announced through OnBallStateChanged), the batted
// ball's launch and its flight frame by frame in two and a half dimensions
// (the shadow's ground position plus a height, drawn as the sprite's
// offset), bounces, rest, the shadow's look, catchability and a throw's
// arc. The field's edges call into it (ball_field_edges.cpp).
//
// The height lives here, in `z` (negative above the ground): nodes have no
// depth, so everything that needs the height reads Height().
class BallController : public engine::Component, public BallRole {
public:
    static inline engine::InstanceSlot<BallController> Instance;
    static inline engine::Event<BallState> OnBallStateChanged;

    /* LIFECYCLE */
    void Awake() override;
    void OnDestroy() override;
    // The batted ball's flight, or a throw's arc.
    void Update() override;

    /* STATES */
    // prevstate, state, the entry actions, then the announcement; a value
    // outside the enum throws std::out_of_range naming "newState".
    void UpdateBallState(BallState newState);

    /* THE BATTED BALL */
    // Contact: launches the ball of kind `trajectory` (1 to 3) with the swing
    // timing `frameHit` and starts InPlay.
    void SetBallTrajectory(int trajectory, int frameHit) override;
    // The exit speed drawn for the batter's power and the timing.
    float GetExitVelo(int frameHit);
    // The exit velocity shown, in mph, drawn from `speed`'s band.
    int GetExitVeloMPH();
    void PlayHitSound();

    /* FIELDERS AND THE CATCHER */
    // Taken by a fielder: ignored unless catchable; else hidden, stopped,
    // and announced Caught and at once Held.
    void Caught();
    // A foul a fielder took before it came down ends as one that landed.
    void FoulFielded();
    void Reset();
    // The throw in the air whose arc the ball follows (null: none).
    void SetThrow(ThrowRole* t) { throw_ = t; }

    /* SPIN (exactly one set) */
    void setSpin() { SetSpinFlags(true, false, false); }
    void setSliderSpin() { SetSpinFlags(false, true, false); }
    void setNoSpin() { SetSpinFlags(false, false, true); }

    /* THE FIELD'S EDGES (ball_field_edges.cpp) */
    void collideWithWall();
    void collideWithPole();
    void Boundary(BallState bstate, bool OF, bool foul, bool OB);
    void HomeRunHaltBall();
    // The shadow crossed the home-run line.
    void CrossedHomeRunLine();

    /* QUERIES */
    // The height above the ground (-z).
    float Height() const { return -z; }
    engine::Vec2 Velocity() const { return {vx, vy}; }

    /* FIELDS (the game's own names) */
    BallState state = BallState::Held;
    BallState prevstate = BallState::Held;
    bool isCatchable = false;
    bool hitGround = false;
    bool ballHit = false;
    bool grounded = false;
    bool overthrown = false;
    bool derby = false;
    bool spin = false;
    bool slider = false;
    bool no_spin = false;

    float speed = 0;
    float groundFriction = 0;
    float bounciness = 0;
    float angInc = 0;
    float angGround = 0;
    float vx = 0;
    float vy = 0;
    float vz = 0;
    float x = 0;
    float y = 0;
    float z = 0;
    float gravity = 8.2f;
    float shadow_scale_conf = 0.5f;
    int hitTrajectory = 0;
    float hangtime = 0;
    float delta_x = 0;
    float delta_y = 0;
    engine::Vec2 landingPosition;
    int frames = 0;
    int groundAudioPlayed = 0;
    bool derbyHomerunRecorded = false;
    bool derbyFoul = false;
    bool derbyBounced = false;
    bool derbyOutRecorded = false;

    /* Set by the scene */
    engine::Node* ballParent = nullptr;  // hidden on a catch
    engine::Node* ball = nullptr;        // the sprite (tag "Ball")
    engine::Node* shadow = nullptr;      // the ground position (tag "Shadow")
    engine::Node* shadow_img = nullptr;  // the shadow's sprite, scaled with the height
    engine::SpriteRenderer* shadow_img_rend = nullptr;
    engine::Node* temp_landing = nullptr;

private:
    void OnGameStateChanged(GameState s);
    void EnterBallState(BallState s);
    void Fly(float dt);
    void FollowThrow();
    void PlaceSprite();
    void SetSpinFlags(bool spinning, bool sliding, bool none);
    void ClearDerbyFlags() { derbyHomerunRecorded = derbyFoul = derbyBounced = derbyOutRecorded = false; }
    bool AnyDerbyFlag() const { return derbyHomerunRecorded || derbyFoul || derbyBounced || derbyOutRecorded; }
    // The state machine, when the scene has one.
    GameManager* Game() const;
    bool InGameState(GameState s) const;

    /* The play's end while no fielder plays the ball (ball_field_edges.cpp) */
    void BallLanded();
    void BallCameToRest();
    void HomerunHit();
    void GroundRuleDoubleHit();
    void FoulBall();
    // EndPlay once per play.
    void RequestEndOfPlay();

    ThrowRole* throw_ = nullptr;
    // What this play already reported to the state machine: its landing
    // (foul or derby) ends the play once however often the ball bounces.
    bool landingReported_ = false;
    // This play's end was already requested from here.
    bool playEndRequested_ = false;
    engine::Event<GameState>::Subscription subscription_;
};

}  // namespace pennantry
