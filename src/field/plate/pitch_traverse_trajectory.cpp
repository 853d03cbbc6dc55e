/*
 * Carries one CPU pitch from the release to the plate. StartPitch draws the type, the speeds and
 * the aim, puts the ball at the start of its path and raises released_; Update turns that flag
 * into flying_ and advances tParam until the path is done or Stop ends it. Break, aim and speed
 * use the working ratings of pitcherController::Instance as they stand at the release, so a tired
 * pitcher's next pitch already shows it.
 */
#include "field/plate/pitch_traverse_trajectory.h"

#include "engine/core/random.h"
#include "engine/scene/app.h"
#include "engine/scene/node.h"
#include "field/ball/ball_controller.h"
#include "field/plate/pitch_rules.h"
#include "field/plate/pitcher_controller.h"
#include "field/runners/runner_manager.h"

namespace pennantry {

namespace {
// The shadow is drawn this far below a pitched ball.
constexpr float kShadowDrop = 0.1f;
}  // namespace

pitchTraverseTrajectory::pitchTraverseTrajectory(const Ballpark& park) : park_(park) {}

void pitchTraverseTrajectory::Awake() { Instance.Publish(this); }

float pitchTraverseTrajectory::GetPitchSpeed(float baseSpeed, int velo) const
{
    return pitch_rules::GetPitchSpeed(baseSpeed, velo);
}

int pitchTraverseTrajectory::GetPitchSpeedMPH() const
{
    // Draws anew on each call, so StartPitch keeps one result in uiPitchSpeed; asking again could
    // show another number for the same pitch and would use up a rules draw.
    return pitch_rules::DrawPitchSpeedMph(pitchSpeed, engine::RulesRandom());
}

void pitchTraverseTrajectory::SetPitchBreakPoint(const std::array<engine::Vec2, kBreakPointCount>& col)
{
    // With no pitcher in the scene the rating is 0, which lies outside 1 to 10 and takes the
    // rules' entry for other values.
    const int movement = pitcherController::Instance ? pitcherController::Instance->ratings().gMovement : 0;
    breakPoint_ = col[static_cast<size_t>(pitch_rules::BreakPointIndex(movement))];
}

void pitchTraverseTrajectory::PickPitchLocation()
{
    const int control = pitcherController::Instance ? pitcherController::Instance->ratings().gControl : 0;
    const int r = engine::RulesRandom().RangeInclusive(0, 99, "pitch.location");
    const engine::Shape* area = &park_.aimStrike;
    switch (pitch_rules::AimAreaFor(r, control, derby)) {
        case pitch_rules::AimArea::Strike:
            break;
        case pitch_rules::AimArea::Inside:
            area = &park_.aimInside;
            break;
        case pitch_rules::AimArea::Outside:
            area = &park_.aimOutside;
            break;
    }
    pitch_location = pitch_rules::RandomPoint(*area, engine::RulesRandom());
}

void pitchTraverseTrajectory::StartPitch()
{
    tParam = 0;
    // The drawn 0 to 3 is cast straight to PitchType, so the enum's values must match this range.
    // The derby takes no draw here.
    pitch_type = derby ? static_cast<int>(PitchType::ChangeUp) : engine::RulesRandom().RangeInclusive(0, 3, "pitch.type");
    // A fastball leaves breakPoint_ as the last breaking pitch set it, which does no harm because
    // its path is straight.
    if (Type() != PitchType::Fastball) {
        SetPitchBreakPoint(park_.BreakPoints(Type()));
    }
    const int velo = pitcherController::Instance ? pitcherController::Instance->ratings().gVelo : 0;
    // Must come after the type and before the shown speed, which is drawn from pitchSpeed.
    pitchSpeed = GetPitchSpeed(pitch_rules::BaseSpeed(Type()), velo);
    uiPitchSpeed = GetPitchSpeedMPH();
    PickPitchLocation();
    if (Ball != nullptr) {
        Ball->SetActive(true);
    }
    objectPosition = park_.PitchPosition(Type(), breakPoint_, pitch_location, 0);
    Place();
    // Fastball and change-up spin, the sliders with their own spin.
    if (BallController::Instance) {
        const bool slider = Type() == PitchType::Slider || Type() == PitchType::Slider2;
        slider ? BallController::Instance->setSliderSpin() : BallController::Instance->setSpin();
    }
    released_ = true;
}

void pitchTraverseTrajectory::AllowRunnersToStealI()
{
    if (RunnerManager::Instance) {
        RunnerManager::Instance->InitSteal();
    }
}

void pitchTraverseTrajectory::Stop()
{
    // Both flags are cleared, or a pitch stopped between its release and the next Update would
    // still take off.
    flying_ = false;
    released_ = false;
}

void pitchTraverseTrajectory::Update()
{
    if (released_) {
        released_ = false;
        flying_ = true;
    }
    if (!flying_) {
        return;
    }
    // The last place may lie a little past the aim: the flight ends at the
    // first frame that finds the fraction at 1.
    if (tParam >= 1) {
        // InFlight() stays true through the frame that carries tParam past 1 and turns false here,
        // one frame later.
        flying_ = false;
        return;
    }
    // pitchSpeed is in path fractions per second: at 1.2 and 60 frames a second each move adds
    // 0.02, so the flight takes about 50 moves.
    tParam += static_cast<float>(engine::DeltaTime()) * pitchSpeed;
    // Straight for the fastball, on the curve through the break for the others.
    objectPosition = park_.PitchPosition(Type(), breakPoint_, pitch_location, tParam);
    Place();
}

void pitchTraverseTrajectory::Place()
{
    if (ball != nullptr) {
        ball->SetWorldPosition(objectPosition);
    }
    if (shadow != nullptr) {
        shadow->SetWorldPosition(objectPosition + engine::Vec2{0, -kShadowDrop});
    }
}

}  // namespace pennantry
