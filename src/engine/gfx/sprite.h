#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/material.h"

namespace engine {

// One pixel, straight (not premultiplied) alpha.
struct Rgba {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 0;
    friend bool operator==(const Rgba&, const Rgba&) = default;
};

// A part of a sprite painted in the colour of one material property: the
// jersey base, the cap's brim, the skin. `coverage` is how much of each pixel
// the part covers, `shade` darkens it (255 keeps the colour as set).
struct MaskLayer {
    std::string property;
    Color fallback{1, 1, 1, 1};  // when the material has no such colour
    std::vector<uint8_t> coverage;
    std::vector<uint8_t> shade;
};

// A drawing made by code: a stable id, pixels, and optional mask layers that
// a material tints. Drawn in the order under -> masks -> over, so outlines
// and details stay on top of the tinted parts. Sprites are made once and
// shared (SpriteRef); the renderer caches one texture per sprite and material
// version.
struct Sprite {
    std::string id;
    int width = 0;
    int height = 0;
    std::vector<Rgba> under;
    std::vector<MaskLayer> masks;
    std::vector<Rgba> over;  // empty when the sprite has no top layer
    // Nine-slice border in pixels: the corners keep their size when stretched.
    int border = 0;
    // Pixels per world unit, for sprites drawn on the field.
    float pixelsPerUnit = 1;

    bool tinted() const { return !masks.empty(); }
    // The final pixels with the material's colours applied (null: fallbacks).
    std::vector<Rgba> Composite(const Material* material) const;
};

using SpriteRef = std::shared_ptr<const Sprite>;

// Over-blends `src` onto `dst` (straight alpha).
Rgba BlendOver(Rgba dst, Rgba src);

}  // namespace engine
