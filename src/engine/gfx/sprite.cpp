/*
 * Flattens a sprite's layers into one pixel array, blending each tinted mask and then the top
 * layer onto the base with BlendOver. The sprite itself is left unchanged, so one sprite can be
 * composited with many materials.
 */
#include "engine/gfx/sprite.h"

#include <cmath>

namespace engine {
namespace {
uint8_t ToByte(float v)
{
    const float c = v < 0 ? 0 : (v > 1 ? 1 : v);
    return static_cast<uint8_t>(std::lround(c * 255.0f));
}
}  // namespace

Rgba BlendOver(Rgba dst, Rgba src)
{
    if (src.a == 255 || dst.a == 0) {
        // Either case needs no mixing. A transparent source over a transparent destination still
        // returns the destination, keeping its hidden colour.
        return src.a == 0 ? dst : src;
    }
    if (src.a == 0) {
        return dst;
    }
    const float sa = src.a / 255.0f;
    const float da = dst.a / 255.0f;
    // Cannot be 0 here, since the source alpha is above 0, so the division below is defined.
    const float oa = sa + da * (1 - sa);
    auto channel = [&](uint8_t s, uint8_t d) {
        return static_cast<uint8_t>(std::lround((s * sa + d * da * (1 - sa)) / oa));
    };
    return {channel(src.r, dst.r), channel(src.g, dst.g), channel(src.b, dst.b), ToByte(oa)};
}

std::vector<Rgba> Sprite::Composite(const Material* material) const
{
    const size_t n = static_cast<size_t>(width) * static_cast<size_t>(height);
    std::vector<Rgba> out = under;
    // A short or empty base is filled up with transparent pixels, so the loops below can index all
    // n.
    out.resize(n);
    for (const auto& mask : masks) {
        Color c = mask.fallback;
        if (material != nullptr) {
            if (auto set = material->GetColor(mask.property)) {
                c = *set;
            }
        }
        for (size_t i = 0; i < n && i < mask.coverage.size(); ++i) {
            const uint8_t cover = mask.coverage[i];
            if (cover == 0) {
                continue;
            }
            // An empty shade list means full brightness; otherwise it needs an entry for every
            // covered pixel.
            const float s = mask.shade.empty() ? 1.0f : mask.shade[i] / 255.0f;
            // Shade scales the colour and coverage scales the alpha: alpha 0.5 at coverage 128
            // gives 64.
            const Rgba paint{ToByte(c.r * s), ToByte(c.g * s), ToByte(c.b * s),
                             ToByte(c.a * static_cast<float>(cover) / 255.0f)};
            out[i] = BlendOver(out[i], paint);
        }
    }
    for (size_t i = 0; i < n && i < over.size(); ++i) {
        out[i] = BlendOver(out[i], over[i]);
    }
    return out;
}

}  // namespace engine
