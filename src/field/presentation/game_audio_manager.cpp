/*
 * Plays the game's sound effects, asked for either by a direct call or by a Sound cue whose text
 * is looked up in a table. Both ways end in Play, the one place that checks the Sound setting.
 */
#include "field/presentation/game_audio_manager.h"

#include <array>
#include <utility>

#include "engine/audio/audio_output.h"
#include "league/core/pennantry_settings.h"

namespace pennantry {
namespace {

using art::GameEffect;

// The sound cues by the operation they stand for.
constexpr std::array<std::pair<std::string_view, GameEffect>, 23> kCueEffects{{
    {"PlayAudioWeakHit", GameEffect::WeakHit},
    {"PlayAudioOkHit", GameEffect::OkHit},
    {"PlayAudioGoodHit", GameEffect::GoodHit},
    {"PlayAudioCatchBall", GameEffect::CatchBall},
    {"PlayAudioBallBounce", GameEffect::BallBounce},
    {"PlayAudioBallHitWall", GameEffect::BallHitWall},
    {"PlayMetalPipe", GameEffect::FoulPole},
    {"PlayAudioStrike 1", GameEffect::Strike1},
    {"PlayAudioStrike 2", GameEffect::Strike2},
    {"PlayAudioStrike 3", GameEffect::Strike3},
    {"PlayAudioBall", GameEffect::UmpBall},
    {"PlayAudioWalk", GameEffect::Ball4},
    {"PlayAudioOut", GameEffect::UmpOut},
    {"PlayAudioRunScored", GameEffect::RunScored},
    {"PlayAudioHomer", GameEffect::Homerun},
    {"PlayAudioHomerOpp", GameEffect::OppHomer},
    {"PlayAudioDouble", GameEffect::Double},
    {"PlayAudioFoul", GameEffect::Foul},
    {"PlayAudioSlide", GameEffect::Slide},
    {"PlayAudioSafe", GameEffect::UmpSafe},
    {"PlayAudioSingle", GameEffect::Single},
    {"PlayAudioTriple", GameEffect::Triple},
    {"PlayAudioError", GameEffect::Error},
}};

}  // namespace

void GameAudioManager::Awake()
{
    Instance.Publish(this);
    cues_ = GameCues::OnCue.Subscribe([this](CueKind kind, std::string_view what) {
        if (kind == CueKind::Sound) {
            PlayCue(what);
        }
    });
}

// The handler captures this, so the subscription is dropped when the component is destroyed.
void GameAudioManager::OnDestroy() { cues_ = {}; }

void GameAudioManager::PlayAudioStrike(int strikes)
{
    if (strikes >= 1 && strikes <= 3) {
        // Counts up from Strike1, so 3 gives Strike1 + 2; this relies on the three strike effects
        // being consecutive in the enum.
        Play(static_cast<GameEffect>(static_cast<int>(GameEffect::Strike1) + strikes - 1));
    }
}

// The whole text must match, including the number in "PlayAudioStrike 2". The result says only
// that the name is known: it is true even when Sound is off and nothing is heard.
bool GameAudioManager::PlayCue(std::string_view what)
{
    for (const auto& [name, effect] : kCueEffects) {
        if (name == what) {
            Play(effect);
            return true;
        }
    }
    return false;
}

void GameAudioManager::Play(GameEffect effect)
{
    // The setting is read through the reference at each call, so the settings object must outlive
    // this component.
    if (settings_.Sound) {
        engine::CurrentAudioOutput().Play(art::GameEffectClip(effect), false, 1);
    }
}

}  // namespace pennantry
