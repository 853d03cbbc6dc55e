/*
 * Runs an app in an SDL window: each turn of RunWindow's loop pumps SDL's events into the app's
 * input queue, runs the logical frames that real time calls for, and paints and presents only if
 * at least one ran. The app's clock is thus separate from the screen's refresh rate. A script hook
 * gets a WindowFrame between painting and presenting; its clicks and key presses go into SDL's own
 * queue and come back through Pump on a later turn, by the same path as real input. The painter
 * must be destroyed before the renderer, and the renderer before the window.
 */
#include "engine/backend/window.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/backend/leak_check_pause.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <memory>
#include <optional>
#include <utility>

#include "engine/audio/audio_output.h"
#include "engine/backend/desktop_link_opener.h"
#include "engine/backend/mixer_output.h"
#include "engine/backend/sdl_painter.h"
#include "engine/backend/software_canvas.h"
#include "engine/core/outside_link.h"
#include "engine/gfx/canvas.h"
#include "engine/scene/app.h"
#include "engine/ui/draw_tree.h"
#include "engine/ui/input_field.h"
#include "engine/ui/ui_system.h"

namespace engine {
namespace {
// The most logical frames one loop turn may run to catch up, about 83 ms of game time at 60 per
// second. Without a cap, frames that take longer than their own duration would pile up ever more
// work.
constexpr int kMaxFramesPerTick = 5;

void Queue(App& app, InputEvent::Kind kind, float x, float y)
{
    app.QueueInput(InputEvent{kind, {x, y}, {}});
}

struct KeyPair {
    SDL_Keycode sym;
    ControlKey key;
};
// Read in both directions: from SDL key to control key in ControlKeyOf, and back in PressKey. The
// focus-loss branch of Pump also walks it to release keys, so an entry added here is covered in
// all three places.
constexpr KeyPair kControlKeys[] = {{SDLK_SPACE, ControlKey::Space}, {SDLK_LEFT, ControlKey::Left},
                                    {SDLK_RIGHT, ControlKey::Right}, {SDLK_UP, ControlKey::Up},
                                    {SDLK_DOWN, ControlKey::Down}};

// The control key of an SDL key, if it is one.
std::optional<ControlKey> ControlKeyOf(SDL_Keycode sym)
{
    for (const KeyPair& k : kControlKeys) {
        if (k.sym == sym) {
            return k.key;
        }
    }
    return std::nullopt;
}

void QueueKey(App& app, InputEvent::Kind kind, ControlKey key)
{
    InputEvent e{kind, {}, {}};
    e.key = key;
    app.QueueInput(std::move(e));
}

// Hands SDL's events to the app; false once the window should close.
bool Pump(App& app)
{
    SDL_Event e;
    // Empties SDL's queue, so input that has arrived by now is with the app before its next
    // logical frame. SDL_QUIT returns at once and leaves later events unread.
    while (SDL_PollEvent(&e) != 0) {
        switch (e.type) {
        case SDL_QUIT:
            return false;
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.button == SDL_BUTTON_LEFT) {
                // RunWindow sets a logical size on the renderer, so SDL has already turned window
                // coordinates into canvas ones when the event is read here.
                Queue(app, InputEvent::Kind::PointerDown, static_cast<float>(e.button.x), static_cast<float>(e.button.y));
            }
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.button == SDL_BUTTON_LEFT) {
                Queue(app, InputEvent::Kind::PointerUp, static_cast<float>(e.button.x), static_cast<float>(e.button.y));
            }
            break;
        case SDL_MOUSEMOTION:
            Queue(app, InputEvent::Kind::PointerMove, static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
            break;
        case SDL_MOUSEWHEEL:
            // The wheel's steps travel in y, scaled by 40: two steps towards the user (-2) queue a
            // scroll of -80.
            Queue(app, InputEvent::Kind::Scroll, 0, static_cast<float>(e.wheel.y) * 40.0f);
            break;
        case SDL_TEXTINPUT:
            // These events come only while SDL text input is on, which RunWindow switches with the
            // UI's focus.
            app.QueueInput(InputEvent{InputEvent::Kind::Text, {}, e.text.text});
            break;
        case SDL_KEYDOWN:
            // Control keys are matched first. With an input focused, a space therefore reaches the
            // app twice: as this key press and as the text event for the character.
            if (const auto key = ControlKeyOf(e.key.keysym.sym)) {
                // The system's repeat of a held key is no new press.
                if (e.key.repeat == 0) {
                    QueueKey(app, InputEvent::Kind::KeyDown, *key);
                }
            } else if (e.key.keysym.sym == SDLK_BACKSPACE) {
                // Repeats are not filtered in this branch or the ones after it, so a held
                // backspace goes on queueing events.
                Queue(app, InputEvent::Kind::Backspace, 0, 0);
            } else if (e.key.keysym.sym == SDLK_RETURN || e.key.keysym.sym == SDLK_KP_ENTER) {
                Queue(app, InputEvent::Kind::Submit, 0, 0);
            } else if (e.key.keysym.sym == SDLK_ESCAPE) {
                Queue(app, InputEvent::Kind::Cancel, 0, 0);
            } else if (e.key.keysym.sym == SDLK_TAB) {
                Queue(app, InputEvent::Kind::FocusNext, 0, 0);
            }
            break;
        case SDL_KEYUP:
            if (const auto key = ControlKeyOf(e.key.keysym.sym)) {
                QueueKey(app, InputEvent::Kind::KeyUp, *key);
            }
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
                app.SetFocus(true);
            } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                app.SetFocus(false);
                // A key let go in another window never comes up here.
                for (const KeyPair& k : kControlKeys) {
                    // Releases are queued for the whole table, whether a key was down or not,
                    // since Pump keeps no record of held keys.
                    QueueKey(app, InputEvent::Kind::KeyUp, k.key);
                }
            }
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            app.SetPaused(true);
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            app.SetPaused(false);
            break;
        default:
            break;
        }
    }
    return true;
}
}  // namespace

