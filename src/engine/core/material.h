#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/color.h"

namespace engine {

// A set of named colours that tints mask layers of the drawings it is applied
// to ("_TargetJerseyBase", "_TargetSkinTone", ...). Plain data: the league core
// sets colours, the renderer reads them. Shared by every object that draws with
// it, so the last colour set wins for all of them.
class Material {
public:
    void SetColor(std::string_view property, Color color)
    {
        colors_[std::string(property)] = color;
        ++version_;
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
    // Bumped on every change so renderers can cache tinted textures.
    unsigned Version() const { return version_; }

private:
    std::map<std::string, Color, std::less<>> colors_;
    unsigned version_ = 0;
};

}  // namespace engine
