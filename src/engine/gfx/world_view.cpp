/*
 * Holds the one shared view, created on the first call.
 */
#include "engine/gfx/world_view.h"

namespace engine {

WorldView& CurrentWorldView()
{
    static WorldView view;
    return view;
}

}  // namespace engine
