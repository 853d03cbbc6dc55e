#pragma once

#include "engine/core/color.h"

namespace pennantry {

// The material colour that tints a player figure's skin on the field.
inline constexpr const char* kSkinToneProperty = "_TargetSkinTone";

// A player's skinTone 0, 1, 2 and any other value as the field's figures
// show it, opaque.
inline engine::Color32 FieldSkinTone32(int skinTone)
{
    switch (skinTone) {
        case 0:
            return {238, 174, 147, 255};
        case 1:
            return {125, 85, 72, 255};
        case 2:
            return {193, 128, 96, 255};
        default:
            return {195, 156, 113, 255};
    }
}
inline engine::Color FieldSkinTone(int skinTone) { return engine::Color::From(FieldSkinTone32(skinTone)); }

}  // namespace pennantry
