/*
 * Holds the one process-wide audio output, created silent on first use and replaced by a silent
 * one for null, so callers can dereference it.
 */
#include "engine/audio/audio_output.h"

namespace engine {
namespace {
std::unique_ptr<AudioOutput>& Slot()
{
    static std::unique_ptr<AudioOutput> output = std::make_unique<SilentOutput>();
    return output;
}
}  // namespace

AudioOutput& CurrentAudioOutput() { return *Slot(); }

std::unique_ptr<AudioOutput> SetAudioOutput(std::unique_ptr<AudioOutput> output)
{
    auto old = std::move(Slot());
    Slot() = output ? std::move(output) : std::make_unique<SilentOutput>();
    return old;
}

}  // namespace engine
