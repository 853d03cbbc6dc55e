#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// A sound made by code: mono 16-bit samples. Made once and shared.
struct AudioClip {
    std::string id;
    int sampleRate = 22050;
    std::vector<int16_t> samples;

    double seconds() const
    {
        return sampleRate > 0 ? static_cast<double>(samples.size()) / static_cast<double>(sampleRate) : 0.0;
    }
};

using AudioClipRef = std::shared_ptr<const AudioClip>;

}  // namespace engine
