#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/event.h"

namespace pennantry {

class Achievements;
class AwardsManager;
class Bytes;
class FreeAgents;
class GeneralManager;
class Matchup;
class Pennantry;
class PennantrySettings;
class Schedule;
class Team;
class Tournament;

// The franchise state: state and step, season year, game day and the
// trade-deadline flag. One record, held by the league root.
//
// Nothing here runs by itself: the screens (and the headless season driver)
// call these operations. Entering a state runs its entry actions first and
// announces it last, so an entry that enters another state announces the inner
// one first (a user team that misses the post-season: offSeason, then
// postSeason, and the state stays offSeason).
class FranchiseManager {
public:
    // Its part of the text save (league/save).
    std::string GetSaveString() const;
    // Values 0 to 11; saved by name.
    enum class FranchiseState {
        New,
        tutorial,
        regularSeason,
        tradeDeadline,
        postSeason,
        retirement,
        resigning,
        rosterFill,
        offSeason,
        draft,
        international,
        preSeason,
    };
    // Values 0 to 6; saved by name.
    enum class FranchiseSubState { pregame, postgame, championship, awards, retiredPlayers, freeAgents, draft };

    // Raised after every accepted state change.
    static inline engine::Event<FranchiseState> OnFranchiseStateChanged;

    // The player pool that the user team's pending free agents join holds at most this many.
    static constexpr int kFreeAgentPoolSize = 45;

    /* state machine */
    // Enters a state: stores it, runs its entry actions, announces it.
    // std::out_of_range naming "newState" for New or a value past preSeason;
    // nothing changes then and nothing is announced.
    void UpdateFranchiseState(FranchiseState newState);
    // Restores state and substate from the names in a save, without entry
    // actions or announcement (but for "international"); an unknown state
    // name changes nothing.
    void SetState(std::string_view stateName, std::string_view substateName);
    // Whether the user team is in the bracket.
    bool userMadePlayoffs() const;
    // Member names as the save writes them ("regularSeason", "championship").
    static std::string_view StateName(FranchiseState s);
    static std::string_view SubStateName(FranchiseSubState s);
    static std::optional<FranchiseState> StateFromName(std::string_view name);
    static std::optional<FranchiseSubState> SubStateFromName(std::string_view name);

    /* calendar */
    // The end of league creation: year 2048, day 0, regular season, counters
    // and manager record reset, a new free-agent pool and schedule, the
    // starting Bytes, then a save and its backup.
    void InitNewFranchise();
    // The day step after each game of the user team.
    void AdvanceDay();

    /* offseason and rollover */
    // Every injured player of the user team returns.
    void FixAllPlayerInjuries();
    // Every player one year older: retirees and pending free agents listed,
    // declines from 33.
    void AgePlayers();
    // The retirees leave their teams.
    void RetirePlayers();
    // The user team's pending free agents join the free-agent pool.
    void RemovePendingFreeAgents();
    // Repairs every team that fails the roster test; always true.
    bool CheckRosterIntegrity();
    void FixPlayerRoster();
    void FixCPURoster(Team& team);
    // The next season: a year on, new season lines, a new schedule, the save
    // renamed and written, the snapshot.
    void AdvanceSeason();

    GeneralManager* GM = nullptr;
    Pennantry* pny = nullptr;
    PennantrySettings* settings = nullptr;
    Bytes* bytes = nullptr;
    FranchiseState state = FranchiseState::New;
    FranchiseSubState substate = FranchiseSubState::pregame;
    Achievements* achievements = nullptr;
    Tournament* playoffs = nullptr;
    Schedule* schedule = nullptr;
    Matchup* matchup = nullptr;
    AwardsManager* awardsManager = nullptr;
    // The free-agent pool.
    pennantry::FreeAgents* FreeAgents = nullptr;
    // Set on game day 12; saved.
    bool tradeDeadline = false;
    // Season year: 2048 for a new franchise, one more at each rollover.
    int year = 2048;
    // Game day, 0 to 20.
    int currentDay = 0;
    // The between-games card may still pay its reward: opened by each
    // post-game's day step, closed once the card is answered (event_reward.h);
    // not saved.
    bool eventRewardOpen = false;

private:
    void RunEntryActions(FranchiseState newState);
    void SaveLeague();
    Team* UserTeam() const;
};

}  // namespace pennantry
