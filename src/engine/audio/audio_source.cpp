/*
 * Plays a clip through the current audio output and judges from the app's clock whether it still
 * sounds.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio_output.h"
#include "engine/scene/app.h"

namespace engine {

void AudioSource::Awake()
{
    if (playOnAwake) {
        Play();
    }
}

void AudioSource::OnDestroy() { Stop(); }

void AudioSource::Play()
{
    // Ends the old voice first, because its number is about to be overwritten.
    Stop();
    if (!clip) {
        return;
    }
    voice_ = CurrentAudioOutput().Play(clip, loop, volume);
    // Set even when the output returned -1, so that isPlaying follows the clock without a device.
    playing_ = true;
    startedTick_ = node().app().clock().ticks();
}

void AudioSource::Stop()
{
    if (voice_ >= 0) {
        CurrentAudioOutput().Stop(voice_);
    }
    voice_ = -1;
    playing_ = false;
}

void AudioSource::PlayOneShot(const AudioClipRef& shot, float shotVolume)
{
    if (shot) {
        // The voice is not kept, so a later Stop or SetVolume leaves this sound alone.
        CurrentAudioOutput().Play(shot, false, shotVolume * volume);
    }
}

bool AudioSource::isPlaying() const
{
    if (!playing_ || !clip) {
        return false;
    }
    if (loop) {
        return true;
    }
    return node().app().clock().ticks() - startedTick_ < SecondsToTicks(clip->seconds());
}

void AudioSource::SetVolume(float v)
{
    volume = v;
    if (voice_ >= 0) {
        CurrentAudioOutput().SetVolume(voice_, v);
    }
}

}  // namespace engine
