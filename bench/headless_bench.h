#pragma once

#include <cstdlib>

#include "engine/core/log.h"

// Benchmarks of scenes run as the tests do: SDL's offscreen video and dummy
// audio drivers, and no log. Include it once per benchmark program.
namespace bench {
struct Headless {
    Headless()
    {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        engine::SetLogQuiet(true);
    }
};
inline const Headless headless;
}  // namespace bench
