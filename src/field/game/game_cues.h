#pragma once

#include <string_view>

#include "engine/core/event.h"

namespace pennantry {

// What the played game shows and plays besides its states: the umpire's
// calls, the sounds, the overlay's popups and texts, the ball's states and
// every write into the game record. The state machine and the field's parts
// raise a cue where they would call the umpire, a sound or the overlay; those
// parts listen to it (and the headless harness logs it), so a part that is
// not built yet is simply absent and the game still runs.
enum class CueKind {
    Umpire,   // "Strike", "Ball", "Walk", "Strikeout", "Foul"
    Sound,    // "PlayAudioStrike", "PlayAudioOut", ...
    Overlay,  // "FreezeInput", "AutomaticDouble", "AddScoreboardRun top", ...
    Ball,     // a ball state: "Caught", "Held", ...
    Record,   // a game-record operation: "Walk", "NextBatter bottom", ...
    Text,     // a text the player reads (the simulated result, the timing)
    Scene,    // a scene load requested ("PostGame")
};

std::string_view CueKindName(CueKind kind);

struct GameCues {
    // Listeners are called in subscription order, as for the state event.
    static inline engine::Event<CueKind, std::string_view> OnCue;
};

inline void RaiseCue(CueKind kind, std::string_view what) { GameCues::OnCue.Invoke(kind, what); }

}  // namespace pennantry
