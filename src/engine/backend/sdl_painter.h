#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/gfx/draw_list.h"

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace engine {

// Executes draw lists on an SDL renderer (a window's, or the software one of
// a headless screenshot). Sprites become textures once per sprite and
// material version, texts once per string and size; nothing is redrawn by
// code per frame. Owns its textures and fonts; make one per renderer.
class SdlPainter {
public:
    // Throws std::runtime_error when the font cannot be opened.
    explicit SdlPainter(SDL_Renderer* renderer);
    ~SdlPainter();
    SdlPainter(const SdlPainter&) = delete;
    SdlPainter& operator=(const SdlPainter&) = delete;

    // Clears to `background` and draws the list on the 1280 x 720 canvas.
    void Paint(const DrawList& list, Color background);
    size_t cachedTextures() const { return sprites_.size() + texts_.size(); }

private:
    struct SpriteTexture {
        SpriteRef keep;  // holds the sprite so its address stays unique
        unsigned version = 0;
        SDL_Texture* texture = nullptr;
        // The part of the full picture that is not transparent, which is all
        // the texture holds (x, y, w, h in full-size pixels); empty: nothing.
        int trimX = 0, trimY = 0, trimW = 0, trimH = 0;
    };
    struct TextTexture {
        SDL_Texture* texture = nullptr;
        int w = 0;
        int h = 0;
        uint64_t lastUsed = 0;
    };
    using TextKey = std::tuple<std::string, int, bool, int, int>;

    // The sprite's texture at w x h pixels (0 x 0: its own size).
    const SpriteTexture* SpriteTextureFor(const DrawCommand& cmd, int w, int h);
    const TextTexture* TextTextureFor(const DrawCommand& cmd);
    TTF_Font* Font(int size, bool bold);
    void DrawSprite(const DrawCommand& cmd);
    void DrawText(const DrawCommand& cmd);
    void DrawLine(const DrawCommand& cmd);
    void ApplyClip();
    void EvictTexts();

    SDL_Renderer* renderer_;
    std::string regularPath_;
    std::string boldPath_;
    std::map<std::pair<int, bool>, TTF_Font*> fonts_;
    std::map<std::tuple<const Sprite*, const Material*, int, int>, SpriteTexture> sprites_;
    std::map<TextKey, TextTexture> texts_;
    std::vector<Rect> clips_;
    uint64_t frame_ = 0;
};

// SDL_ttf is started once per process (and stays up).
void EnsureTtf();

}  // namespace engine
