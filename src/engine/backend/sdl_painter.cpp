/*
 * Paints a DrawList with an SDL renderer. Paint clears the frame and walks the commands in order,
 * so later ones cover earlier ones, while the clip stack narrows what they may touch. Sprites and
 * texts go through caches: SpriteTextureFor and TextTextureFor build a texture on first use, and
 * the draw methods then set its colour and copy it. Paint counts frames in frame_, which stamps
 * each use of a text, and every 60 frames EvictTexts drops texts not drawn for a while.
 */
#include "engine/backend/sdl_painter.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/backend/fonts.h"
#include "engine/core/color.h"
#include "engine/gfx/resample.h"

namespace engine {
namespace {
SDL_FRect ToSdl(const Rect& r) { return SDL_FRect{r.x, r.y, r.w, r.h}; }
}  // namespace

void EnsureTtf()
{
    if (TTF_WasInit() == 0 && TTF_Init() != 0) {
        throw std::runtime_error(std::string("cannot start the font renderer: ") + TTF_GetError());
    }
}

SdlPainter::SdlPainter(SDL_Renderer* renderer) : renderer_(renderer)
{
    EnsureTtf();
    auto regular = FindFontFile(false);
    if (!regular) {
        throw std::runtime_error(MissingFontMessage());
    }
    regularPath_ = regular->string();
    auto bold = FindFontFile(true);
    boldPath_ = bold ? bold->string() : regularPath_;
    // Opens one size now, so that an unusable font file stops construction instead of leaving
    // texts blank later.
    if (Font(24, false) == nullptr) {
        throw std::runtime_error("cannot open the font " + regularPath_ + ": " + TTF_GetError());
    }
}

// The renderer is not destroyed here. It must still exist at this point, because destroying it
// would already have freed the textures.
SdlPainter::~SdlPainter()
{
    for (auto& [key, t] : sprites_) {
        if (t.texture != nullptr) {
            SDL_DestroyTexture(t.texture);
        }
    }
    for (auto& [key, t] : texts_) {
        SDL_DestroyTexture(t.texture);
    }
    for (auto& [key, f] : fonts_) {
        TTF_CloseFont(f);
    }
}

TTF_Font* SdlPainter::Font(int size, bool bold)
{
    size = std::clamp(size, 4, 200);
    auto key = std::make_pair(size, bold);
    if (auto it = fonts_.find(key); it != fonts_.end()) {
        return it->second;
    }
    TTF_Font* font = TTF_OpenFont((bold ? boldPath_ : regularPath_).c_str(), size);
    // A failure is not cached, so the next call tries again.
    if (font != nullptr) {
        fonts_[key] = font;
    }
    return font;
}

// Returns the cached texture for a sprite at one size, rebuilding it when the material's version
// has changed. Zero w and h mean the sprite's own size. Null means that it cannot be drawn, while
// an entry with a null texture means that nothing in it is painted.
const SdlPainter::SpriteTexture* SdlPainter::SpriteTextureFor(const DrawCommand& cmd, int w, int h)
{
    const Sprite& sprite = *cmd.sprite;
    if (sprite.width <= 0 || sprite.height <= 0) {
        return nullptr;
    }
    // An untinted sprite does not depend on the material, so one entry serves it under every
    // material.
    const Material* material = sprite.tinted() ? cmd.material : nullptr;
    const unsigned version = material != nullptr ? material->Version() : 0;
    const auto key = std::make_tuple(&sprite, material, w, h);
    auto& slot = sprites_[key];
    // The lookup above creates missing entries, and an empty keep marks such a new one.
    if (slot.keep && slot.version == version) {
        return &slot;
    }
    if (slot.texture != nullptr) {
        SDL_DestroyTexture(slot.texture);
        slot.texture = nullptr;
    }
    // Holding the sprite keeps the address in the key from being reused by another sprite.
    slot.keep = cmd.sprite;
    slot.version = version;
    const int tw = w > 0 ? w : sprite.width;
    const int th = h > 0 ? h : sprite.height;
    const bool plain = !sprite.tinted() && sprite.over.empty();
    std::vector<Rgba> pixels = plain ? sprite.under : sprite.Composite(material);
    if (w > 0) {
        pixels = Resample(pixels, sprite.width, sprite.height, tw, th);
    }
    // Keep only the painted part: most portrait layers are small marks on a
    // large transparent square, and blending nothing still costs.
    int x0 = tw, y0 = th, x1 = 0, y1 = 0;
    // A sprite with a border is kept whole, because DrawSprite cuts the nine slices at positions
    // in the untrimmed image.
    if (sprite.border > 0) {
        x0 = 0;
        y0 = 0;
        x1 = tw;
        y1 = th;
    } else {
        for (int y = 0; y < th; ++y) {
            for (int x = 0; x < tw; ++x) {
                if (pixels[static_cast<size_t>(y) * static_cast<size_t>(tw) + static_cast<size_t>(x)].a != 0) {
                    x0 = std::min(x0, x);
                    y0 = std::min(y0, y);
                    // The right and lower bounds are exclusive: a single painted pixel at (3, 5)
                    // gives x 3..4 and y 5..6, so a 1 by 1 texture.
                    x1 = std::max(x1, x + 1);
                    y1 = std::max(y1, y + 1);
                }
            }
        }
    }
    slot.trimX = x0;
    slot.trimY = y0;
    slot.trimW = std::max(0, x1 - x0);
    slot.trimH = std::max(0, y1 - y0);
    if (slot.trimW == 0 || slot.trimH == 0) {
        // The entry stays without a texture, so the empty image is not built and scanned again on
        // the next draw.
        return &slot;
    }
    // ARGB8888: the format SDL's software blitter blends fastest.
    slot.texture =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, slot.trimW, slot.trimH);
    if (slot.texture == nullptr) {
        // Removes the half-filled entry, which would otherwise pass as cached and not be built
        // again. The reference slot dangles from here on.
        sprites_.erase(key);
        return nullptr;
    }
    SDL_SetTextureBlendMode(slot.texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(slot.texture, SDL_ScaleModeLinear);
    std::vector<uint32_t> argb(static_cast<size_t>(slot.trimW) * static_cast<size_t>(slot.trimH));
    for (int y = 0; y < slot.trimH; ++y) {
        for (int x = 0; x < slot.trimW; ++x) {
            const Rgba p = pixels[static_cast<size_t>(y0 + y) * static_cast<size_t>(tw) + static_cast<size_t>(x0 + x)];
            // Packs one pixel as alpha, red, green, blue from the top byte down: opaque red
            // becomes 0xFFFF0000.
            argb[static_cast<size_t>(y) * static_cast<size_t>(slot.trimW) + static_cast<size_t>(x)] =
                (uint32_t{p.a} << 24) | (uint32_t{p.r} << 16) | (uint32_t{p.g} << 8) | uint32_t{p.b};
        }
    }
    SDL_UpdateTexture(slot.texture, nullptr, argb.data(), slot.trimW * 4);
    return &slot;
}

// Draws a sprite in one of two ways: as nine slices when it has a border and is shown whole and
// unflipped, otherwise as one copy of its painted part.
void SdlPainter::DrawSprite(const DrawCommand& cmd)
{
    const Sprite& s = *cmd.sprite;
    const bool full = cmd.source == Rect{0, 0, 1, 1};
    // Drawn at its shown size from a copy resized once: the software
    // renderer then only blends, and never scales, per frame.
    int fullW = 0;
    int fullH = 0;
    if (s.border == 0 && cmd.source.w > 0 && cmd.source.h > 0) {
        // The size the whole sprite would have on screen: a quarter of the width shown 50 wide
        // gives 200.
        fullW = static_cast<int>(std::lround(cmd.dest.w / cmd.source.w));
        fullH = static_cast<int>(std::lround(cmd.dest.h / cmd.source.h));
        // Zeros select the sprite's own size, which is right when no resizing is needed; sizes
        // below 1 or above 2048 are left to SDL's scaling.
        if ((fullW == s.width && fullH == s.height) || fullW <= 0 || fullH <= 0 || fullW > 2048 || fullH > 2048) {
            fullW = 0;
            fullH = 0;
        }
    }
    const SpriteTexture* slot = SpriteTextureFor(cmd, fullW, fullH);
    if (slot == nullptr || slot->texture == nullptr) {
        return;
    }
    SDL_Texture* tex = slot->texture;
    const int texW = fullW > 0 ? fullW : s.width;
    const int texH = fullH > 0 ? fullH : s.height;
    SDL_SetTextureColorMod(tex, ChannelToByte(cmd.color.r), ChannelToByte(cmd.color.g), ChannelToByte(cmd.color.b));
    SDL_SetTextureAlphaMod(tex, ChannelToByte(cmd.color.a));
    const int flip = (cmd.flipX ? SDL_FLIP_HORIZONTAL : 0) | (cmd.flipY ? SDL_FLIP_VERTICAL : 0);
    if (s.border > 0 && full && flip == 0) {
        // Nine slices: the corners keep their pixel size, edges and middle stretch.
        const float b = std::min({static_cast<float>(s.border), cmd.dest.w / 2, cmd.dest.h / 2});
        // On screen the border shrinks to half the rectangle when space is short, while the cut in
        // the texture stays at the full border. A border of 12 on a width of 20 gives b = 10 and
        // column edges at 0, 10, 10, 20, so the empty middle is skipped below.
        const int sb = s.border;
        const int sx[4] = {0, sb, s.width - sb, s.width};
        const int sy[4] = {0, sb, s.height - sb, s.height};
        const float dx[4] = {cmd.dest.x, cmd.dest.x + b, cmd.dest.x + cmd.dest.w - b, cmd.dest.x + cmd.dest.w};
        const float dy[4] = {cmd.dest.y, cmd.dest.y + b, cmd.dest.y + cmd.dest.h - b, cmd.dest.y + cmd.dest.h};
        for (int j = 0; j < 3; ++j) {
            for (int i = 0; i < 3; ++i) {
                const SDL_Rect src{sx[i], sy[j], sx[i + 1] - sx[i], sy[j + 1] - sy[j]};
                const SDL_FRect dst{dx[i], dy[j], dx[i + 1] - dx[i], dy[j + 1] - dy[j]};
                if (src.w > 0 && src.h > 0 && dst.w > 0 && dst.h > 0) {
                    SDL_RenderCopyF(renderer_, tex, &src, &dst);
                }
            }
        }
        return;
    }
    SDL_Rect src{static_cast<int>(std::lround(cmd.source.x * static_cast<float>(texW))),
                 static_cast<int>(std::lround(cmd.source.y * static_cast<float>(texH))),
                 std::max(1, static_cast<int>(std::lround(cmd.source.w * static_cast<float>(texW)))),
                 std::max(1, static_cast<int>(std::lround(cmd.source.h * static_cast<float>(texH))))};
    SDL_FRect dst = ToSdl(cmd.dest);
    if (fullW > 0) {
        // Whole pixels, so the copy is not stretched by a fraction.
        dst = {std::round(dst.x), std::round(dst.y), static_cast<float>(src.w), static_cast<float>(src.h)};
    }
    // Only the painted part of the source, placed where it falls in `dst`.
    const int l = std::max(src.x, slot->trimX);
    const int t = std::max(src.y, slot->trimY);
    const int r = std::min(src.x + src.w, slot->trimX + slot->trimW);
    const int b = std::min(src.y + src.h, slot->trimY + slot->trimH);
    if (r <= l || b <= t) {
        return;
    }
    const float kx = dst.w / static_cast<float>(src.w);
    const float ky = dst.h / static_cast<float>(src.h);
    float left = static_cast<float>(l - src.x);
    float right = static_cast<float>(src.x + src.w - r);
    // The trimmed margins change sides with the picture. With src.x = 0, src.w = 10, l = 2 and r =
    // 5, left is 2 and right is 5; flipped, the part starts at 5 and is still 3 wide.
    if (cmd.flipX) {
        std::swap(left, right);
    }
    float top = static_cast<float>(t - src.y);
    float bottom = static_cast<float>(src.y + src.h - b);
    if (cmd.flipY) {
        std::swap(top, bottom);
    }
    const SDL_FRect part{dst.x + left * kx, dst.y + top * ky, dst.w - (left + right) * kx, dst.h - (top + bottom) * ky};
    // The texture holds only the trimmed part, so its origin is trimX, trimY of the image.
    const SDL_Rect from{l - slot->trimX, t - slot->trimY, r - l, b - t};
    SDL_RenderCopyExF(renderer_, tex, &from, &part, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
}

const SdlPainter::TextTexture* SdlPainter::TextTextureFor(const DrawCommand& cmd)
{
    // 0 turns wrapping off except at line breaks, so a wrapped text in a rectangle under one pixel
    // wide uses 1 instead.
    const int wrapWidth = cmd.wrap ? std::max(1, static_cast<int>(cmd.dest.w)) : 0;
    // The key holds what shapes the pixels. Colour is left out: the text is rendered white and
    // coloured by DrawText, so one texture serves every colour.
    TextKey key{cmd.text, cmd.fontSize, cmd.bold, wrapWidth, static_cast<int>(cmd.align)};
    if (auto it = texts_.find(key); it != texts_.end()) {
        it->second.lastUsed = frame_;
        return &it->second;
    }
    TTF_Font* font = Font(cmd.fontSize, cmd.bold);
    if (font == nullptr) {
        return nullptr;
    }
    // Alignment is state of the font, which texts of the same size and weight share, so it is set
    // before each rendering.
    TTF_SetFontWrappedAlign(font, cmd.align == TextAlign::Center  ? TTF_WRAPPED_ALIGN_CENTER
                                  : cmd.align == TextAlign::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                                  : TTF_WRAPPED_ALIGN_LEFT);
    SDL_Surface* surface =
        TTF_RenderUTF8_Blended_Wrapped(font, cmd.text.c_str(), SDL_Color{255, 255, 255, 255}, static_cast<Uint32>(wrapWidth));
    if (surface == nullptr) {
        return nullptr;
    }
    TextTexture t;
    t.texture = SDL_CreateTextureFromSurface(renderer_, surface);
    t.w = surface->w;
    t.h = surface->h;
    t.lastUsed = frame_;
    SDL_FreeSurface(surface);
    if (t.texture == nullptr) {
        return nullptr;
    }
    SDL_SetTextureBlendMode(t.texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t.texture, SDL_ScaleModeLinear);
    return &texts_.emplace(std::move(key), t).first->second;
}

void SdlPainter::DrawText(const DrawCommand& cmd)
{
    const TextTexture* t = TextTextureFor(cmd);
    if (t == nullptr || t->w == 0 || t->h == 0) {
        return;
    }
    // Text that does not fit is shrunk to the rectangle rather than cut.
    float k = 1;
    // The smaller factor wins and keeps the proportions: 200 by 40 in a rectangle of 100 by 30
    // gives 0.5 against 0.75, so 100 by 20. A width or height of 0 sets no limit.
    if (cmd.dest.w > 0 && static_cast<float>(t->w) > cmd.dest.w) {
        k = std::min(k, cmd.dest.w / static_cast<float>(t->w));
    }
    if (cmd.dest.h > 0 && static_cast<float>(t->h) > cmd.dest.h) {
        k = std::min(k, cmd.dest.h / static_cast<float>(t->h));
    }
    const float w = static_cast<float>(t->w) * k;
    const float h = static_cast<float>(t->h) * k;
    float x = cmd.dest.x;
    if (cmd.align == TextAlign::Center) {
        x += (cmd.dest.w - w) / 2;
    } else if (cmd.align == TextAlign::Right) {
        x += cmd.dest.w - w;
    }
    float y = cmd.dest.y;
    if (cmd.valign == TextVAlign::Middle) {
        y += (cmd.dest.h - h) / 2;
    } else if (cmd.valign == TextVAlign::Bottom) {
        y += cmd.dest.h - h;
    }
    SDL_SetTextureColorMod(t->texture, ChannelToByte(cmd.color.r), ChannelToByte(cmd.color.g), ChannelToByte(cmd.color.b));
    SDL_SetTextureAlphaMod(t->texture, ChannelToByte(cmd.color.a));
    const SDL_FRect dst{std::round(x), std::round(y), w, h};
    SDL_RenderCopyF(renderer_, t->texture, nullptr, &dst);
}

void SdlPainter::DrawLine(const DrawCommand& cmd)
{
    const SDL_Color c{ChannelToByte(cmd.color.r), ChannelToByte(cmd.color.g), ChannelToByte(cmd.color.b), ChannelToByte(cmd.color.a)};
    const float half = std::max(0.5f, cmd.width / 2);
    std::vector<SDL_Vertex> v;
    auto quad = [&](Point2 a, Point2 b) {
        const float dx = b.x - a.x;
        const float dy = b.y - a.y;
        const float len = std::sqrt(dx * dx + dy * dy);
        // Two equal points have no direction, and the division below would be by 0.
        if (len <= 0) {
            return;
        }
        // The segment's normal, scaled to half the width: from (0, 0) to (10, 0) with half = 2 the
        // corners are (0, 2), (10, 2), (10, -2), (0, -2).
        const float nx = -dy / len * half;
        const float ny = dx / len * half;
        const SDL_FPoint p[4] = {{a.x + nx, a.y + ny}, {b.x + nx, b.y + ny}, {b.x - nx, b.y - ny}, {a.x - nx, a.y - ny}};
        for (int i : {0, 1, 2, 0, 2, 3}) {
            v.push_back(SDL_Vertex{p[i], c, SDL_FPoint{0, 0}});
        }
    };
    for (size_t i = 1; i < cmd.points.size(); ++i) {
        quad(cmd.points[i - 1], cmd.points[i]);
    }
    // Squares at the joints close the gaps between segments.
    for (size_t i = 1; i + 1 < cmd.points.size(); ++i) {
        const Point2 p = cmd.points[i];
        quad({p.x - half, p.y}, {p.x + half, p.y});
    }
    if (!v.empty()) {
        SDL_RenderGeometry(renderer_, nullptr, v.data(), static_cast<int>(v.size()), nullptr, 0);
    }
}

void SdlPainter::ApplyClip()
{
    if (clips_.empty()) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    const Rect& r = clips_.back();
    const SDL_Rect clip{static_cast<int>(std::floor(r.x)), static_cast<int>(std::floor(r.y)),
                        static_cast<int>(std::ceil(r.w)), static_cast<int>(std::ceil(r.h))};
    SDL_RenderSetClipRect(renderer_, &clip);
}

void SdlPainter::EvictTexts()
{
    for (auto it = texts_.begin(); it != texts_.end();) {
        // A text last drawn in frame 100 is due after frame 220; the sweep at 240 is the first to
        // drop it.
        if (it->second.lastUsed + 120 < frame_) {
            SDL_DestroyTexture(it->second.texture);
            it = texts_.erase(it);
        } else {
            ++it;
        }
    }
    // A sprite nobody else holds any more will not be drawn again.
    for (auto it = sprites_.begin(); it != sprites_.end();) {
        if (it->second.keep.use_count() == 1) {
            if (it->second.texture != nullptr) {
                SDL_DestroyTexture(it->second.texture);
            }
            it = sprites_.erase(it);
        } else {
            ++it;
        }
    }
}

void SdlPainter::Paint(const DrawList& list, Color background)
{
    ++frame_;
    // Clips left open by the previous list must not limit this one.
    clips_.clear();
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, ChannelToByte(background.r), ChannelToByte(background.g), ChannelToByte(background.b), 255);
    SDL_RenderClear(renderer_);
    for (const DrawCommand& cmd : list.commands()) {
        switch (cmd.kind) {
        case DrawCommand::Kind::Rect: {
            // Blending an opaque colour gives the same pixels as writing it, so blending is
            // switched off.
            SDL_SetRenderDrawBlendMode(renderer_, cmd.color.a >= 1 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
            SDL_SetRenderDrawColor(renderer_, ChannelToByte(cmd.color.r), ChannelToByte(cmd.color.g), ChannelToByte(cmd.color.b), ChannelToByte(cmd.color.a));
            const SDL_FRect r = ToSdl(cmd.dest);
            SDL_RenderFillRectF(renderer_, &r);
        } break;
        case DrawCommand::Kind::Sprite: {
            if (cmd.sprite) {
                DrawSprite(cmd);
            }
        } break;
        case DrawCommand::Kind::Text: {
            DrawText(cmd);
        } break;
        case DrawCommand::Kind::Line: {
            DrawLine(cmd);
        } break;
        case DrawCommand::Kind::PushClip: {
            // Each entry is already cut to the one below it, so ApplyClip needs only the top and a
            // pop restores the outer clip.
            clips_.push_back(clips_.empty() ? cmd.dest : clips_.back().Intersect(cmd.dest));
            ApplyClip();
        } break;
        case DrawCommand::Kind::PopClip: {
            if (!clips_.empty()) {
                clips_.pop_back();
            }
            ApplyClip();
        } break;
        }
    }
    // Runs after the commands, when each text drawn in this frame carries its number and no cached
    // pointer is in use.
    if (frame_ % 60 == 0) {
        EvictTexts();
    }
}

}  // namespace engine
