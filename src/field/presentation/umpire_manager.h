#pragma once

#include <string_view>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/scene/instance.h"
#include "field/game/game_cues.h"
#include "field/game/game_state.h"

namespace pennantry {

class Umpire;
enum class UmpireCall;

// The four umpires. The home-plate umpire calls the pitches, the umpire of a
// base its outs and safes, and all four a foul. The game's umpire cues
// ("Strike", "Ball", "Walk", "Strikeout", "Foul", "Out b", "Safe b") are
// called the same way. Every bubble comes down when the next pitch is set
// up (PrePitch).
class UmpireManager : public engine::Component {
public:
    static inline engine::InstanceSlot<UmpireManager> Instance;

    Umpire* first = nullptr;
    Umpire* second = nullptr;
    Umpire* third = nullptr;
    Umpire* home = nullptr;

    void Awake() override;
    void OnDestroy() override;

    void Strike();
    void Ball();
    void Strikeout();
    void Walk();
    // b: 1 first, 2 second, 3 third, 4 home; any other base does nothing.
    void Out(int b);
    void Safe(int b);
    void Foul();
    void ResetAll();

    // The umpire of base b (as for Out), or null.
    Umpire* AtBase(int b) const;
    // Calls the umpire cue `what`; false when it names no call.
    bool CallCue(std::string_view what);

private:
    void CallAtBase(int b, UmpireCall call);

    engine::Event<CueKind, std::string_view>::Subscription cues_;
    engine::Event<GameState>::Subscription states_;
};

}  // namespace pennantry
