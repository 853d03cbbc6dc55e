#pragma once

#include <string>

#include "art/shape.h"
#include "engine/gfx/sprite.h"

namespace pennantry::art {

// Paints shapes into the layers of one sprite: the plain layers under and
// over the tinted masks, and the masks a material colours.
class SpriteBuilder {
public:
    SpriteBuilder(std::string id, int width, int height);

    void Under(const Shape& s, engine::Rgba color);
    void Over(const Shape& s, engine::Rgba color);
    // Adds a mask layer tinted by the material property; returns its index.
    int Mask(std::string property, engine::Color fallback);
    // Covers the shape in a mask; `shade` below 1 darkens the colour there.
    void MaskFill(int mask, const Shape& s, float shade = 1);
    void SetBorder(int border) { sprite_->border = border; }
    void SetPixelsPerUnit(float ppu) { sprite_->pixelsPerUnit = ppu; }

    engine::SpriteRef Build();

private:
    void Paint(std::vector<engine::Rgba>& layer, const Shape& s, engine::Rgba color);
    template <typename F>
    void ForCoverage(const Shape& s, F f);

    std::shared_ptr<engine::Sprite> sprite_;
};

constexpr engine::Rgba Rgb(int r, int g, int b, int a = 255)
{
    return {static_cast<uint8_t>(r), static_cast<uint8_t>(g), static_cast<uint8_t>(b), static_cast<uint8_t>(a)};
}

}  // namespace pennantry::art
