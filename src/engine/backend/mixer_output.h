#pragma once

#include <map>
#include <memory>

#include "engine/audio/audio_output.h"

struct Mix_Chunk;

namespace engine {

// Sound through SDL_mixer. Each clip becomes a mixer chunk once (converted to
// the device's format) and is kept while the output lives.
class MixerOutput : public AudioOutput {
public:
    // Null when no audio device can be opened (the game then stays silent).
    static std::unique_ptr<MixerOutput> Open();
    ~MixerOutput() override;

    int Play(const AudioClipRef& clip, bool loop, float volume) override;
    void Stop(int voice) override;
    void SetVolume(int voice, float volume) override;

private:
    MixerOutput() = default;
    Mix_Chunk* ChunkFor(const AudioClipRef& clip);

    std::map<const AudioClip*, std::pair<AudioClipRef, Mix_Chunk*>> chunks_;
    std::map<int, Mix_Chunk*> playing_;  // channel -> chunk started there
};

}  // namespace engine
