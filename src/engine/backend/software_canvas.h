#pragma once

#include <memory>
#include <string>

#include "engine/core/color.h"
#include "engine/gfx/draw_list.h"
#include "engine/gfx/sprite.h"

struct SDL_Surface;
struct SDL_Renderer;

namespace engine {

class App;
class SdlPainter;

// The headless renderer: draws frames of an app into a 1280 x 720 image
// with SDL's software renderer (no display, no GPU) and saves it as PNG.
class SoftwareCanvas {
public:
    // Throws std::runtime_error when SDL or the font is not usable.
    SoftwareCanvas();
    ~SoftwareCanvas();
    SoftwareCanvas(const SoftwareCanvas&) = delete;
    SoftwareCanvas& operator=(const SoftwareCanvas&) = delete;

    // Draws the app as it stands, after a layout pass.
    void Render(App& app);
    // False with the reason in `error` when the file cannot be written.
    bool SavePng(const std::string& path, std::string& error) const;
    Rgba PixelAt(int x, int y) const;

    static constexpr Color kBackground{0.11f, 0.13f, 0.17f, 1};

private:
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SdlPainter> painter_;
    DrawList list_;
};

// One call: render the app's current frame and write it to `path`.
bool RenderToPng(App& app, const std::string& path, std::string& error);

}  // namespace engine
