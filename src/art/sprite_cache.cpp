/*
 * Keeps finished sprites in one map shared by all callers, so a maker runs only when its id is not
 * yet present.
 */
#include "art/sprite_cache.h"

#include <map>

namespace pennantry::art {
namespace {
std::map<std::string, engine::SpriteRef, std::less<>>& Cache()
{
    static std::map<std::string, engine::SpriteRef, std::less<>> cache;
    return cache;
}
}  // namespace

engine::SpriteRef Cached(const std::string& id, const std::function<engine::SpriteRef()>& make)
{
    auto& cache = Cache();
    if (auto it = cache.find(id); it != cache.end()) {
        return it->second;
    }
    engine::SpriteRef made = make();
    // Stored after make returns, so one that throws leaves no entry.
    cache[id] = made;
    return made;
}

size_t CachedSpriteCount() { return Cache().size(); }

}  // namespace pennantry::art
