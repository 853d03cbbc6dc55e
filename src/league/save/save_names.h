#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "league/core/pennantry_settings.h"
#include "league/season/tournament.h"

// The member names the save writes for each enumeration, in member order
// (the franchise states' are FranchiseManager::StateName and SubStateName).
namespace pennantry::save {

inline constexpr std::array<std::string_view, 3> kLeagueTypeNames = {"coed", "male", "female"};
inline constexpr std::array<std::string_view, 4> kDifficultyNames = {"easy", "normal", "hard", "harder"};
inline constexpr std::array<std::string_view, 3> kRoundNames = {"quarter_final", "semi_final", "finals"};

template <typename E, size_t N>
std::string_view EnumName(E value, const std::array<std::string_view, N>& names)
{
    const auto i = static_cast<size_t>(value);
    return i < N ? names[i] : std::string_view{};
}

// The member of that name, compared exactly; none for any other text.
template <typename E, size_t N>
std::optional<E> EnumFromName(std::string_view text, const std::array<std::string_view, N>& names)
{
    for (size_t i = 0; i < N; ++i) {
        if (names[i] == text) {
            return static_cast<E>(i);
        }
    }
    return std::nullopt;
}

}  // namespace pennantry::save
