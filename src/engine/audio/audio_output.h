#pragma once

#include <memory>

#include "engine/audio/audio_clip.h"

namespace engine {

// Where sounds go: the window backend installs the mixer; headless runs and
// tests keep the silent output (no audio device is ever opened there).
class AudioOutput {
public:
    virtual ~AudioOutput() = default;
    // Starts a clip and returns a voice number (0 or more), or -1.
    virtual int Play(const AudioClipRef& clip, bool loop, float volume) = 0;
    virtual void Stop(int voice) = 0;
    virtual void SetVolume(int voice, float volume) = 0;
};

// Accepts everything and plays nothing.
class SilentOutput : public AudioOutput {
public:
    int Play(const AudioClipRef&, bool, float) override { return next_++; }
    void Stop(int) override {}
    void SetVolume(int, float) override {}

private:
    int next_ = 0;
};

AudioOutput& CurrentAudioOutput();
// Replaces the output (null restores the silent one); returns the old one.
std::unique_ptr<AudioOutput> SetAudioOutput(std::unique_ptr<AudioOutput> output);

}  // namespace engine