void WindowFrame::Click(Point2 canvas)
{
    // The renderer's event watch maps window points back onto the canvas.
    int x = 0;
    int y = 0;
    // Window points are whole numbers, so a small window loses precision: at 640 x 360, canvas x =
    // 101 becomes 50 and comes back as 100.
    SDL_RenderLogicalToWindow(renderer_, canvas.x, canvas.y, &x, &y);
    SDL_Event e{};
    // SDL converts only mouse events that carry the ID of the renderer's window; without it, raw
    // window coordinates would reach Pump.
    e.button.windowID = SDL_GetWindowID(window_);
    e.button.button = SDL_BUTTON_LEFT;
    e.button.clicks = 1;
    e.button.x = x;
    e.button.y = y;
    for (const Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
        e.type = type;
        e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        SDL_PushEvent(&e);
    }
}

void WindowFrame::PressKey(ControlKey key)
{
    // Zeroing leaves repeat at 0, which Pump needs to count this as a new press. A key with no
    // table entry keeps sym 0, which Pump ignores.
    SDL_Event e{};
    e.key.windowID = SDL_GetWindowID(window_);
    for (const KeyPair& k : kControlKeys) {
        if (k.key == key) {
            e.key.keysym.sym = k.sym;
            e.key.keysym.scancode = SDL_GetScancodeFromKey(k.sym);
        }
    }
    for (const Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
        e.type = type;
        e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        SDL_PushEvent(&e);
    }
}

// Reads the renderer's current target, whose content is undefined once it has been presented. Call
// it from within afterDraw, which RunWindow runs after Paint and before SDL_RenderPresent.
bool WindowFrame::SavePng(const std::string& path, std::string& error) const
{
    int w = 0;
    int h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    // The format must match the one passed to SDL_RenderReadPixels below, which writes raw bytes
    // and knows nothing of this surface.
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (shot == nullptr) {
        error = std::string("no memory for the frame: ") + SDL_GetError();
        return false;
    }
    // The canvas's part of the window (all of it at 1280 x 720).
    const bool read = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch) == 0;
    bool saved = false;
    if (!read) {
        error = std::string("cannot read the window's frame: ") + SDL_GetError();
    } else if (IMG_SavePNG(shot, path.c_str()) != 0) {
        error = "cannot write " + path + ": " + IMG_GetError();
    } else {
        saved = true;
    }
    SDL_FreeSurface(shot);
    return saved;
}

