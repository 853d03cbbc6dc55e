#pragma once

#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/material.h"
#include "league/team/coach.h"
#include "league/franchise/draft_pick.h"
#include "league/economy/fanbase.h"
#include "league/player/player.h"
#include "league/economy/team_morale.h"
#include "league/economy/team_owner_support.h"

namespace pennantry {

class CreateTeamPlayers;
class Division;
class League;

// One club of the league: its fixed identity and the name and code the user
// may change, its meters, payroll, coaches, season record, colours and uniform
// style, and its roster with the lists derived from it.
//
// Exactly 32 exist, owned by the league root for the whole run; a team is never
// copied or moved (its meters refer to each other and to the team).
//
// Injured players. Every injured player (`is_injured`) of the team is listed
// exactly once in `injuredPlayers`. One who has a replacement stands outside
// `players` (the replacement holds his roster place and his slots in the
// derived lists); one without a replacement stays in `players`. So the team's
// members are `players` plus SidelinedPlayers(), and the save writes exactly
// those. `injuredPlayers` is rebuilt from that rule whenever the roster lists
// are (SortPlayers): sidelined players are kept, flagged roster players are
// listed once, healed ones leave it. ReloadTeam puts a loaded injured player
// back on the sideline when the roster holds a replacement for his position.
class Team {
public:
    static constexpr int MAX_UNI_IDX = 5;

    Team();
    Team(const Team&) = delete;
    Team& operator=(const Team&) = delete;

    /* season and roster set-up */
    // New-franchise set-up of a team whose roster was just generated.
    void Init();
    void NewSeason();
    // Empties every list but `lineup`.
    void ClearTeam();
    // Rebuilds the derived lists after a roster change.
    void ResetTeam();
    // The same after a load, keeping the saved batting order.
    void ReloadTeam();
    // Lineup from each hitter's `battingOrder`; falls back to the initial
    // lineup unless the hitters hold the slots 0 to 8 once each.
    void ReloadLineup();
    void ResetNationalTeam();
    void SortPlayers();
    void UpdateRosterPostDraft();
    void UpdateRosterPostTrade();
    void CheckPositions();

    /* derived lists */
    void FindTeamHitters();
    void FindTeamPitchers();
    void CopyHittersToLineup();
    void CopyRpToBullpen();
    void CopySpToRotation();
    // Keeps the lineup while every entry is one of `hitters`, else SetInitialLineup.
    void ResetLineup();
    void SetInitialLineup();
    void SetInitialRotation();

    /* roster integrity and repair (team_roster_repair.cpp) */
    // The whole-roster check: sizes of every list, then each position group.
    bool VerifyRosterIntegrity();
    bool VerifyC();
    bool VerifyCIF();
    bool VerifyMIF();
    bool VerifyOF();
    // Three starters and three relievers; an uneven split of six is relabelled
    // and fails this once.
    bool VerifyP();
    // Repairs make fill-ins with the league's generator (grade 20, one year,
    // salary 0) into `players` or relabel within a group; the caller rebuilds
    // the derived lists.
    void CreateMissingC(CreateTeamPlayers& generator);
    void CreateMissingCIF(CreateTeamPlayers& generator);
    void CreateMissingMIF(CreateTeamPlayers& generator);
    void CreateMissingOF(CreateTeamPlayers& generator);
    void CreateMissingP(CreateTeamPlayers& generator);

    /* ratings and record */
    void GetTeamOverallStats();
    void CalculateOffense();
    void CalculateDefense();
    void CalculatePitching();
    // Modifier for the meters from the winning percentage, -21 to 21.
    int GetTeamWinPercentageQuantifier() const;
    // The same from plain numbers, compared exactly in integers.
    static int WinPercentageQuantifier(int wins_in, int losses_in);

    /* injuries */
    void AddInjuredPlayer(const PlayerPtr& injured, const PlayerPtr& replacement);
    void ReduceInjuries();
    void RemoveInjuredPlayer(const PlayerPtr& p);
    // Injured players who stand outside `players` (their replacements play).
    std::vector<PlayerPtr> SidelinedPlayers() const;

    /* payroll, picks, holes */
    void UpdateSalary();
    void RecalculatePayroll();
    void SetupPicks();
    // The first held pick of round `i`, or null.
    DraftPickPtr GetPickForRound(int i) const;
    // The positions a complete roster has that this one lacks, in roster order.
    std::vector<std::string> FindRosterHoles() const;

    // The team's record in the text save: its fields, then its members' records (league/save).
    std::string GetSaveString() const;

    /* meters, identity and colours */
    // Fan, morale and owner meters, in this order.
    void SetupTeamMechanics();
    const std::string& GetOGLocation() const { return OgLocation; }
    const std::string& GetOGLocationCode() const { return ogLocCode; }
    void InitTeam();
    void RevertColorChanges();
    void SetUniformMaterialColors();
    // The small figure's colours of uniform style `style` (0 to MAX_UNI_IDX)
    // from the edit colours, painted on `target` (the team editor's previews).
    void PaintSmallUniform(int style, engine::Material& target) const;
    void IncrUniform();

    std::string OgLocation;
    // The club's fixed code: the team's key everywhere (index, save, snapshot, picks).
    std::string ogLocCode;
    std::string location;
    std::string location_code;
    League* league = nullptr;
    Division* division = nullptr;
    Fanbase fanbase;
    TeamMorale morale;
    TeamOwnerSupport owner;
    int payroll = 0;
    Coach pitching_coach;
    Coach hitting_coach;
    bool is_user_controlled = false;
    int OverallOffense = 0;
    int OverallDefense = 0;
    int OverallPitching = 0;
    int wins = 0;
    int losses = 0;
    int runs_scored = 0;
    int runs_allowed = 0;
    int run_differential = 0;
    // Kept at 0: nothing computes it (trades compute the percentage themselves).
    double winPercentage = 0;
    // Kept at 0: nothing computes it.
    int GB = 0;
    // The user changed the name, code or colours.
    bool customTeam = false;
    engine::Color32 ogPrimary;
    engine::Color32 ogSecondary;
    engine::Color32 ogAlternate;
    engine::Color32 editPrimary;
    engine::Color32 editSecondary;
    engine::Color32 editAlternate;
    // The roster, 15 players when complete.
    std::vector<PlayerPtr> players;
    std::vector<PlayerPtr> hitters;
    std::vector<PlayerPtr> pitchers;
    // The batting order; an entry may be empty (null).
    std::vector<PlayerPtr> lineup;
    // The "SP" players; a game's starter is rotation[day mod 3].
    std::vector<PlayerPtr> rotation;
    std::vector<PlayerPtr> bullpen;
    std::vector<PlayerPtr> injuredPlayers;
    // This team's players about to become free agents, and about to retire.
    std::vector<PlayerPtr> freeAgents;
    std::vector<PlayerPtr> retiringPlayers;
    std::vector<DraftPickPtr> picks;
    engine::Material Uniform;
    engine::Material Hat;
    engine::Material UniformSmall;
    // Uniform style 0 to MAX_UNI_IDX.
    int UniformIdx = 0;

private:
    void ZeroRecord();
    void RebuildRosterLists(bool keepBattingOrder);
    void RebuildInjuredList();
    void SidelineReplacedPlayers();
    void NumberLineup();
    // One paint of the uniform table (team_colors.cpp) as a colour.
    engine::Color PaintColor(int paint) const;
};

}  // namespace pennantry
