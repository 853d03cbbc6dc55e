#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "field/game/game_cues.h"
#include "field/game/game_state.h"

namespace engine {
class GameClock;
}

namespace pennantry {

// The ordered log of a played game for tests and tools: every announced
// state and every cue (umpire calls, sounds, overlay, ball states, record
// operations, texts, scene loads), each stamped with the game clock's tick.
// It listens from its creation to its end, after the listeners that were
// there before it.
class EventLog {
public:
    struct Entry {
        int64_t tick = 0;
        std::string kind;  // "state", "umpire", "sound", "overlay", "ball", "record", "text", "scene"
        std::string what;
    };

    explicit EventLog(const engine::GameClock& clock);

    const std::vector<Entry>& entries() const { return entries_; }
    void Clear() { entries_.clear(); }
    // A 64-bit FNV-1a hash over every entry's tick, kind and text, in order.
    uint64_t Hash() const;
    // The entries from `from` on, as "tick kind what" lines.
    std::string Text(size_t from = 0) const;
    // Entries of `kind` whose text is `what`, from `from` on.
    int Count(std::string_view kind, std::string_view what, size_t from = 0) const;
    // The index of the first entry at or after `from` of `kind` and `what`, or -1.
    int Find(std::string_view kind, std::string_view what, size_t from = 0) const;
    // The texts of the entries of `kind` from `from` on.
    std::vector<std::string> Of(std::string_view kind, size_t from = 0) const;

private:
    void Add(std::string_view kind, std::string_view what);

    const engine::GameClock& clock_;
    std::vector<Entry> entries_;
    engine::Event<GameState>::Subscription states_;
    engine::Event<CueKind, std::string_view>::Subscription cues_;
};

}  // namespace pennantry
