#pragma once

#include "engine/audio/audio_clip.h"

namespace pennantry::art {

// The menu music: a short loop made by code on first use (a ballpark-organ
// tune over a walking bass), seamless when it repeats.
engine::AudioClipRef MenuMusicClip();

}  // namespace pennantry::art
