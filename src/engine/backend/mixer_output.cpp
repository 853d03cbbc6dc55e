/*
 * Plays clips on SDL_mixer channels, using the channel number as the voice number. Play gets a
 * clip's chunk from the cache in ChunkFor, starts it on a free channel and notes in playing_ which
 * chunk went there. Stop and SetVolume compare that note with what the channel holds now, so an
 * old voice number does not touch a different chunk. The destructor releases the chunks, the
 * device and the audio subsystem, in that order.
 */
#include "engine/backend/mixer_output.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "engine/core/log.h"

namespace engine {
namespace {
void Put32(std::vector<uint8_t>& out, uint32_t v)
{
    for (int i = 0; i < 4; ++i) {
        // Lowest byte first, as WAVE wants: 0x11223344 becomes 44 33 22 11.
        out.push_back(static_cast<uint8_t>(v >> (8 * i)));
    }
}
void Put16(std::vector<uint8_t>& out, uint16_t v)
{
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
}

// A RIFF WAVE image of the clip, so the mixer converts it to its own format.
std::vector<uint8_t> WaveOf(const AudioClip& clip)
{
    const uint32_t bytes = static_cast<uint32_t>(clip.samples.size() * 2);
    std::vector<uint8_t> out;
    out.reserve(44 + bytes);
    for (char c : std::string("RIFF")) out.push_back(static_cast<uint8_t>(c));
    // The size of all that follows this field: the 44 byte header less its first 8, plus the
    // samples.
    Put32(out, 36 + bytes);
    for (char c : std::string("WAVEfmt ")) out.push_back(static_cast<uint8_t>(c));
    Put32(out, 16);
    Put16(out, 1);
    Put16(out, 1);
    Put32(out, static_cast<uint32_t>(clip.sampleRate));
    Put32(out, static_cast<uint32_t>(clip.sampleRate) * 2);
    Put16(out, 2);
    Put16(out, 16);
    for (char c : std::string("data")) out.push_back(static_cast<uint8_t>(c));
    Put32(out, bytes);
    for (int16_t s : clip.samples) {
        Put16(out, static_cast<uint16_t>(s));
    }
    return out;
}

// Out-of-range volumes are clamped: 0.5 gives 64 of 128, and 3 gives 128.
int MixVolume(float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }
}  // namespace

std::unique_ptr<MixerOutput> MixerOutput::Open()
{
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log(std::string("no audio: ") + SDL_GetError());
        return nullptr;
    }
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        Log(std::string("no audio device: ") + Mix_GetError());
        // Gives back the subsystem started above, since no MixerOutput will exist to do it.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_AllocateChannels(16);
    return std::unique_ptr<MixerOutput>(new MixerOutput());
}

MixerOutput::~MixerOutput()
{
    // Channels are halted before the chunks they may be reading are freed.
    Mix_HaltChannel(-1);
    for (auto& [key, entry] : chunks_) {
        Mix_FreeChunk(entry.second);
    }
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* MixerOutput::ChunkFor(const AudioClipRef& clip)
{
    if (auto it = chunks_.find(clip.get()); it != chunks_.end()) {
        return it->second.second;
    }
    const std::vector<uint8_t> wave = WaveOf(*clip);
    Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(wave.data(), static_cast<int>(wave.size())), 1);
    if (chunk == nullptr) {
        Log("cannot load sound " + clip->id + ": " + Mix_GetError());
        return nullptr;
    }
    // Holding the clip keeps its address from being reused by another clip, which would then find
    // the wrong chunk. A failed load is not stored and is tried again next time.
    chunks_[clip.get()] = {clip, chunk};
    return chunk;
}

int MixerOutput::Play(const AudioClipRef& clip, bool loop, float volume)
{
    if (!clip || clip->samples.empty()) {
        return -1;
    }
    Mix_Chunk* chunk = ChunkFor(clip);
    if (chunk == nullptr) {
        return -1;
    }
    const int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0) {
        return -1;
    }
    // The channel is known only once it plays, so the volume follows.
    Mix_Volume(channel, MixVolume(volume));
    playing_[channel] = chunk;
    return channel;
}

void MixerOutput::Stop(int voice)
{
    // The channel may have been reused by another sound since.
    auto it = playing_.find(voice);
    if (it != playing_.end() && Mix_GetChunk(voice) == it->second && Mix_Playing(voice) != 0) {
        Mix_HaltChannel(voice);
    }
    playing_.erase(voice);
}

void MixerOutput::SetVolume(int voice, float volume)
{
    auto it = playing_.find(voice);
    if (it != playing_.end() && Mix_GetChunk(voice) == it->second) {
        Mix_Volume(voice, MixVolume(volume));
    }
}

}  // namespace engine
