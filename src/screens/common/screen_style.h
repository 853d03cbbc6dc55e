#pragma once

#include "engine/core/color.h"

// The one look of the menu and franchise screens: the page, the ink, the
// action colours and the type sizes, so every screen reads as the gallery does.
namespace pennantry::style {

inline constexpr engine::Color kPage{0.94f, 0.93f, 0.9f, 1};
inline constexpr engine::Color kPanel{1, 1, 1, 1};
inline constexpr engine::Color kInk{0.1f, 0.1f, 0.12f, 1};
inline constexpr engine::Color kMutedInk{0.35f, 0.37f, 0.42f, 1};
// Table rows alternate with this faint band.
inline constexpr engine::Color kBand{0.95f, 0.95f, 0.96f, 1};
// The dim cover behind a prompt.
inline constexpr engine::Color kCover{0.1f, 0.1f, 0.12f, 0.55f};
inline constexpr engine::Color kAction{0.3f, 0.5f, 0.8f, 1};
inline constexpr engine::Color kGo{0.3f, 0.65f, 0.4f, 1};
inline constexpr engine::Color kStop{0.8f, 0.35f, 0.3f, 1};
// The user's team and the champion stand out in this colour (205, 97, 58).
inline constexpr engine::Color kHighlight{205.0f / 255.0f, 97.0f / 255.0f, 58.0f / 255.0f, 1};

inline constexpr int kPageTitleSize = 34;
inline constexpr int kPanelTitleSize = 24;
inline constexpr int kBodySize = 22;
inline constexpr int kSmallSize = 18;

// The page's margin and the gap between panels, canvas pixels.
inline constexpr float kMargin = 24;
inline constexpr float kGap = 16;

}  // namespace pennantry::style
