#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/scene/point.h"
#include "field/game/game_cues.h"
#include "field/game/game_state.h"

namespace engine {
class Camera;
class Node;
}  // namespace engine

namespace pennantry {

// The played game's two cameras: the hitting camera behind the plate for the
// pitch (from PrePitch) and the main camera over the field for the play
// (from InPlay), which shakes for 0.1 s of game time on contact, harder for a
// hard-hit line drive or fly ball.
class CameraController : public engine::Component {
public:
    engine::Camera* mainCamera = nullptr;
    engine::Camera* hittingCamera = nullptr;
    engine::Node* gMainCamera = nullptr;
    engine::Node* gHittingCamera = nullptr;
    float magnitude = 0;

    // The batted ball's exit speed, read on contact (unset: a soft ball).
    std::function<float()> ballSpeed;

    // The shake's size for a batted ball of this kind (1 ground ball, 2 line
    // drive, 3 fly ball) and exit speed.
    static float MagnitudeFor(int hitTrajectory, float speed);

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    // The magnitude for the ball just hit (its kind from the contact).
    void SetMagnitude();
    void Shake();
    bool Shaking() const { return shaking_; }

private:
    void OnState(GameState s);
    void ShowMain(bool main);
    void ShakeFrame();

    int hitTrajectory_ = 0;
    bool shaking_ = false;
    int64_t shakenTicks_ = 0;
    int64_t lastShakeTick_ = -1;
    engine::Point2 rest_;
    engine::Event<GameState>::Subscription states_;
    engine::Event<CueKind, std::string_view>::Subscription cues_;
};

}  // namespace pennantry
