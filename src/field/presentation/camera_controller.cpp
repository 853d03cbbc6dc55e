/*
 * Swaps the two camera nodes as the game's state changes and jolts the main one on contact. A Ball
 * cue leaves the hit's kind in hitTrajectory_, the change to InPlay turns that kind and the ball's
 * speed into a magnitude and starts the shake, and Update carries the shake on frame by frame. The
 * cue has to arrive before InPlay, or the shake is sized by the kind of an earlier hit.
 */
#include "field/presentation/camera_controller.h"

#include <charconv>

#include "engine/core/random.h"
#include "engine/gfx/camera.h"
#include "engine/scene/app.h"
#include "engine/scene/clock.h"
#include "engine/scene/node.h"
#include "field/game/game_manager.h"

namespace pennantry {
namespace {

constexpr int64_t kShakeTicks = 60;  // 0.1 s
constexpr std::string_view kContact = "Contact ";

}  // namespace

float CameraController::MagnitudeFor(int hitTrajectory, float speed)
{
    // A speed of exactly 8.5 is already hard: a line drive at 8.5 gives 0.7, at 8.4 only 0.4.
    const bool hard = speed >= 8.5f;
    switch (hitTrajectory) {
        case 1: return hard ? 0.1f : 0.05f;
        case 2:
        case 3: return hard ? 0.7f : 0.4f;
        default: return 0.05f;
    }
}

void CameraController::Awake()
{
    ShowMain(true);
    states_ = GameManager::OnGameStateChanged.Subscribe([this](GameState s) { OnState(s); });
    // "Contact kind frame": the kind of the ball just hit.
    cues_ = GameCues::OnCue.Subscribe([this](CueKind kind, std::string_view what) {
        if (kind == CueKind::Ball && what.substr(0, kContact.size()) == kContact) {
            const std::string_view rest = what.substr(kContact.size());
            int k = 0;
            // With no digits after the prefix k stays 0, which MagnitudeFor answers with its
            // default of 0.05.
            std::from_chars(rest.data(), rest.data() + rest.size(), k);
            hitTrajectory_ = k;
        }
    });
}

void CameraController::OnDestroy()
{
    states_ = {};
    cues_ = {};
}

void CameraController::OnState(GameState s)
{
    if (s == GameState::PrePitch) {
        ShowMain(false);
    } else if (s == GameState::InPlay) {
        // The magnitude comes first because Shake draws its first jolt at once.
        SetMagnitude();
        ShowMain(true);
        Shake();
    }
}

void CameraController::ShowMain(bool main)
{
    if (gHittingCamera != nullptr) {
        gHittingCamera->SetActive(!main);
    }
    if (gMainCamera != nullptr) {
        gMainCamera->SetActive(main);
    }
}

void CameraController::SetMagnitude() { magnitude = MagnitudeFor(hitTrajectory_, ballSpeed ? ballSpeed() : 0.0f); }

void CameraController::Shake()
{
    if (gMainCamera == nullptr) {
        return;
    }
    // A shake restarted while one is running keeps the old rest_; reading the position then would
    // make a jolted place the new rest.
    if (!shaking_) {
        rest_ = gMainCamera->position;
    }
    shaking_ = true;
    shakenTicks_ = 0;
    lastShakeTick_ = -1;
    ShakeFrame();
}

void CameraController::Update()
{
    if (shaking_) {
        ShakeFrame();
    }
}

// Once a frame: a jolt around the resting place while the shake lasts, then
// back to rest. The jolt is drawn from the looks stream, so it never moves a
// result.
void CameraController::ShakeFrame()
{
    const int64_t now = node().app().clock().ticks();
    // Shake and Update can both get here in one tick; only the first call moves the camera and
    // counts toward the length.
    if (now == lastShakeTick_) {
        return;
    }
    lastShakeTick_ = now;
    if (shakenTicks_ < kShakeTicks) {
        engine::Random& looks = engine::LooksRandom();
        // At magnitude 0.7 the jolt is at most 0.14 along each axis, measured from rest_ so that
        // jolts don't add up.
        const float dx = looks.RealF(-0.2f, 0.2f) * magnitude;
        const float dy = looks.RealF(-0.2f, 0.2f) * magnitude;
        gMainCamera->position = {rest_.x + dx, rest_.y + dy};
        shakenTicks_ += engine::kFrameTicks;
    } else {
        gMainCamera->position = rest_;
        shaking_ = false;
    }
}

}  // namespace pennantry
