/*
 * Runs the ball from pitch to rest. Game state changes arrive through a subscription and set up
 * each phase; SetBallTrajectory launches a hit and moves the game to InPlay, after which Update
 * advances the flight each frame until the ball rests, is caught or is reset. Ball states go
 * through UpdateBallState when others must hear of them, and are written directly when they need
 * not. An entry action can itself change the game state, so code after such a call cannot assume
 * the fields are as it left them.
 */
#include "field/ball/ball_controller.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/core/random.h"
#include "engine/gfx/sprite_renderer.h"
#include "engine/scene/app.h"
#include "engine/scene/node.h"
#include "field/ball/ball_launch.h"
#include "field/game/game_cues.h"
#include "field/game/game_manager.h"

namespace pennantry {

namespace {

// Below this on every axis the ball lies still.
constexpr float kRestSpeed = 0.05f;
// A fielder can reach a ball up to this high.
constexpr float kCatchableHeight = 0.7f;
// Bounce sounds after the first are counted up to this many.
constexpr int kBounceSoundsCounted = 3;
// A ball at rest lies this far below its sprite's ground point.
constexpr float kRestDrop = 0.01f;
// The hit sounds' speed thresholds.
constexpr float kGoodHitSpeed = 9.2f;
constexpr float kWeakGrounderSpeed = 8.8f;

}  // namespace

/* lifecycle */

void BallController::Awake()
{
    Instance.Publish(this);
    subscription_ = GameManager::OnGameStateChanged.Subscribe([this](GameState s) { OnGameStateChanged(s); });
}

// The subscription's callback captures this, so it must not outlive the component.
void BallController::OnDestroy() { subscription_.Reset(); }

void BallController::OnGameStateChanged(GameState s)
{
    switch (s) {
    case GameState::PreGame: Reset(); break;
    case GameState::PrePitch:
        // Written directly: no entry action runs, nothing is announced and prevstate keeps its
        // value.
        state = BallState::Held;
        isCatchable = hitGround = grounded = false;
        // The once-per-play reports are cleared here and not in Reset, so a ball still bouncing
        // after EndPlay cannot end the same play again.
        landingReported_ = false;
        playEndRequested_ = false;
        if (derby) {
            ClearDerbyFlags();
        }
        break;
    case GameState::MidPitch: UpdateBallState(BallState::Thrown); break;
    // Also silent. It follows SetBallTrajectory's move to InPlay, so even a grounder begins as
    // InAir, with grounded already true.
    case GameState::InPlay: state = BallState::InAir; break;
    case GameState::EndPlay: Reset(); break;
    case GameState::Derby:
        derby = true;
        ClearDerbyFlags();
        break;
    default: break;
    }
}

/* states */

void BallController::UpdateBallState(BallState newState)
{
    const int n = static_cast<int>(newState);
    // Checked before any field changes, so a bad value leaves the state and prevstate intact.
    if (n < 0 || n >= kBallStateCount) {
        throw std::out_of_range("newState");
    }
    prevstate = state;
    state = newState;
    EnterBallState(newState);
    RaiseCue(CueKind::Ball, BallStateName(newState));
    OnBallStateChanged.Invoke(newState);
}

void BallController::EnterBallState(BallState s)
{
    switch (s) {
    case BallState::Thrown:
        isCatchable = true;
        setSpin();
        break;
    case BallState::InAir: setSpin(); break;
    case BallState::OnGround:
        // The flags go first because BallLanded can end the play, and the Reset on EndPlay clears
        // them.
        grounded = isCatchable = hitGround = true;
        BallLanded();
        break;
    case BallState::AtRest:
        grounded = isCatchable = hitGround = true;
        setNoSpin();
        BallCameToRest();
        break;
    case BallState::Overthrown: isCatchable = true; break;
    case BallState::Held:
    case BallState::Caught: break;
    }
}

void BallController::SetSpinFlags(bool spinning, bool sliding, bool none)
{
    spin = spinning;
    slider = sliding;
    no_spin = none;
}

/* the batted ball */

void BallController::SetBallTrajectory(int trajectory, int frameHit)
{
    gravity = 8.2f;
    hitTrajectory = trajectory;
    engine::Random& rules = engine::RulesRandom();
    angGround = static_cast<float>(rules.RangeInclusive(45, 154, "ball.direction"));
    KindOfFlight kind{};
    // An unknown kind keeps the previous speed, angle, friction and bounciness, and the launch
    // below still runs with them.
    if (FlightOfKind(trajectory, kind)) {
        angInc = rules.RealF(kind.angleLow, kind.angleHigh, "ball.launchAngle");
        groundFriction = kind.groundFriction;
        bounciness = kind.bounciness;
        speed = GetExitVelo(frameHit);
        if (trajectory == kGrounder) {
            grounded = hitGround = true;
        }
    }
    const Launch l = LaunchVelocity(speed, angInc, angGround, gravity);
    vx = l.vx;
    vy = l.vy;
    vz = l.vz;
    hangtime = l.hangtime;
    delta_x = l.landingOffset.x;
    delta_y = l.landingOffset.y;

    // The batted ball leaves from where the pitch met the bat: the shadow
    // stays on the ground below it and the height is the gap between them.
    if (ball != nullptr && shadow != nullptr) {
        // With the ball at y 1.5 over a shadow at y 1.0, z is -0.5, a height of 0.5; PlaceSprite
        // inverts this, so the sprite does not jump on the first frame.
        z = shadow->WorldPosition().y - ball->WorldPosition().y;
        landingPosition = shadow->WorldPosition() + l.landingOffset;
    }
    if (temp_landing != nullptr) {
        temp_landing->SetWorldPosition(landingPosition);
    }
    // The velocity, the landing point and this flag are set before the move to InPlay, so whatever
    // reacts to it finds a complete launch.
    ballHit = true;
    frames = 0;
    if (GameManager* gm = Game()) {
        gm->UpdateGameState(GameState::InPlay);
    }
    PlayHitSound();
}

float BallController::GetExitVelo(int frameHit)
{
    const Player* batter = Game() != nullptr ? Game()->CurrentBatter() : nullptr;
    // Without a batter the power is 0, which is outside the table and gives the general bounds of
    // 7.0 to 9.5.
    const SpeedBounds b = ExitSpeedBounds(batter != nullptr ? batter->power : 0, frameHit);
    return engine::RulesRandom().RealF(b.low, b.high, "ball.exitSpeed");
}

int BallController::GetExitVeloMPH()
{
    // Each call draws again, so a caller that shows the figure twice should keep the first result.
    // A speed of 8.7 gives 80 to 89.
    const MphBounds b = ExitMphBounds(speed);
    // Only shown: drawn from the looks, so showing it changes no result.
    return engine::LooksRandom().RangeInclusive(b.low, b.high, "ball.mph");
}

void BallController::PlayHitSound()
{
    const bool airborne = hitTrajectory == kLineDrive || hitTrajectory == kFlyBall;
    const char* sound = "PlayAudioOkHit";
    if (airborne && speed > kGoodHitSpeed) {
        sound = "PlayAudioGoodHit";
    } else if (hitTrajectory == kGrounder && speed <= kWeakGrounderSpeed) {
        sound = "PlayAudioWeakHit";
    }
    RaiseCue(CueKind::Sound, sound);
}

/* the flight */

void BallController::Update()
{
    // A batted ball takes precedence over a throw. The pitch is also Thrown, so MidPitch is
    // excluded to keep it off a fielder's throw arc.
    if (ballHit) {
        Fly(static_cast<float>(engine::DeltaTime()));
    } else if (throw_ != nullptr && state == BallState::Thrown && !InGameState(GameState::MidPitch)) {
        FollowThrow();
    }
}

void BallController::Fly(float dt)
{
    if (shadow == nullptr || ball == nullptr) {
        return;
    }
    // The shadow node holds the true ground position; x and y are only copies, overwritten each
    // frame.
    const engine::Vec2 ground = shadow->WorldPosition();
    x = ground.x + vx * dt;
    y = ground.y + vy * dt;
    z = z + vz * dt;
    vz += gravity * dt;
    shadow->SetWorldPosition({x, y});
    PlaceSprite();

    // Positive z is below the ground. A fly ball landing with vz 4 and vx 5 leaves with vz -1.6
    // (bounciness 0.4) and vx 3.25 (friction 0.65).
    if (z > 0) {
        z = 0;
        vx *= groundFriction;
        vy *= groundFriction;
        vz = -std::fabs(vz) * bounciness;
        PlaceSprite();
        // The out is recorded before OnGround is entered, because in a derby that entry ends the
        // play. Any result already recorded blocks it.
        if (derby && !AnyDerbyFlag()) {
            derbyBounced = derbyOutRecorded = true;
            if (GameManager* gm = Game()) {
                gm->DerbyOut();
            }
        }
        UpdateBallState(BallState::OnGround);
        grounded = hitGround = true;
    }
    // ballHit is tested again because a Reset during the landing clears it along with the
    // velocity, which would otherwise pass for a ball at rest.
    if (ballHit && std::fabs(vx) < kRestSpeed && std::fabs(vy) < kRestSpeed && std::fabs(vz) < kRestSpeed) {
        ballHit = false;
        vx = vy = vz = 0;
        const engine::Vec2 sprite = ball->WorldPosition();
        z = 0;
        shadow->SetWorldPosition({sprite.x, sprite.y - kRestDrop});
        UpdateBallState(BallState::AtRest);
    }
    frames += 1;
    // A bounce sets z to exactly 0, so the equality holds on landing frames. The count passes at
    // 0, 1, 2 and 3, giving four sounds before Reset.
    if (z == 0 && groundAudioPlayed <= kBounceSoundsCounted) {
        groundAudioPlayed += 1;
        RaiseCue(CueKind::Sound, "PlayAudioBallBounce");
    }
    if (state == BallState::InAir || state == BallState::OnGround) {
        // Replaces the true that entering OnGround set: at z -0.9 the ball is out of reach, at
        // -0.5 it can be taken.
        isCatchable = Height() <= kCatchableHeight;
    }
}

// Needs both ball and shadow, which Fly has checked. At height 1 with the default factor 0.5 the
// scale is 1.5 and the alpha 0.7; on the ground they are 1 and 0.8.
void BallController::PlaceSprite()
{
    const engine::Vec2 ground = shadow->WorldPosition();
    ball->SetWorldPosition({ground.x, ground.y - z});
    // The higher the ball, the larger and fainter its shadow.
    const float s = 1 + shadow_scale_conf * Height();
    if (shadow_img != nullptr) {
        shadow_img->scale = {s, s};
    }
    if (shadow_img_rend != nullptr) {
        shadow_img_rend->color.a = 1 - 0.2f * s;
    }
}

void BallController::FollowThrow()
{
    throw_->UpdateDistances();
    // Past its target the ball has come down: it rolls on with its shadow.
    const bool missed = throw_->WasTargetMissed();
    if (ball != nullptr && shadow != nullptr) {
        const engine::Vec2 ground = shadow->WorldPosition();
        // Only the sprite moves and z is left alone, so Height() does not report a throw's arc.
        ball->SetWorldPosition({ground.x, ground.y + (missed ? 0.0f : ThrowArcHeight(*throw_))});
    }
}

/* fielders and the catcher */

void BallController::Caught()
{
    if (!isCatchable) {
        return;
    }
    if (ballParent != nullptr) {
        ballParent->SetActive(false);
    }
    // Clearing ballHit stops Update from flying the ball on while a fielder holds it.
    ballHit = overthrown = false;
    vx = vy = vz = 0;
    UpdateBallState(BallState::Caught);
    // Listeners hear both states, and prevstate ends as Caught.
    UpdateBallState(BallState::Held);
}

// A foul that has already bounced was reported then, so BallLanded ignores this second call.
void BallController::FoulFielded()
{
    // Nothing else would end it; after a third out the half's end does.
    if (InGameState(GameState::Foul) && !Game()->halfOver()) {
        BallLanded();
    }
}

// Leaves state, prevstate, the throw and the nodes' positions alone. No spin flag remains set, so
// BallSpin holds its frame.
void BallController::Reset()
{
    vx = vy = vz = 0;
    frames = groundAudioPlayed = 0;
    isCatchable = hitGround = ballHit = grounded = overthrown = false;
    z = 0;
    if (shadow_img != nullptr) {
        shadow_img->scale = {1, 1};
    }
    SetSpinFlags(false, false, false);
    if (derby) {
        ClearDerbyFlags();
    }
}

/* helpers */

GameManager* BallController::Game() const { return GameManager::Instance.get(); }

// False without a game manager, so callers may use Game() once this has returned true.
bool BallController::InGameState(GameState s) const { return Game() != nullptr && Game()->state == s; }

}  // namespace pennantry
