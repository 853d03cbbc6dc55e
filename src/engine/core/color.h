#pragma once

#include <cmath>
#include <cstdint>

namespace engine {

// An 8-bit colour as the game stores it (team colours, skin tones).
struct Color32 {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 255;

    friend bool operator==(const Color32&, const Color32&) = default;
};

// A colour as materials take it: four real channels in 0..1.
struct Color {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 1;

    static Color From(Color32 c)
    {
        return {static_cast<float>(c.r) / 255.0f, static_cast<float>(c.g) / 255.0f,
                static_cast<float>(c.b) / 255.0f, static_cast<float>(c.a) / 255.0f};
    }
    friend bool operator==(const Color&, const Color&) = default;
};

// A channel as a byte: clamped to 0..1, times 255, and a half rounded to the
// even neighbour (0.5 gives 127.5, stored as 128); NaN gives 0.
inline uint8_t ChannelToByte(float channel)
{
    if (!(channel > 0)) {
        return 0;
    }
    const float scaled = (channel < 1 ? channel : 1.0f) * 255.0f;
    const float below = std::floor(scaled);
    const float rest = scaled - below;
    const bool up = rest > 0.5f || (rest == 0.5f && std::fmod(below, 2.0f) != 0);
    return static_cast<uint8_t>(below + (up ? 1.0f : 0.0f));
}

inline Color32 ToColor32(Color c)
{
    return {ChannelToByte(c.r), ChannelToByte(c.g), ChannelToByte(c.b), ChannelToByte(c.a)};
}

}  // namespace engine
