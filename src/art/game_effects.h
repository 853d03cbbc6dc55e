#pragma once

#include <string_view>

#include "engine/audio/audio_clip.h"

namespace pennantry::art {

// The played game's one-shot sounds, each a short clip made by code on first
// use: the bat, the ball, the umpire's voice, the organ's cheers.
enum class GameEffect {
    WeakHit,
    OkHit,
    GoodHit,
    CatchBall,
    BallBounce,
    BallHitWall,
    Slide,
    Error,
    Foul,
    UmpBall,
    UmpOut,
    UmpSafe,
    RunScored,
    FoulPole,
    Strike1,
    Strike2,
    Strike3,
    Single,
    Double,
    Triple,
    Homerun,
    OppHomer,
    Ball4,
};

inline constexpr int kGameEffectCount = static_cast<int>(GameEffect::Ball4) + 1;

// "weak_hit", "ump_out", ...: the clip's id is "sfx/" and this name.
std::string_view GameEffectName(GameEffect effect);
engine::AudioClipRef GameEffectClip(GameEffect effect);

}  // namespace pennantry::art
