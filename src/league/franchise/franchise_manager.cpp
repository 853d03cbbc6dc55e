/*
 * Translates franchise states and steps to and from their saved names, and answers small questions
 * about the user team. Both directions of a translation scan the same table, so a name written for
 * a value reads back as that value. A scan without a match ends in an empty view or nullopt, and
 * the user team lookups give null or false when there is no team.
 */
#include "league/franchise/franchise_manager.h"

#include <array>
#include <string>
#include <utility>

#include "league/core/pennantry.h"

namespace pennantry {

namespace {

using State = FranchiseManager::FranchiseState;
using SubState = FranchiseManager::FranchiseSubState;

// These spellings are what a save holds, so changing one makes names already saved unknown to
// SetState. A state added to the enum needs a row here and a larger array size; without a row
// StateName gives an empty name for it.
constexpr std::array<std::pair<State, std::string_view>, 12> kStateNames = {{
    {State::New, "New"},
    {State::tutorial, "tutorial"},
    {State::regularSeason, "regularSeason"},
    {State::tradeDeadline, "tradeDeadline"},
    {State::postSeason, "postSeason"},
    {State::retirement, "retirement"},
    {State::resigning, "resigning"},
    {State::rosterFill, "rosterFill"},
    {State::offSeason, "offSeason"},
    {State::draft, "draft"},
    {State::international, "international"},
    {State::preSeason, "preSeason"},
}};

constexpr std::array<std::pair<SubState, std::string_view>, 7> kSubStateNames = {{
    {SubState::pregame, "pregame"},
    {SubState::postgame, "postgame"},
    {SubState::championship, "championship"},
    {SubState::awards, "awards"},
    {SubState::retiredPlayers, "retiredPlayers"},
    {SubState::freeAgents, "freeAgents"},
    {SubState::draft, "draft"},
}};

// Compares addresses, so it finds this very team object; null entries are skipped.
bool InEntries(const std::vector<TournamentEntryPtr>& entries, const Team* team)
{
    for (const auto& entry : entries) {
        if (entry != nullptr && entry->team == team) {
            return true;
        }
    }
    return false;
}

}  // namespace

std::string_view FranchiseManager::StateName(FranchiseState s)
{
    for (const auto& [value, name] : kStateNames) {
        if (value == s) {
            return name;
        }
    }
    return {};
}

std::string_view FranchiseManager::SubStateName(FranchiseSubState s)
{
    for (const auto& [value, name] : kSubStateNames) {
        if (value == s) {
            return name;
        }
    }
    return {};
}

// The match is exact, case included: "regularSeason" gives a state, "RegularSeason" gives nullopt.
std::optional<FranchiseManager::FranchiseState> FranchiseManager::StateFromName(std::string_view name)
{
    for (const auto& [value, text] : kStateNames) {
        if (text == name) {
            return value;
        }
    }
    return std::nullopt;
}

std::optional<FranchiseManager::FranchiseSubState> FranchiseManager::SubStateFromName(std::string_view name)
{
    for (const auto& [value, text] : kSubStateNames) {
        if (text == name) {
            return value;
        }
    }
    return std::nullopt;
}

bool FranchiseManager::userMadePlayoffs() const
{
    const Team* user = UserTeam();
    if (user == nullptr || playoffs == nullptr) {
        return false;
    }
    // Only the two quarter-final lists are asked, so the bracket must exist first; the postSeason
    // entry creates the tournament before it calls this.
    return InEntries(playoffs->EVRQuarterFinals, user) || InEntries(playoffs->WVRQuarterFinals, user);
}

Team* FranchiseManager::UserTeam() const { return pny != nullptr ? pny->userTeam : nullptr; }

void FranchiseManager::SaveLeague() { pny->SaveGame(); }

}  // namespace pennantry
