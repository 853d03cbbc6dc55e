#include <stdexcept>
#include <string>

#include "league/season/awards_manager.h"
#include "league/franchise/franchise_manager.h"
#include "league/core/league_limits.h"
#include "league/core/pennantry.h"
#include "league/season/tournament.h"

namespace pennantry {

using State = FranchiseManager::FranchiseState;
using SubState = FranchiseManager::FranchiseSubState;

void FranchiseManager::SetState(std::string_view stateName, std::string_view substateName)
{
    const auto named = StateFromName(stateName);
    if (!named || *named == State::New) {
        return;
    }
    switch (*named) {
    case State::tradeDeadline:
        // The deadline is a flag of the regular season, never a state to resume in.
        state = State::regularSeason;
        substate = SubState::pregame;
        break;
    case State::offSeason:
        state = State::offSeason;
        // Only the offseason's own steps are taken; any other name keeps the step.
        if (const auto sub = SubStateFromName(substateName);
            sub && *sub != SubState::pregame && *sub != SubState::postgame) {
            substate = *sub;
        }
        break;
    case State::draft:
        state = State::draft;
        substate = SubState::draft;
        break;
    case State::international:
        UpdateFranchiseState(State::international);
        substate = SubState::pregame;
        break;
    default:
        state = *named;
        substate = SubState::pregame;
        break;
    }
}

void FranchiseManager::UpdateFranchiseState(FranchiseState newState)
{
    // Refused before anything is stored, so a bad value never leaves the
    // franchise in a state it cannot leave.
    if (newState < State::tutorial || newState > State::preSeason) {
        throw std::out_of_range("newState: " + std::to_string(static_cast<int>(newState)) +
                                " is not a franchise state from tutorial to preSeason");
    }
    state = newState;
    RunEntryActions(newState);
    // Announced last: an entry that enters another state has announced that one already.
    OnFranchiseStateChanged.Invoke(newState);
}

void FranchiseManager::RunEntryActions(FranchiseState newState)
{
    switch (newState) {
    case State::tradeDeadline:
        settings->tradesAllowed = false;
        SaveLeague();
        break;
    case State::postSeason:
        playoffs->CreateTournament(&pny->EVR, &pny->WVR, 0);
        if (userMadePlayoffs()) {
            substate = SubState::pregame;
            AddToCareer(GM->playoffs);
        } else {
            playoffs->SimulateRemainingPlayoffs();
            UpdateFranchiseState(State::offSeason);
        }
        SaveLeague();
        break;
    case State::retirement:
    case State::resigning:
        SaveLeague();
        break;
    case State::offSeason:
        settings->tradesAllowed = true;
        substate = SubState::championship;
        // Every way into the offseason has named this season's champion by now.
        if (playoffs->champion != nullptr && playoffs->champion == UserTeam()) {
            AddToCareer(GM->championships);
        }
        if (awardsManager == nullptr) {
            throw std::logic_error("the franchise has no awards manager to name the season's winners");
        }
        awardsManager->FindAwardWinners();
        FixAllPlayerInjuries();
        AgePlayers();
        SaveLeague();
        break;
    case State::draft:
        substate = SubState::draft;
        // The players whose contracts ended leave before this save, so a stop
        // between the save and the draft can never bring them back.
        RemovePendingFreeAgents();
        SaveLeague();
        break;
    case State::preSeason:
        AddToCareer(GM->seasons);
        break;
    default:
        break;
    }
}

}  // namespace pennantry
