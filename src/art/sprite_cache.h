#pragma once

#include <functional>
#include <string>

#include "engine/gfx/sprite.h"

namespace pennantry::art {

// Every code-drawn sprite is made on first use and kept for the whole run
// under its id, so each drawing happens once.
engine::SpriteRef Cached(const std::string& id, const std::function<engine::SpriteRef()>& make);
size_t CachedSpriteCount();

}  // namespace pennantry::art
