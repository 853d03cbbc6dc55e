#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "league/season/achievements.h"
#include "league/franchise/franchise_manager.h"
#include "league/season/general_manager.h"
#include "league/core/league_limits.h"
#include "league/core/pennantry.h"
#include "league/generation/create_team_players.h"
#include "league/player/player_enums.h"
#include "league/season/schedule.h"
#include "league/franchise/season_rollover.h"
#include "league/team/team.h"

namespace pennantry {

namespace {

struct PositionGroup {
    positionCategory category;
    std::vector<std::string_view> positions;
};

// A group short of players whose members share a position (two "3B", no "1B"
// or "DH", as a draft by counts can leave it) would be filled with every
// position nobody holds, one player too many for good. Its duplicates first
// take the group's free positions, so the fills bring it to its size exactly.
void SpreadShortGroups(Team& team)
{
    static const std::array<PositionGroup, 3> groups = {{
        {positionCategory::CIF, {"1B", "3B", "DH"}},
        {positionCategory::MIF, {"SS", "2B"}},
        {positionCategory::OF, {"LF", "CF", "RF"}},
    }};
    team.FindTeamHitters();
    for (const auto& group : groups) {
        std::vector<Player*> members;
        for (const PlayerPtr& p : team.hitters) {
            if (p->posCat == group.category) {
                members.push_back(p.get());
            }
        }
        if (members.size() >= group.positions.size()) {
            continue;  // a full group is relabelled by CheckPositions, a surplus is left alone
        }
        std::vector<std::string_view> held;
        std::vector<Player*> doubled;
        for (Player* p : members) {
            const bool inGroup = std::find(group.positions.begin(), group.positions.end(), p->position) !=
                                 group.positions.end();
            if (inGroup && std::find(held.begin(), held.end(), p->position) == held.end()) {
                held.emplace_back(p->position);
            } else {
                doubled.push_back(p);
            }
        }
        for (Player* p : doubled) {
            for (std::string_view pos : group.positions) {
                if (std::find(held.begin(), held.end(), pos) == held.end()) {
                    p->position = std::string(pos);
                    held.push_back(pos);
                    break;
                }
            }
        }
    }
}

// The five position tests, each followed by its repair when it fails.
void FillMissingPositions(CreateTeamPlayers& generator, Team& team)
{
    SpreadShortGroups(team);
    if (!team.VerifyC()) {
        team.CreateMissingC(generator);
    }
    if (!team.VerifyCIF()) {
        team.CreateMissingCIF(generator);
    }
    if (!team.VerifyMIF()) {
        team.CreateMissingMIF(generator);
    }
    if (!team.VerifyOF()) {
        team.CreateMissingOF(generator);
    }
    if (!team.VerifyP()) {
        team.CreateMissingP(generator);
    }
}

}  // namespace

bool FranchiseManager::CheckRosterIntegrity()
{
    for (Team* team : pny->teams) {
        if (team->VerifyRosterIntegrity()) {
            continue;
        }
        if (team == UserTeam()) {
            FixPlayerRoster();
        } else {
            FixCPURoster(*team);
        }
    }
    return true;
}

void FranchiseManager::FixPlayerRoster()
{
    Team* user = UserTeam();
    if (user == nullptr) {
        return;
    }
    FillMissingPositions(pny->Generator(), *user);
    user->UpdateRosterPostDraft();
}

void FranchiseManager::FixCPURoster(Team& team)
{
    FillMissingPositions(pny->Generator(), team);
    team.ResetTeam();
    team.CheckPositions();
}

void FranchiseManager::AdvanceSeason()
{
    currentDay = 0;
    GM->NewSeason();
    // The four-digit year of the file names stops at its last.
    const int newYear = std::min(year + 1, limits::kLastYear);
    for (Team* team : pny->teams) {
        team->ResetTeam();
        team->NewSeason();
        for (const PlayerPtr& p : team->players) {
            StartSeasonLine(*p, newYear);
        }
        // Players on the sideline belong to the team too and play this season.
        for (const PlayerPtr& p : team->SidelinedPlayers()) {
            StartSeasonLine(*p, newYear);
        }
    }
    year = newYear;
    // Last season's bracket is done with (its champion stays until the next is named).
    if (playoffs != nullptr) {
        playoffs->ClearBracket();
    }
    // The season milestones count one season; the career ones run on.
    achievements->ResetSeasonAchievements();
    schedule->BuildSchedule(pny->EVR, pny->WVR);
    UpdateFranchiseState(FranchiseState::regularSeason);
    substate = FranchiseSubState::pregame;
    pny->UpdateFileName();
    SaveLeague();
    pny->SaveSnapshot();
}

}  // namespace pennantry