// Starts SDL, the window, the renderer and the painter in that order; a failure after SDL_Init
// undoes the steps before it. Besides the codes for a normal close and a missing display, it
// returns 1 when the painter cannot be made, and 2 also when no renderer can.
int RunWindow(App& app, const WindowOptions& options)
{
    // The video drivers' own start-up allocations are theirs to keep.
    std::optional<LeakCheckPause> driverAllocations(std::in_place);
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "pennantry: no display available (%s)\n", SDL_GetError());
        return 2;
    }
    // Without a display SDL may fall back to a driver that shows nothing;
    // unless someone asked for it, that is no display at all.
    const std::string_view driver = SDL_GetCurrentVideoDriver() != nullptr ? SDL_GetCurrentVideoDriver() : "";
    if ((driver == "offscreen" || driver == "dummy" || driver == "evdev") && std::getenv("SDL_VIDEODRIVER") == nullptr) {
        std::fprintf(stderr, "pennantry: no display available (only SDL's \"%s\" video driver); "
                             "use --headless --screenshot FILE.png to render without one\n",
                     std::string(driver).c_str());
        SDL_Quit();
        return 2;
    }
    // SDL reads this hint as each texture is created, so it has to be set before the painter makes
    // its first one; "1" asks for linear filtering.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    SDL_Window* window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          options.width, options.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window == nullptr) {
        std::fprintf(stderr, "pennantry: no display available (%s)\n", SDL_GetError());
        SDL_Quit();
        return 2;
    }
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (renderer == nullptr) {
        // The software renderer is asked for without vsync, so presenting may not wait for the
        // screen; the loop's own clock still keeps the pace.
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (renderer == nullptr) {
        std::fprintf(stderr, "pennantry: cannot draw in the window (%s)\n", SDL_GetError());
        SDL_DestroyWindow(window);
        SDL_Quit();
        return 2;
    }
    // Ends the pause once the renderer exists; on the early returns above, the optional's
    // destructor ends it.
    driverAllocations.reset();
    // Letterboxing: the canvas keeps its shape in any window.
    SDL_RenderSetLogicalSize(renderer, kCanvasWidth, kCanvasHeight);
    int code = 0;
    {
        // Declared in an inner scope so that its textures and fonts are released before
        // SDL_DestroyRenderer below.
        std::unique_ptr<SdlPainter> painter;
        try {
            painter = std::make_unique<SdlPainter>(renderer);
        } catch (const std::exception& e) {
            std::fprintf(stderr, "%s\n", e.what());
            code = 1;
        }
        if (painter) {
            std::unique_ptr<AudioOutput> previousAudio;
            if (auto mixer = MixerOutput::Open()) {
                previousAudio = SetAudioOutput(std::move(mixer));
            }
            auto previousLinks = SetLinkOpener(std::make_unique<DesktopLinkOpener>());
            UiSystem& ui = app.system<UiSystem>();
            DrawList list;
            const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
            Uint64 last = SDL_GetPerformanceCounter();
            double pending = kFrameSeconds;  // the first frame at once
            bool typing = false;
            bool drawn = false;
            int64_t framesDrawn = 0;
            bool closing = false;
            // The tests run in this order on purpose: after a script's Close no more events are
            // read, and a quit asked for by the game is seen before another logical frame runs.
            while (!closing && Pump(app) && !app.quitRequested()) {
                const Uint64 now = SDL_GetPerformanceCounter();
                pending += static_cast<double>(now - last) / frequency;
                last = now;
                int ran = 0;
                // pending is real time not yet played. With frames of 16.7 ms, 40 ms runs two and
                // carries about 6.7 ms into the next turn, so no time is lost to rounding.
                while (pending >= kFrameSeconds && ran < kMaxFramesPerTick) {
                    app.RunFrame();
                    pending -= kFrameSeconds;
                    ++ran;
                }
                if (ran == kMaxFramesPerTick) {
                    pending = 0;  // too far behind: drop the rest rather than spiral
                }
                // Checked after the logical frames, since those may move the focus. SDL is told
                // only when the state changes, not on every turn.
                const bool wantsText = ui.focused() != nullptr;
                if (wantsText != typing) {
                    typing = wantsText;
                    typing ? SDL_StartTextInput() : SDL_StopTextInput();
                }
                // The picture is rebuilt only after a logical frame has run; on a faster screen
                // the turns in between draw nothing.
                if (ran > 0) {
                    list.Clear();
                    BuildDrawList(app, list);
                    // The GL driver sets itself up on the first frame drawn.
                    std::optional<LeakCheckPause> firstDraw;
                    // The pause lasts until the end of this branch, so on the first frame it
                    // covers painting, the script's callback and presenting.
                    if (!drawn) {
                        firstDraw.emplace();
                        drawn = true;
                    }
                    painter->Paint(list, SoftwareCanvas::kBackground);
                    if (options.afterDraw) {
                        // Lives only for this callback, so a script must not keep the reference.
                        WindowFrame frame(window, renderer);
                        frame.drawn = framesDrawn;
                        options.afterDraw(frame);
                        // Copied out before the frame object goes; the loop still presents this
                        // picture and stops at its next test.
                        closing = frame.closing();
                    }
                    ++framesDrawn;
                    SDL_RenderPresent(renderer);
                } else {
                    // No frame is due yet: sleeping a millisecond keeps the loop from taking a
                    // whole processor core.
                    SDL_Delay(1);
                }
            }
            SetLinkOpener(std::move(previousLinks));
            SetAudioOutput(std::move(previousAudio));
        }
    }
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return code;
}

}  // namespace engine
