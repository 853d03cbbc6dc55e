#pragma once

#include <string_view>

namespace engine {

// The tags the field's triggers test for.
inline constexpr std::string_view kTagBall = "Ball";
inline constexpr std::string_view kTagShadow = "Shadow";
inline constexpr std::string_view kTagBat = "Bat";
inline constexpr std::string_view kTagFielder = "Fielder";
inline constexpr std::string_view kTagRunner = "Runner";

}  // namespace engine
