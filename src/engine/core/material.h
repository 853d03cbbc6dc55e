#pragma once

#include <atomic>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/color.h"

namespace engine {

// A set of named colours that tints mask layers of the drawings it is applied
// to ("_TargetJerseyBase", "_TargetSkinTone", ...). Plain data: the league core
// sets colours, the renderer reads them. Shared by every object that draws with
// it, so the last colour set wins for all of them; a sprite that needs colours
// of its own (a player's skin tone) draws with its own copy.
class Material {
public:
    Material() = default;
    Material(const Material& other) : colors_(other.colors_) {}
    Material& operator=(const Material& other)
    {
        colors_ = other.colors_;
        version_ = NextVersion();
        return *this;
    }

    void SetColor(std::string_view property, Color color)
    {
        colors_[std::string(property)] = color;
        version_ = NextVersion();
    }
    std::optional<Color> GetColor(std::string_view property) const
    {
        auto it = colors_.find(property);
        if (it == colors_.end()) {
            return std::nullopt;
        }
        return it->second;
    }
    const std::map<std::string, Color, std::less<>>& Colors() const { return colors_; }
    // Renderers cache tinted textures by material and version. Every change
    // and every copy takes a number no material had before, so a material
    // made where a freed one lived never shows the old one's colours.
    unsigned Version() const { return version_; }

private:
    static unsigned NextVersion()
    {
        static std::atomic<unsigned> last{0};
        return ++last;
    }

    std::map<std::string, Color, std::less<>> colors_;
    unsigned version_ = NextVersion();
};

}  // namespace engine
