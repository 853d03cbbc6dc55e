/*
 * Resizes an image in two passes, first across the rows and then down the columns. Taps works out
 * once per axis which input pixels feed each output index, and both passes sum by those weights.
 * Colours are premultiplied before the first pass and divided by alpha after the second, with
 * floats in between so that rounding to bytes happens only at the end.
 */
#include "engine/gfx/resample.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
struct Px {
    float r, g, b, a;
};

// One axis: for each output index, the input indices and their weights.
struct Tap {
    int index;
    float weight;
};

// The weights of each output index sum to 1, up to float rounding, so flat areas keep their
// colour. Both sizes must be above 0, which Resample checks first.
std::vector<std::vector<Tap>> Taps(int in, int out)
{
    std::vector<std::vector<Tap>> taps(static_cast<size_t>(out));
    const float scale = static_cast<float>(in) / static_cast<float>(out);
    for (int o = 0; o < out; ++o) {
        auto& t = taps[static_cast<size_t>(o)];
        if (scale <= 1) {
            // Aligns pixel centres rather than corners. Growing 2 to 4, output 0 falls at -0.25,
            // between inputs -1 and 0; both clamp to input 0, so the edge pixel is repeated.
            const float c = (static_cast<float>(o) + 0.5f) * scale - 0.5f;
            const int i0 = static_cast<int>(std::floor(c));
            const float f = c - static_cast<float>(i0);
            t.push_back({std::clamp(i0, 0, in - 1), 1 - f});
            t.push_back({std::clamp(i0 + 1, 0, in - 1), f});
        } else {
            const float lo = static_cast<float>(o) * scale;
            const float hi = lo + scale;
            for (int i = static_cast<int>(std::floor(lo)); i < static_cast<int>(std::ceil(hi)); ++i) {
                // The weight is the length of input pixel i inside [lo, hi). Shrinking 3 to 2,
                // output 0 covers 0 to 1.5 and takes 2/3 of pixel 0 and 1/3 of pixel 1.
                const float w = std::min(hi, static_cast<float>(i + 1)) - std::max(lo, static_cast<float>(i));
                if (w > 0) {
                    t.push_back({std::clamp(i, 0, in - 1), w / scale});
                }
            }
        }
    }
    return taps;
}
}  // namespace

std::vector<Rgba> Resample(const std::vector<Rgba>& src, int sw, int sh, int dw, int dh)
{
    if (sw <= 0 || sh <= 0 || dw <= 0 || dh <= 0) {
        return {};
    }
    // Here colour runs from 0 to 255 times alpha, while alpha runs from 0 to 1. `src` must hold at
    // least sw * sh pixels, row by row.
    std::vector<Px> pre(src.size());
    for (size_t i = 0; i < src.size(); ++i) {
        const float a = src[i].a / 255.0f;
        pre[i] = {src[i].r * a, src[i].g * a, src[i].b * a, a};
    }
    const auto tx = Taps(sw, dw);
    const auto ty = Taps(sh, dh);
    // Already at the new width but still at the old height, so the second pass steps through it by
    // dw.
    std::vector<Px> mid(static_cast<size_t>(dw) * static_cast<size_t>(sh));
    for (int y = 0; y < sh; ++y) {
        for (int x = 0; x < dw; ++x) {
            Px acc{0, 0, 0, 0};
            for (const Tap& t : tx[static_cast<size_t>(x)]) {
                const Px& p = pre[static_cast<size_t>(y) * static_cast<size_t>(sw) + static_cast<size_t>(t.index)];
                acc = {acc.r + p.r * t.weight, acc.g + p.g * t.weight, acc.b + p.b * t.weight, acc.a + p.a * t.weight};
            }
            mid[static_cast<size_t>(y) * static_cast<size_t>(dw) + static_cast<size_t>(x)] = acc;
        }
    }
    std::vector<Rgba> out(static_cast<size_t>(dw) * static_cast<size_t>(dh));
    for (int y = 0; y < dh; ++y) {
        for (int x = 0; x < dw; ++x) {
            Px acc{0, 0, 0, 0};
            for (const Tap& t : ty[static_cast<size_t>(y)]) {
                const Px& p = mid[static_cast<size_t>(t.index) * static_cast<size_t>(dw) + static_cast<size_t>(x)];
                acc = {acc.r + p.r * t.weight, acc.g + p.g * t.weight, acc.b + p.b * t.weight, acc.a + p.a * t.weight};
            }
            Rgba& o = out[static_cast<size_t>(y) * static_cast<size_t>(dw) + static_cast<size_t>(x)];
            const float a = std::clamp(acc.a, 0.0f, 1.0f);
            // A fully transparent result has no colour to recover, and dividing by its alpha would
            // be a division by 0.
            if (a <= 0) {
                o = {};
                continue;
            }
            // Undoes the premultiplying: a stored 100 at alpha 0.5 returns to 200. The clamp
            // catches sums that rounding pushed just past 255.
            auto ch = [a](float v) { return static_cast<uint8_t>(std::lround(std::clamp(v / a, 0.0f, 255.0f))); };
            o = {ch(acc.r), ch(acc.g), ch(acc.b), static_cast<uint8_t>(std::lround(a * 255))};
        }
    }
    return out;
}

}  // namespace engine
