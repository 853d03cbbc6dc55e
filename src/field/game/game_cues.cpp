/*
 * Gives each cue kind a fixed lower-case name, and "?" for a value outside the enum. The switch
 * has no default, so a compiler that checks enum switches can point out a kind left without a
 * name.
 */
#include "field/game/game_cues.h"

namespace pennantry {

std::string_view CueKindName(CueKind kind)
{
    switch (kind) {
    case CueKind::Umpire: return "umpire";
    case CueKind::Sound: return "sound";
    case CueKind::Overlay: return "overlay";
    case CueKind::Ball: return "ball";
    case CueKind::Record: return "record";
    case CueKind::Text: return "text";
    case CueKind::Scene: return "scene";
    }
    return "?";
}

}  // namespace pennantry
