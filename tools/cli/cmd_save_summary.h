#pragma once

#include <nlohmann/json.hpp>

#include <string>

namespace pennantry {
class Pennantry;
}

// What the save commands print about a league: where it stands, the user's
// team, the balance and the pools.
namespace pennantry::cli {

std::string SaveSummaryText(const Pennantry& pny);
nlohmann::ordered_json SaveSummaryJson(const Pennantry& pny);

}  // namespace pennantry::cli
