#pragma once

#include <array>

#include "engine/scene/component.h"
#include "engine/scene/instance.h"
#include "field/game/game_roles.h"
#include "field/park/ballpark.h"

namespace engine {
class Node;
}

namespace pennantry {

// One pitch from the release to the plate: its type, speed and shown speed,
// its break and aim point, and the ball's flight along the type's path, one
// move per frame. The pitcher's delivery calls StartPitch at the release;
// contact, the catcher and the call after the pitch stop it.
class pitchTraverseTrajectory : public engine::Component, public PitchFlightRole {
public:
    static inline engine::InstanceSlot<pitchTraverseTrajectory> Instance;

    static constexpr float FB_base_speed = 1.2f;
    static constexpr float CH_base_speed = 0.99f;
    static constexpr float SL_base_speed = 0.9f;

    explicit pitchTraverseTrajectory(const Ballpark& park);

    /* LIFECYCLE */
    void Awake() override;
    void Update() override;

    /* ANIMATION EVENTS */
    // The release: chooses the pitch; its flight starts in the next frame.
    void StartPitch();
    // Starts every runner whose steal is set, once the runners are in the scene.
    void AllowRunnersToStealI();

    /* THE FLIGHT */
    void Stop() override;
    void SetDerby(bool on) override { derby = on; }
    // A pitch has been released and its flight has not ended.
    bool InFlight() const { return released_ || flying_; }

    /* Steps of a pitch (public for the tests) */
    float GetPitchSpeed(float baseSpeed, int velo) const;
    int GetPitchSpeedMPH() const;
    // Bends the path through the break point the movement rating picks.
    void SetPitchBreakPoint(const std::array<engine::Vec2, kBreakPointCount>& col);
    void PickPitchLocation();

    /* Set by the scene */
    engine::Node* Ball = nullptr;    // shown at the release (the ball and its shadow)
    engine::Node* ball = nullptr;    // the pitched ball's trigger, moved along the path
    engine::Node* shadow = nullptr;  // drawn 0.1 below the ball in flight

    /* The pitch */
    int pitch_type = 0;
    float pitchSpeed = 0;
    int uiPitchSpeed = 0;
    float tParam = 0;
    engine::Vec2 objectPosition;
    engine::Vec2 pitch_location;
    bool derby = false;

private:
    PitchType Type() const { return static_cast<PitchType>(pitch_type); }
    void Place();

    const Ballpark& park_;
    // Where the current breaking pitch's path bends (the path's third point).
    engine::Vec2 breakPoint_;
    bool released_ = false;  // the next frame starts the flight
    bool flying_ = false;
};

}  // namespace pennantry
