/*
 * Turns a call into a pose and a worded bubble, and keeps that bubble over the umpire's head on
 * the screen. Call sets the calling_ flag and Reset clears it; in between, Update places the
 * bubble anew each frame, so it follows camera moves and switches.
 */
#include "field/presentation/umpire.h"

#include <cmath>

#include "engine/gfx/camera.h"
#include "engine/gfx/sprite_renderer.h"
#include "engine/scene/app.h"
#include "engine/scene/node.h"
#include "engine/ui/text.h"

namespace pennantry {
namespace {
// The bubble's foot stands this far above the umpire's node (world units),
// clear of his cap and raised arms.
constexpr float kBubbleAbove = 0.26f;
}  // namespace

UmpireLook LookOfCall(UmpireCall call)
{
    using P = art::UmpirePose;
    switch (call) {
        case UmpireCall::Strike: return {P::Strike, "Strike"};
        case UmpireCall::Strikeout: return {P::Strike, "Strike 3"};
        case UmpireCall::Ball: return {P::Idle, "Ball"};
        case UmpireCall::Walk: return {P::Idle, "Ball 4"};
        case UmpireCall::Foul: return {P::Foul, "Foul"};
        case UmpireCall::Out: return {P::Out, "Out"};
        case UmpireCall::Safe: return {P::Safe, "Safe"};
    }
    // Reached only by a value outside the enum; it gives a neutral look with no words.
    return {P::Idle, ""};
}

void Umpire::Awake() { Reset(); }

void Umpire::Update() { PlaceBubble(); }

void Umpire::Call(UmpireCall call)
{
    const UmpireLook look = LookOfCall(call);
    SetPose(look.pose);
    calling_ = true;
    if (bubbleText != nullptr) {
        bubbleText->text = std::string(look.bubble);
    }
    // Placed at once, so the bubble need not wait for the next Update to appear.
    PlaceBubble();
}

void Umpire::Reset()
{
    SetPose(art::UmpirePose::Idle);
    calling_ = false;
    if (bubble != nullptr) {
        bubble->SetActive(false);
    }
}

// Follows the standing call, not the camera: the words come back even while the umpire is out of
// view. The view points into the text widget, so it must not be kept past the next call.
std::string_view Umpire::bubbleShown() const
{
    if (!calling_ || bubbleText == nullptr) {
        return {};
    }
    return bubbleText->text;
}

void Umpire::SetPose(art::UmpirePose pose)
{
    pose_ = pose;
    if (umpireSR != nullptr) {
        umpireSR->sprite = art::UmpireFigure(pose);
    }
}

// The bubble shows only over an umpire the drawing camera sees.
void Umpire::PlaceBubble()
{
    if (bubble == nullptr) {
        return;
    }
    engine::Camera* camera = engine::Camera::Current(node().app());
    const float above = kBubbleAbove * (camera != nullptr ? camera->spriteScale : 1.0f);
    const engine::Point2 head = node().WorldPosition() + engine::Point2{0, above};
    const bool seen = calling_ && camera != nullptr && camera->Sees(head);
    bubble->SetActive(seen);
    if (seen) {
        // The bubble is centred on the head and its foot rests there: with the head at (400, 300)
        // on screen, a 150 by 54 bubble goes to (325, 246).
        const engine::Point2 at = camera->WorldToScreen(head);
        // On whole pixels, so the bubble's edge is drawn crisp.
        bubble->position = {std::round(at.x - bubble->size.x / 2), std::round(at.y - bubble->size.y)};
    }
}

}  // namespace pennantry
