#pragma once

#include <string_view>

#include "art/field_figures.h"
#include "engine/scene/component.h"

namespace engine {
class Node;
class SpriteRenderer;
class Text;
}  // namespace engine

namespace pennantry {

// An umpire's calls and what each shows: a pose and the bubble's words.
enum class UmpireCall { Strike, Strikeout, Ball, Walk, Foul, Out, Safe };

struct UmpireLook {
    art::UmpirePose pose;
    std::string_view bubble;
};

UmpireLook LookOfCall(UmpireCall call);

// One umpire on the field: his figure and his speech bubble on the overlay,
// kept over his head while the drawing camera sees him. A call sets the pose
// and shows the bubble until Reset.
class Umpire : public engine::Component {
public:
    engine::SpriteRenderer* umpireSR = nullptr;
    engine::Node* bubble = nullptr;
    engine::Text* bubbleText = nullptr;

    void Awake() override;
    void Update() override;

    void Strike() { Call(UmpireCall::Strike); }
    void Strikeout() { Call(UmpireCall::Strikeout); }
    void Ball() { Call(UmpireCall::Ball); }
    void Walk() { Call(UmpireCall::Walk); }
    void Foul() { Call(UmpireCall::Foul); }
    void Out() { Call(UmpireCall::Out); }
    void Safe() { Call(UmpireCall::Safe); }
    void Call(UmpireCall call);
    // Standing again, the bubble hidden.
    void Reset();

    art::UmpirePose pose() const { return pose_; }
    // The bubble's words while it is up, else empty.
    std::string_view bubbleShown() const;

private:
    void SetPose(art::UmpirePose pose);
    void PlaceBubble();

    art::UmpirePose pose_ = art::UmpirePose::Idle;
    bool calling_ = false;
};

}  // namespace pennantry
