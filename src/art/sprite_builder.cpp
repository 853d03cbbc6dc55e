/*
 * Rasterises signed-distance shapes into the pixel buffers of one sprite. Under and Over blend a
 * colour through Paint, MaskFill raises the coverage of a mask, and both routes reach their pixels
 * through ForCoverage. Within a layer, calls stack in order, a later shape lying on an earlier
 * one. Build returns the very object the builder holds, so it belongs last.
 */
#include "art/sprite_builder.h"

#include <algorithm>
#include <cmath>

namespace pennantry::art {

SpriteBuilder::SpriteBuilder(std::string id, int width, int height) : sprite_(std::make_shared<engine::Sprite>())
{
    sprite_->id = std::move(id);
    sprite_->width = width;
    sprite_->height = height;
    sprite_->under.assign(static_cast<size_t>(width) * static_cast<size_t>(height), engine::Rgba{});
}

template <typename F>
void SpriteBuilder::ForCoverage(const Shape& s, F f)
{
    const int w = sprite_->width;
    const int h = sprite_->height;
    // The box grows by a pixel because soft edges reach half a pixel outside the shape, and is
    // clamped so shapes may hang off the canvas.
    const int x0 = std::max(0, static_cast<int>(std::floor(s.bounds.x)) - 1);
    const int y0 = std::max(0, static_cast<int>(std::floor(s.bounds.y)) - 1);
    const int x1 = std::min(w, static_cast<int>(std::ceil(s.bounds.x + s.bounds.w)) + 1);
    const int y1 = std::min(h, static_cast<int>(std::ceil(s.bounds.y + s.bounds.h)) + 1);
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            const float d = s.distance(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
            // A pixel centre on the outline is half covered; 0.2 outside gives 0.3, and 0.5 or
            // more outside gives nothing.
            const float cover = std::clamp(0.5f - d, 0.0f, 1.0f);
            if (cover > 0) {
                f(static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x), cover);
            }
        }
    }
}

void SpriteBuilder::Paint(std::vector<engine::Rgba>& layer, const Shape& s, engine::Rgba color)
{
    if (layer.empty()) {
        layer.assign(sprite_->under.size(), engine::Rgba{});
    }
    ForCoverage(s, [&](size_t i, float cover) {
        engine::Rgba c = color;
        c.a = static_cast<uint8_t>(std::lround(static_cast<float>(color.a) * cover));
        layer[i] = engine::BlendOver(layer[i], c);
    });
}

void SpriteBuilder::Under(const Shape& s, engine::Rgba color) { Paint(sprite_->under, s, color); }

void SpriteBuilder::Over(const Shape& s, engine::Rgba color) { Paint(sprite_->over, s, color); }

int SpriteBuilder::Mask(std::string property, engine::Color fallback)
{
    engine::MaskLayer layer;
    // The returned index stays valid because masks are only ever appended.
    layer.property = std::move(property);
    layer.fallback = fallback;
    layer.coverage.assign(sprite_->under.size(), 0);
    layer.shade.assign(sprite_->under.size(), 255);
    sprite_->masks.push_back(std::move(layer));
    return static_cast<int>(sprite_->masks.size()) - 1;
}

void SpriteBuilder::MaskFill(int mask, const Shape& s, float shade)
{
    auto& layer = sprite_->masks.at(static_cast<size_t>(mask));
    const auto shadeByte = static_cast<uint8_t>(std::lround(std::clamp(shade, 0.0f, 1.0f) * 255));
    ForCoverage(s, [&](size_t i, float cover) {
        const float old = layer.coverage[i] / 255.0f;
        // Overlaps add up without passing 1: 0.5 over 0.5 gives 0.75.
        const float now = old + cover * (1 - old);
        // A faint edge over an already covered pixel keeps the older shade.
        if (cover >= 0.5f || layer.coverage[i] == 0) {
            layer.shade[i] = shadeByte;
        }
        layer.coverage[i] = static_cast<uint8_t>(std::lround(now * 255));
    });
}

engine::SpriteRef SpriteBuilder::Build()
{
    bool anyOver = false;
    for (const auto& p : sprite_->over) {
        anyOver = anyOver || p.a != 0;
    }
    if (!anyOver) {
        sprite_->over.clear();
    }
    return sprite_;
}

}  // namespace pennantry::art
