/*
 * Sends each call to the umpire who should make it. Calls arrive either through the named methods
 * or as text cues, which CallCue parses and passes to those same methods. A change to the PrePitch
 * state resets all four umpires. Any umpire pointer may be null, and a call for him is then
 * dropped.
 */
#include "field/presentation/umpire_manager.h"

#include <charconv>

#include "field/game/game_manager.h"
#include "field/presentation/umpire.h"

namespace pennantry {
namespace {

// "Out 2" -> 2; anything else -> 0 (no base).
int BaseOf(std::string_view what, std::string_view call)
{
    // Demands the word, a space and at least one more character: "Out 2" passes, while "Out " and
    // "Outs 2" give 0.
    if (what.size() <= call.size() + 1 || what.substr(0, call.size()) != call || what[call.size()] != ' ') {
        return 0;
    }
    int b = 0;
    const std::string_view digits = what.substr(call.size() + 1);
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), b);
    // The number must run to the end of the cue, so "Out 2x" gives 0 although the 2 itself parses.
    return error == std::errc() && end == digits.data() + digits.size() ? b : 0;
}

}  // namespace

void UmpireManager::Awake()
{
    Instance.Publish(this);
    // Cues of other kinds share this event, so the kind is checked before the text is read.
    cues_ = GameCues::OnCue.Subscribe([this](CueKind kind, std::string_view what) {
        if (kind == CueKind::Umpire) {
            CallCue(what);
        }
    });
    states_ = GameManager::OnGameStateChanged.Subscribe([this](GameState s) {
        if (s == GameState::PrePitch) {
            ResetAll();
        }
    });
}

void UmpireManager::OnDestroy()
{
    // Both handlers capture this, so the subscriptions are replaced with empty ones before the
    // manager goes away.
    cues_ = {};
    states_ = {};
}

void UmpireManager::Strike() { CallAtBase(4, UmpireCall::Strike); }
void UmpireManager::Ball() { CallAtBase(4, UmpireCall::Ball); }
void UmpireManager::Strikeout() { CallAtBase(4, UmpireCall::Strikeout); }
void UmpireManager::Walk() { CallAtBase(4, UmpireCall::Walk); }
void UmpireManager::Out(int b) { CallAtBase(b, UmpireCall::Out); }
void UmpireManager::Safe(int b) { CallAtBase(b, UmpireCall::Safe); }

void UmpireManager::CallAtBase(int b, UmpireCall call)
{
    if (Umpire* u = AtBase(b)) {
        u->Call(call);
    }
}

void UmpireManager::Foul()
{
    for (int b = 1; b <= 4; ++b) {
        CallAtBase(b, UmpireCall::Foul);
    }
}

void UmpireManager::ResetAll()
{
    for (Umpire* u : {first, second, third, home}) {
        if (u != nullptr) {
            u->Reset();
        }
    }
}

Umpire* UmpireManager::AtBase(int b) const
{
    switch (b) {
        case 1: return first;
        case 2: return second;
        case 3: return third;
        case 4: return home;
        default: return nullptr;
    }
}

bool UmpireManager::CallCue(std::string_view what)
{
    if (what == "Strike") {
        Strike();
    } else if (what == "Ball") {
        Ball();
    } else if (what == "Strikeout") {
        Strikeout();
    } else if (what == "Walk") {
        Walk();
    } else if (what == "Foul") {
        Foul();
    } else if (const int out = BaseOf(what, "Out")) {
        Out(out);
    } else if (const int safe = BaseOf(what, "Safe")) {
        Safe(safe);
    } else {
        return false;
    }
    return true;
}

}  // namespace pennantry
