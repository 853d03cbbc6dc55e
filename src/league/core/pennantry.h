#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "league/season/achievements.h"
#include "league/economy/bytes.h"
#include "league/core/division.h"
#include "league/franchise/draft_board.h"
#include "league/franchise/franchise_manager.h"
#include "league/franchise/free_agents.h"
#include "league/season/general_manager.h"
#include "league/core/global_settings.h"
#include "league/core/league.h"
#include "league/core/league_services.h"
#include "league/game/matchup.h"
#include "league/core/pennantry_settings.h"
#include "league/season/schedule.h"
#include "league/team/team.h"
#include "league/season/tournament.h"

namespace pennantry {

// The league root: every state object of the league and the franchise, the
// two leagues, the 32 teams, three ranking lists, the user's team, the index
// of teams by fixed code, and the save slot in use.
//
// The owner of the running game (flow's GameSession) holds one and shares it
// by reference; a load or a new franchise fills it. It owns the teams and
// divisions (created once from the league file); every list of them holds
// plain pointers. Never copied or moved: its state objects refer to each other
// and to it, and its services to it until they are unbound.
class Pennantry {
public:
    Pennantry();
    ~Pennantry();
    Pennantry(const Pennantry&) = delete;
    Pennantry& operator=(const Pennantry&) = delete;

    /* services (league/core/pennantry_services.cpp) */
    // Binds each service given to this league: the generator, the simulator,
    // then the awards record (also the franchise record's). A bound league
    // refuses another binding (std::logic_error) until it is unbound.
    void BindServices(const LeagueServices& services);
    // Unbinds them in reverse order; the destructor does so too, so that no
    // service is left pointing at a league that is gone.
    void UnbindServices();
    // The bound service; std::logic_error naming it while none is bound.
    CreateTeamPlayers& Generator() const;
    SimulateGame& Simulator() const;

    /* teams */
    // Walks `teams` and makes each team flagged `is_user_controlled` the user
    // team, so the last one wins; keeps `userTeam` when none is flagged.
    void FindUserTeam();
    // Rebuilds `teamsDict` from `teams`; std::runtime_error when two teams
    // share an `ogLocCode`.
    void LoadTeamsDict();
    // Sorts the three ranking lists, highest rating first.
    void sortTeamOverall();
    // The first team whose editable `location_code` is `loc`, or null.
    Team* GetTeamByLocationCode(std::string_view loc) const;
    // The team indexed under a fixed code; std::out_of_range naming the code
    // when there is none (every saved code must be present).
    Team& TeamForCode(std::string_view ogLocCode) const;

    /* season */
    // Builds the season schedule of both leagues, then writes its snapshot
    // key ("schedule") through the installed save service (pennantry_schedule.cpp).
    void CreatePennantrySchedule();

    /* saving and loading (league/save) */
    // The whole league: the text file, then the snapshot (installed SaveService).
    void SaveGame();
    // The whole league as the text save holds it.
    std::string GetSaveString() const;
    void SaveSnapshot();
    // Moves the slot's files to the name of the current code and year.
    void UpdateFileName();
    // Loads slot `n` from the file `fname`; the caller opens the hub. Throws
    // SaveFormatError or engine::FileError on a fault, and then changes nothing.
    void LoadGame(std::string_view n, std::string_view fname);
    // Reads the slot's text again in place; throws as LoadGame.
    void HotReload(std::string_view n, std::string_view fname);
    // One section each: read into the league, or SaveFormatError and no change.
    void ReloadSettings(std::string_view section);
    void ReloadGM(std::string_view section);
    void ReloadBytes(std::string_view section);
    void ReloadFranchiseManager(std::string_view section);
    void ReloadTeams(std::string_view section);
    void ReloadDraftPicks(std::string_view section);
    void ReloadSchedule(std::string_view section);
    void ReloadTeamMorale(std::string_view section);
    void ReloadFanbase(std::string_view section);
    void ReloadOwner(std::string_view section);
    void ReloadAchievements(std::string_view section);
    void ReloadFreeAgents(std::string_view section);
    void ReloadPlayoffs(std::string_view section);
    // Fills `player` from one player record, or SaveFormatError and no change.
    void ReloadPlayer(Player& player, std::string_view record) const;

    /* the user team's meters: the one set that is saved and that the rules use */
    // Null while no user team is chosen.
    TeamMorale* morale() const { return userTeam != nullptr ? &userTeam->morale : nullptr; }
    Fanbase* fanbase() const { return userTeam != nullptr ? &userTeam->fanbase : nullptr; }
    TeamOwnerSupport* owner() const { return userTeam != nullptr ? &userTeam->owner : nullptr; }

    /* building the league (the league file) */
    // A new team owned by the root, wired to it and appended to `teams` and
    // the three ranking lists.
    Team& NewTeam();
    // A new division owned by the root, appended to `league`'s divisions.
    Division& NewDivision(League& league);

    GlobalSettings globalSettings;
    PennantrySettings settings;
    GeneralManager GM;
    League EVR;
    League WVR;
    Bytes bytes;
    FranchiseManager franchiseManager;
    std::vector<Team*> teams;
    std::vector<Team*> teamsSortedByOffense;
    std::vector<Team*> teamsSortedByDefense;
    std::vector<Team*> teamsSortedByPitching;
    Team* userTeam = nullptr;
    Schedule schedule;
    Achievements achievements;
    FreeAgents freeAgents;
    Matchup matchup;
    // The draft class.
    FreeAgents draftFreeAgents;
    // The draft in progress, kept between visits of the draft room.
    DraftBoard draftBoard;
    Tournament playoffs;
    // Every team under its fixed `ogLocCode`.
    std::map<std::string, Team*, std::less<>> teamsDict;
    // Name of the current save file; empty at first.
    std::string currentSave;
    // Save slot in use, 1 to 5.
    int saveNumber = 1;

private:
    LeagueServices services_;
    std::vector<std::unique_ptr<Team>> teamStorage_;
    std::vector<std::unique_ptr<Division>> divisionStorage_;
};

}  // namespace pennantry
