#pragma once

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

}  // namespace engine
