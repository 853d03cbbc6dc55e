/*
 * Browses the league's teams by an index into pny->teams, wrapping at both ends. The stepping
 * methods move the index, and ShowTeam then passes that team to the grid, the scene manager's
 * currentTeam, the name and the badge.
 */
#include "screens/roster/team_view_manager.h"

#include <algorithm>

#include "engine/ui/text.h"
#include "league/core/pennantry.h"
#include "league/team/team.h"
#include "screens/common/team_badge.h"
#include "screens/roster/display_roster.h"
#include "screens/roster/roster_scene_manager.h"

namespace pennantry {

void TeamViewManager::Awake() { Instance.Publish(this); }

void TeamViewManager::Start() { DisplayUserTeamName(); }

void TeamViewManager::DisplayUserTeamName()
{
    // A user team that is not found in the list leaves the index at 0.
    const auto it = std::find(pny->teams.begin(), pny->teams.end(), pny->userTeam);
    index = it != pny->teams.end() ? static_cast<int>(it - pny->teams.begin()) : 0;
    teamname->text = pny->userTeam != nullptr ? pny->userTeam->location : "";
    if (badge != nullptr) {
        badge->Show(pny->userTeam);
    }
}

void TeamViewManager::DisplayNextTeam()
{
    const int count = static_cast<int>(pny->teams.size());
    // Of 32 teams, index 31 goes on to 0.
    index = index + 1 >= count ? 0 : index + 1;
    ShowTeam();
}

void TeamViewManager::DisplayPreviousTeam()
{
    const int count = static_cast<int>(pny->teams.size());
    index = index - 1 < 0 ? count - 1 : index - 1;
    ShowTeam();
}

void TeamViewManager::NextUniform()
{
    Team* team = pny->teams.at(static_cast<size_t>(index));
    DisplayRoster::Instance->NextUniform(*team);
}

void TeamViewManager::ShowTeam()
{
    // at throws on an empty list instead of reading past it.
    Team* team = pny->teams.at(static_cast<size_t>(index));
    DisplayRoster::Instance->LoadPlayerFrames(*team);
    RosterSceneManager::Instance->currentTeam = team;
    teamname->text = team->location;
    if (badge != nullptr) {
        badge->Show(team);
    }
}

}  // namespace pennantry
