/*
 * Builds the JSON tree of leagues, divisions and teams from the inside out, moving each finished
 * array into its parent. Colours are written as hex text. The ordered JSON type keeps keys in the
 * order written here.
 */
#pragma once

#include <nlohmann/json.hpp>

#include <cstdio>
#include <string>

#include "league/core/division.h"
#include "league/core/league.h"
#include "league/core/pennantry.h"
#include "league/team/team.h"

namespace pennantry::cli {

// "#RRGGBB" of a team colour.
inline std::string HexColor(engine::Color32 c)
{
    // Seven characters plus the terminating null; 255, 128, 0 gives "#FF8000".
    char text[8];
    std::snprintf(text, sizeof text, "#%02X%02X%02X", c.r, c.g, c.b);
    return text;
}

// The league's structure for `teams --json`: leagues, their divisions and
// teams, each team with its name, code, colours and uniform style.
inline nlohmann::ordered_json TeamsJson(const Pennantry& pny)
{
    // An explicit array makes an empty list print as [] instead of null.
    nlohmann::ordered_json leagues = nlohmann::ordered_json::array();
    for (const League* league : {&pny.EVR, &pny.WVR}) {
        nlohmann::ordered_json divisions = nlohmann::ordered_json::array();
        for (const Division* division : league->divisions) {
            nlohmann::ordered_json teams = nlohmann::ordered_json::array();
            for (const Team* team : division->teams) {
                // Each inner pair starts with a string, so the library builds an object, not an
                // array of arrays.
                teams.push_back({{"name", team->location},
                                 {"code", team->location_code},
                                 {"primary", HexColor(team->editPrimary)},
                                 {"secondary", HexColor(team->editSecondary)},
                                 {"alternate", HexColor(team->editAlternate)},
                                 {"uniformStyle", team->UniformIdx}});
            }
            divisions.push_back({{"name", division->division_name}, {"teams", std::move(teams)}});
        }
        leagues.push_back({{"name", league->league_name}, {"divisions", std::move(divisions)}});
    }
    return {{"leagues", std::move(leagues)}};
}

}  // namespace pennantry::cli
