#pragma once

#include <string_view>

#include "art/game_effects.h"
#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/scene/instance.h"
#include "field/game/game_cues.h"

namespace pennantry {

class PennantrySettings;

// The played game's sound effects. Each operation plays its effect once,
// only while the league's Sound setting is on at the moment of the call (so
// turning it on in the pause panel counts from the next sound). The sound
// cues of the game (their text is the operation's name, "PlayAudioStrike N"
// with the new strike count) are played the same way.
class GameAudioManager : public engine::Component {
public:
    static inline engine::InstanceSlot<GameAudioManager> Instance;

    explicit GameAudioManager(const PennantrySettings& settings) : settings_(settings) {}

    void Awake() override;
    void OnDestroy() override;

    void PlayAudioWeakHit() { Play(art::GameEffect::WeakHit); }
    void PlayAudioOkHit() { Play(art::GameEffect::OkHit); }
    void PlayAudioGoodHit() { Play(art::GameEffect::GoodHit); }
    void PlayAudioCatchBall() { Play(art::GameEffect::CatchBall); }
    void PlayAudioBallBounce() { Play(art::GameEffect::BallBounce); }
    void PlayAudioBallHitWall() { Play(art::GameEffect::BallHitWall); }
    void PlayMetalPipe() { Play(art::GameEffect::FoulPole); }
    // By the new strike count: 1, 2 or 3 (another count plays nothing).
    void PlayAudioStrike(int strikes);
    void PlayAudioBall() { Play(art::GameEffect::UmpBall); }
    void PlayAudioWalk() { Play(art::GameEffect::Ball4); }
    void PlayAudioOut() { Play(art::GameEffect::UmpOut); }
    void PlayAudioRunScored() { Play(art::GameEffect::RunScored); }
    void PlayAudioHomer() { Play(art::GameEffect::Homerun); }
    void PlayAudioHomerOpp() { Play(art::GameEffect::OppHomer); }
    void PlayAudioDouble() { Play(art::GameEffect::Double); }
    void PlayAudioFoul() { Play(art::GameEffect::Foul); }
    void PlayAudioSlide() { Play(art::GameEffect::Slide); }
    void PlayAudioSafe() { Play(art::GameEffect::UmpSafe); }
    void PlayAudioSingle() { Play(art::GameEffect::Single); }
    void PlayAudioTriple() { Play(art::GameEffect::Triple); }
    void PlayAudioError() { Play(art::GameEffect::Error); }

    // Plays the sound cue `what`; false when no effect has that name.
    bool PlayCue(std::string_view what);
    void Play(art::GameEffect effect);

private:
    const PennantrySettings& settings_;
    engine::Event<CueKind, std::string_view>::Subscription cues_;
};

}  // namespace pennantry
