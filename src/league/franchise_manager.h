#pragma once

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
class Tournament;

// The franchise state: state and step, season year, game day and the
// trade-deadline flag. One record, held by the league root.
class FranchiseManager {
public:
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

    // Set when the record is loaded; no rule reads it.
    static inline FranchiseManager* Instance = nullptr;
    // Raised after every accepted state change.
    static inline engine::Event<FranchiseState> OnFranchiseStateChanged;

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
};

}  // namespace pennantry
