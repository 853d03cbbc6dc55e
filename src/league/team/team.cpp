/*
 * Keeps a team's roster and the lists derived from it in step. `players` is the source: hitters,
 * pitchers, rotation and bullpen are refilled from it, and the lineup is taken from the hitters.
 * All these lists point to the same player objects, so a change to a player shows in each list
 * that holds him. After `players` changes, the derived lists are stale until one of the rebuild
 * paths has run. The batting order also lives in each player's `battingOrder`, from which a loaded
 * lineup is restored.
 */
#include "league/team/team.h"

#include <array>
#include <string_view>

#include "engine/core/log.h"
#include "league/player/player_list.h"

namespace pennantry {

Team::Team()
{
    fanbase.team = this;
    morale.team = this;
    owner.team = this;
    owner.fanbase = &fanbase;
    owner.teamMorale = &morale;
}

/* season and roster set-up */

void Team::Init()
{
    ZeroRecord();
    GB = 0;
    winPercentage = 0;
    SetupTeamMechanics();
    GetTeamOverallStats();
    SetInitialLineup();
    SetInitialRotation();
    SetupPicks();
    freeAgents.clear();
    retiringPlayers.clear();
}

void Team::NewSeason()
{
    ZeroRecord();
    SetupPicks();
    FindTeamHitters();
    FindTeamPitchers();
    // The hitters were just refilled from `players`, so the season starts with a batting order in
    // roster order, not grade order.
    CopyHittersToLineup();
    CopyRpToBullpen();
    CopySpToRotation();
    GetTeamOverallStats();
}

void Team::ZeroRecord()
{
    wins = 0;
    losses = 0;
    runs_scored = 0;
    runs_allowed = 0;
    run_differential = 0;
}

void Team::ClearTeam()
{
    players.clear();
    hitters.clear();
    pitchers.clear();
    bullpen.clear();
    rotation.clear();
    injuredPlayers.clear();
    retiringPlayers.clear();
    picks.clear();
    freeAgents.clear();
}

void Team::ResetTeam() { RebuildRosterLists(false); }

void Team::ReloadTeam()
{
    // Must come before the rebuild. While an injured man and his replacement both stand in
    // `players`, there would be ten hitters instead of nine, the saved batting order would be
    // rejected, and the payroll would count both salaries.
    SidelineReplacedPlayers();
    RebuildRosterLists(true);
}

void Team::RebuildRosterLists(bool keepBattingOrder)
{
    // `injuredPlayers` is not emptied here: SortPlayers rebuilds it and keeps
    // the sidelined players, who are in no other list of the team.
    hitters.clear();
    pitchers.clear();
    bullpen.clear();
    rotation.clear();
    // Sorting comes first because the lists filled below take over the order of `players`.
    SortPlayers();
    FindTeamHitters();
    FindTeamPitchers();
    if (keepBattingOrder) {
        ReloadLineup();
    } else {
        ResetLineup();
    }
    SetInitialRotation();
    UpdateSalary();
}

void Team::ReloadLineup()
{
    // A load must never leave holes in the batting order: unless the hitters
    // hold the nine slots once each, the lineup starts over from the grades.
    std::array<PlayerPtr, 9> slots{};
    // With exactly nine hitters, each in range and none sharing a slot, every slot is filled, so
    // no separate search for holes is needed.
    bool valid = hitters.size() == slots.size();
    for (const PlayerPtr& h : hitters) {
        if (!valid) {
            break;
        }
        const int slot = h->battingOrder;
        // A taken slot means a duplicate: if two hitters both carry 4, the second finds slots[4]
        // occupied and the whole order is rejected.
        if (slot < 0 || slot >= static_cast<int>(slots.size()) || slots[static_cast<size_t>(slot)]) {
            valid = false;
        } else {
            slots[static_cast<size_t>(slot)] = h;
        }
    }
    if (!valid) {
        engine::Log("Batting order of " + location + " does not fill slots 0 to 8; lineup set from grades");
        SetInitialLineup();
        return;
    }
    lineup.assign(slots.begin(), slots.end());
}

// Unlike ClearTeam this empties the lineup too, and it leaves picks, free agents and retiring
// players alone.
void Team::ResetNationalTeam()
{
    players.clear();
    hitters.clear();
    pitchers.clear();
    bullpen.clear();
    rotation.clear();
    lineup.clear();
    injuredPlayers.clear();
}

void Team::SortPlayers()
{
    SortByGrade(players);
    RebuildInjuredList();
}

void Team::UpdateRosterPostDraft()
{
    FindTeamHitters();
    FindTeamPitchers();
    CheckPositions();
    ResetLineup();
    SetInitialRotation();
    SortPlayers();
}

void Team::UpdateRosterPostTrade() { UpdateRosterPostDraft(); }

void Team::CheckPositions()
{
    auto count = [this](std::string_view pos) {
        int n = 0;
        for (const PlayerPtr& p : players) {
            n += p->position == pos ? 1 : 0;
        }
        return n;
    };
    // Gives the first players of `cat`, in roster order, the group's positions.
    auto relabel = [this](positionCategory cat, std::initializer_list<const char*> positions) {
        auto next = positions.begin();
        for (const PlayerPtr& p : players) {
            if (next == positions.end()) {
                break;
            }
            if (p->posCat == cat) {
                // `posCat` is left as it is because the new position belongs to the same category.
                p->position = *next++;
            }
        }
    };
    const int lf = count("LF");
    const int cf = count("CF");
    const int rf = count("RF");
    // Acts only on a full group with a gap. LF 2, CF 1, RF 0 adds up to 3 with RF missing, so the
    // three outfielders become LF, CF and RF in roster order; with four outfielders nothing
    // changes.
    if (lf + cf + rf == 3 && (lf == 0 || cf == 0 || rf == 0)) {
        relabel(positionCategory::OF, {"LF", "CF", "RF"});
    }
    const int ss = count("SS");
    const int second = count("2B");
    if (ss + second == 2 && (ss == 0 || second == 0)) {
        relabel(positionCategory::MIF, {"SS", "2B"});
    }
    const int first = count("1B");
    const int third = count("3B");
    const int dh = count("DH");
    if (first + third + dh == 3 && (first == 0 || third == 0 || dh == 0)) {
        relabel(positionCategory::CIF, {"1B", "3B", "DH"});
    }
}

/* derived lists */

void Team::FindTeamHitters()
{
    hitters.clear();
    for (const PlayerPtr& p : players) {
        if (!p->IsPitcher()) {
            hitters.push_back(p);
        }
    }
}

void Team::FindTeamPitchers()
{
    pitchers.clear();
    bullpen.clear();
    rotation.clear();
    for (const PlayerPtr& p : players) {
        if (p->position == "SP") {
            pitchers.push_back(p);
            rotation.push_back(p);
        } else if (p->position == "RP") {
            pitchers.push_back(p);
            bullpen.push_back(p);
        }
    }
}

void Team::CopyHittersToLineup()
{
    lineup = hitters;
    NumberLineup();
}

void Team::CopyRpToBullpen()
{
    bullpen.clear();
    for (const PlayerPtr& p : pitchers) {
        if (p->position == "RP") {
            bullpen.push_back(p);
        }
    }
}

void Team::CopySpToRotation()
{
    rotation.clear();
    for (const PlayerPtr& p : pitchers) {
        if (p->position == "SP") {
            rotation.push_back(p);
        }
    }
}

void Team::ResetLineup()
{
    for (const PlayerPtr& p : lineup) {
        if (!p || !Contains(hitters, p.get())) {
            SetInitialLineup();
            // Leaving at once is required: SetInitialLineup has replaced the contents of `lineup`,
            // so the loop's iterators can no longer be used.
            return;
        }
    }
}

void Team::SetInitialLineup()
{
    FindTeamHitters();
    // Sorts the member list itself, so `hitters` and the lineup copied from it share the grade
    // order.
    SortByGrade(hitters);
    CopyHittersToLineup();
}

void Team::SetInitialRotation()
{
    // Only `pitchers` is ordered by grade; the rotation keeps the roster order.
    SortByGrade(pitchers);
}

void Team::NumberLineup()
{
    for (size_t i = 0; i < lineup.size(); ++i) {
        // An empty entry is skipped but still uses up its index, so the players after it keep
        // their true slot numbers.
        if (lineup[i]) {
            lineup[i]->battingOrder = static_cast<int>(i);
        }
    }
}

}  // namespace pennantry
