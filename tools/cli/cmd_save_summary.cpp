/*
 * Renders one league's state in two forms, a few lines of text and a JSON object, without changing
 * the league. Both read the year, day and state from the franchise manager and share one player
 * count, so that number agrees between them. The user's team and the champion may be null: the
 * text then leaves their lines out, while the JSON keeps the keys with empty strings.
 */
#include "tools/cli/cmd_save_summary.h"

#include "league/core/pennantry.h"
#include "league/views/view_text.h"

namespace pennantry::cli {

namespace {

// Sidelined players are added to each team's own list, so a team with 20 players and 2 sidelined
// adds 22. Free agents are not included; both callers report them separately.
size_t RosteredPlayers(const Pennantry& pny)
{
    size_t n = 0;
    for (const Team* team : pny.teams) {
        n += team->players.size() + team->SidelinedPlayers().size();
    }
    return n;
}

std::string StateName(const Pennantry& pny)
{
    const FranchiseManager& fm = pny.franchiseManager;
    return std::string(FranchiseManager::StateName(fm.state)) + "/" +
           std::string(FranchiseManager::SubStateName(fm.substate));
}

}  // namespace

std::string SaveSummaryText(const Pennantry& pny)
{
    const FranchiseManager& fm = pny.franchiseManager;
    const Team* user = pny.userTeam;
    std::string out = "year " + std::to_string(fm.year) + ", day " + std::to_string(fm.currentDay) + ", " +
                      StateName(pny) + (fm.tradeDeadline ? ", past the trade deadline" : "") + "\n";
    if (user != nullptr) {
        out += "user team " + user->location_code + " " + user->location + " (" + user->ogLocCode + "), " +
               RecordText(user->wins, user->losses) + "\n";
    }
    out += "manager " + pny.GM.fname + " " + pny.GM.lname + ", " + RecordText(pny.GM.wins, pny.GM.losses) + " in " +
           std::to_string(pny.GM.seasons) + " season(s)\n";
    out += "bytes " + std::to_string(pny.bytes.bytes) + "\n";
    // The 32 is fixed text, not the size of pny.teams, although the player count beside it comes
    // from walking that list.
    out += std::to_string(RosteredPlayers(pny)) + " players on 32 teams, " +
           std::to_string(pny.freeAgents.players.size()) + " free agents\n";
    if (pny.playoffs.champion != nullptr) {
        out += "champion " + pny.playoffs.champion->ogLocCode + "\n";
    }
    return out;
}

nlohmann::ordered_json SaveSummaryJson(const Pennantry& pny)
{
    const FranchiseManager& fm = pny.franchiseManager;
    // Keys print in the order written here, because ordered_json keeps insertion order.
    nlohmann::ordered_json out = {
        {"year", fm.year},
        {"day", fm.currentDay},
        {"state", FranchiseManager::StateName(fm.state)},
        {"substate", FranchiseManager::SubStateName(fm.substate)},
        {"tradeDeadline", fm.tradeDeadline},
        {"userTeam", pny.userTeam != nullptr ? pny.userTeam->ogLocCode : ""},
        {"userCode", pny.userTeam != nullptr ? pny.userTeam->location_code : ""},
        {"bytes", pny.bytes.bytes},
        {"players", RosteredPlayers(pny)},
        {"freeAgents", pny.freeAgents.players.size()},
        {"champion", pny.playoffs.champion != nullptr ? pny.playoffs.champion->ogLocCode : ""},
    };
    return out;
}

}  // namespace pennantry::cli
