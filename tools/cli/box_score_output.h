#pragma once

#include <nlohmann/json.hpp>

#include "league/views/box_score_view.h"

namespace pennantry::cli {

// A game's box score as sim-game and play-game print it: the line score,
// then each side's batting and pitching lines; or one side as JSON.
void PrintLineScore(const BoxScore& box);
void PrintLines(const BoxScoreSide& side);
nlohmann::ordered_json SideJson(const BoxScoreSide& side);

}  // namespace pennantry::cli
