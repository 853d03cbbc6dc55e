#pragma once

#include <cstdint>

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace engine {

// Plays a clip from a node: the menu music, the crowd, the bat's crack.
// `isPlaying` follows the game clock (a one-shot ends after its length), so
// it reads the same with or without a sound device.
class AudioSource : public Component {
public:
    AudioClipRef clip;
    bool loop = false;
    float volume = 1;
    // Starts the clip when the component wakes.
    bool playOnAwake = false;

    void Awake() override;
    void OnDestroy() override;

    void Play();
    void Stop();
    // Plays a clip over whatever this source plays, without changing it.
    void PlayOneShot(const AudioClipRef& shot, float shotVolume = 1);
    bool isPlaying() const;
    void SetVolume(float v);

private:
    int voice_ = -1;
    bool playing_ = false;
    int64_t startedTick_ = 0;
};

}  // namespace engine
