/*
 * Keeps a club's user flags, its button's sprite and its label in step on the team selection
 * screen.
 */
#include "screens/team_select/team_select_button.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "league/core/division.h"
#include "league/core/league.h"
#include "league/team/team.h"

namespace pennantry {

void TeamSelectButton::Start()
{
    Flag(false);
    selected = false;
    teamName->text = team->GetOGLocation();
    buttonImage->sprite = unpressed;
}

void TeamSelectButton::Flag(bool on)
{
    // The division and league flags are shared with other clubs' buttons. When the choice moves
    // within one league, deselect the old club before selecting the new one, or the new flags are
    // cleared.
    team->is_user_controlled = on;
    team->division->isUserDivison = on;
    team->division->league->isUserLeague = on;
}

void TeamSelectButton::Selected()
{
    selected = true;
    Flag(true);
    buttonImage->sprite = pressed;
}

void TeamSelectButton::Deselect()
{
    selected = false;
    Flag(false);
    buttonImage->sprite = unpressed;
}

void TeamSelectButton::UpdateTeamName() { teamName->text = team->location; }

}  // namespace pennantry
