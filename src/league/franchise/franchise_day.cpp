#include <stdexcept>
#include <string>

#include "league/season/achievements.h"
#include "league/season/awards_manager.h"
#include "league/economy/bytes.h"
#include "league/franchise/franchise_manager.h"
#include "league/franchise/free_agents.h"
#include "league/season/general_manager.h"
#include "league/core/league_limits.h"
#include "league/core/pennantry.h"
#include "league/save/save_service.h"
#include "league/season/schedule.h"
#include "league/franchise/season_rollover.h"
#include "league/game/simulate_game.h"

namespace pennantry {

namespace {

constexpr int kDeadlineDay = 12;
constexpr int kLastDay = 20;

const Schedule::GameDay& DayOf(const std::vector<Schedule::GameDay>& season, int day, const char* league)
{
    if (day < 0 || day >= static_cast<int>(season.size())) {
        throw std::out_of_range(std::string("the ") + league + " schedule has no day " + std::to_string(day + 1));
    }
    return season[static_cast<size_t>(day)];
}

}  // namespace

void FranchiseManager::InitNewFranchise()
{
    tradeDeadline = false;
    year = limits::kFirstYear;
    currentDay = 0;
    // Rosters made before the year was set (a league made after another one in
    // the same run) carry that league's year: their unplayed lines are this season's.
    for (Team* team : pny->teams) {
        for (const PlayerPtr& p : team->players) {
            StartSeasonLine(*p, year);
        }
    }
    // The winners (and the season they were granted) of a league played before are not this one's.
    if (awardsManager != nullptr) {
        Pennantry* league = awardsManager->pny;
        *awardsManager = AwardsManager{};
        awardsManager->pny = league;
    }
    UpdateFranchiseState(FranchiseState::regularSeason);
    substate = FranchiseSubState::pregame;
    achievements->Init();
    GM->Init();
    FreeAgents->players.clear();
    FreeAgents->CreateFreeAgents();
    pny->CreatePennantrySchedule();
    bytes->Init();
    SaveLeague();
    SaveService::Current().CreateBackupFile(*pny);
}

void FranchiseManager::AdvanceDay()
{
    switch (state) {
    case FranchiseState::regularSeason: {
        // Both days are looked up first: a short schedule ends the step before anything changes.
        const auto& first = DayOf(schedule->EVQ_Schedule, currentDay, "first league's");
        const auto& second = DayOf(schedule->WVQ_Schedule, currentDay, "second league's");
        substate = FranchiseSubState::postgame;
        const Team* user = UserTeam();
        auto& simulator = pny->Simulator();
        for (const auto* day : {&first, &second}) {
            for (const auto& game : *day) {
                Team* home = game[Schedule::home_index];
                Team* away = game[Schedule::away_index];
                // The user team's game of the day was played or simulated before the step.
                if (home != user && away != user) {
                    simulator.SimulateCPUGame(home, away);
                }
            }
        }
        currentDay += 1;
        // CPU teams do not progress during the season: their players change
        // only through the offseason's ageing and the draft.
        if (currentDay == kDeadlineDay) {
            tradeDeadline = true;
        }
        if (Team* userTeam = UserTeam()) {
            userTeam->ReduceInjuries();
        }
        substate = FranchiseSubState::pregame;
        if (TeamOwnerSupport* owner = pny->owner()) {
            owner->CalculateLongtermSupport();
            // A day of the season also counts towards the next payroll request.
            owner->AdvancePayrollRequestDay();
        }
        if (currentDay == kLastDay) {
            UpdateFranchiseState(FranchiseState::postSeason);
        } else {
            SaveLeague();
        }
        break;
    }
    case FranchiseState::postSeason:
    case FranchiseState::offSeason:
        SaveLeague();
        break;
    default:
        break;
    }
}

}  // namespace pennantry
