/*
 * Collects state announcements and cues in one list, in the order they arrive, each stamped with
 * the clock's tick at that moment. Hash folds the whole list into one number, while the other
 * readers start at a given index and leave the list unchanged.
 */
#include "field/harness/event_log.h"

#include "engine/scene/clock.h"
#include "field/game/game_manager.h"

namespace pennantry {

EventLog::EventLog(const engine::GameClock& clock) : clock_(clock)
{
    states_ = GameManager::OnGameStateChanged.Subscribe([this](GameState s) { Add("state", GameStateName(s)); });
    cues_ = GameCues::OnCue.Subscribe([this](CueKind kind, std::string_view what) { Add(CueKindName(kind), what); });
}

void EventLog::Add(std::string_view kind, std::string_view what)
{
    entries_.push_back(Entry{clock_.ticks(), std::string(kind), std::string(what)});
}

uint64_t EventLog::Hash() const
{
    uint64_t h = 1469598103934665603ULL;
    const auto mix = [&h](std::string_view bytes) {
        for (const char c : bytes) {
            // The cast keeps bytes above 127 from being sign-extended where char is signed, which
            // would make the hash differ between platforms.
            h ^= static_cast<unsigned char>(c);
            h *= 1099511628211ULL;
        }
    };
    for (const Entry& e : entries_) {
        mix(std::to_string(e.tick));
        // The separators are hashed too, so that moving a character from kind to what changes the
        // hashed bytes.
        mix(" ");
        mix(e.kind);
        mix(" ");
        mix(e.what);
        mix("\n");
    }
    return h;
}

std::string EventLog::Text(size_t from) const
{
    std::string out;
    for (size_t k = from; k < entries_.size(); ++k) {
        const Entry& e = entries_[k];
        out += std::to_string(e.tick) + " " + e.kind + " " + e.what + "\n";
    }
    return out;
}

int EventLog::Count(std::string_view kind, std::string_view what, size_t from) const
{
    int n = 0;
    for (size_t k = from; k < entries_.size(); ++k) {
        n += entries_[k].kind == kind && entries_[k].what == what ? 1 : 0;
    }
    return n;
}

// Passing the found index plus one as from continues the search; a from past the end gives -1.
int EventLog::Find(std::string_view kind, std::string_view what, size_t from) const
{
    for (size_t k = from; k < entries_.size(); ++k) {
        if (entries_[k].kind == kind && entries_[k].what == what) {
            return static_cast<int>(k);
        }
    }
    return -1;
}

std::vector<std::string> EventLog::Of(std::string_view kind, size_t from) const
{
    std::vector<std::string> out;
    for (size_t k = from; k < entries_.size(); ++k) {
        if (entries_[k].kind == kind) {
            out.push_back(entries_[k].what);
        }
    }
    return out;
}

}  // namespace pennantry
