/*
 * Draws an app's frame into an ARGB8888 surface in memory and gives it out as a PNG or as single
 * pixels. Render lays out the UI, rebuilds the draw list and has the painter run it on a software
 * renderer bound to that surface. SavePng and PixelAt read the same surface, so they show what the
 * last Render left there.
 */
#include "engine/backend/software_canvas.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <stdexcept>

#include "engine/backend/sdl_painter.h"
#include "engine/gfx/canvas.h"
#include "engine/scene/app.h"
#include "engine/ui/draw_tree.h"
#include "engine/ui/ui_system.h"

namespace engine {

SoftwareCanvas::SoftwareCanvas()
{
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, kCanvasWidth, kCanvasHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface_ == nullptr) {
        throw std::runtime_error(std::string("cannot make the frame image: ") + SDL_GetError());
    }
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (renderer_ == nullptr) {
        SDL_FreeSurface(surface_);
        throw std::runtime_error(std::string("cannot start the software renderer: ") + SDL_GetError());
    }
    try {
        painter_ = std::make_unique<SdlPainter>(renderer_);
    } catch (...) {
        // The destructor does not run for a constructor that throws, so both handles are released
        // here.
        SDL_DestroyRenderer(renderer_);
        SDL_FreeSurface(surface_);
        throw;
    }
}

SoftwareCanvas::~SoftwareCanvas()
{
    // The painter's textures belong to the renderer, so it must go first; left to member
    // destruction, it would outlive the renderer.
    painter_.reset();
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
}

void SoftwareCanvas::Render(App& app)
{
    // A run that never had input still gets its lists laid out.
    app.system<UiSystem>().Layout();
    list_.Clear();
    BuildDrawList(app, list_);
    painter_->Paint(list_, kBackground);
    // SDL may hold draw calls back in a batch; presenting flushes them into the surface.
    SDL_RenderPresent(renderer_);
}

bool SoftwareCanvas::SavePng(const std::string& path, std::string& error) const
{
    if (IMG_SavePNG(surface_, path.c_str()) != 0) {
        error = "cannot write " + path + ": " + IMG_GetError();
        return false;
    }
    return true;
}

Rgba SoftwareCanvas::PixelAt(int x, int y) const
{
    if (x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) {
        return {};
    }
    const auto* row = static_cast<const uint8_t*>(surface_->pixels) + static_cast<ptrdiff_t>(y) * surface_->pitch;
    uint32_t v;
    std::memcpy(&v, row + static_cast<ptrdiff_t>(x) * 4, 4);
    // Alpha is the top byte of the word: 0xFF102030 gives {0x10, 0x20, 0x30, 0xFF}.
    return {static_cast<uint8_t>(v >> 16), static_cast<uint8_t>(v >> 8), static_cast<uint8_t>(v), static_cast<uint8_t>(v >> 24)};
}

bool RenderToPng(App& app, const std::string& path, std::string& error)
{
    try {
        SoftwareCanvas canvas;
        canvas.Render(app);
        return canvas.SavePng(path, error);
    } catch (const std::exception& e) {
        error = e.what();
        return false;
    }
}

}  // namespace engine
