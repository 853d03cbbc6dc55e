/*
 * Shows one division at a time in a fixed set of rows. Start collects the divisions of both
 * leagues and picks the user's, the button's handler moves divIndex on, and both end in Draw,
 * which rewrites the rows from the division at that index.
 */
#include "screens/franchise_home/load_div_standings.h"

#include <algorithm>
#include <string>

#include "engine/ui/text.h"
#include "league/core/pennantry.h"
#include "league/views/standings_view.h"
#include "screens/common/screen_style.h"
#include "screens/common/team_badge.h"

namespace pennantry {

void loadDivStandings::Start()
{
    // Emptied first, so that a second Start does not list the divisions twice.
    divs.clear();
    for (const League* league : {&pny->EVR, &pny->WVR}) {
        divs.insert(divs.end(), league->divisions.begin(), league->divisions.end());
    }
    const auto holdsUser = [this](const Division* d) {
        return std::find(d->teams.begin(), d->teams.end(), pny->userTeam) != d->teams.end();
    };
    const auto found = std::find_if(divs.begin(), divs.end(), holdsUser);
    // Without the user's team in a division there is nothing to start from.
    if (pny->userTeam == nullptr || found == divs.end()) {
        // The list stays filled, so the button can still step through the divisions.
        return;
    }
    userDiv = *found;
    divIndex = static_cast<int>(found - divs.begin());
    Draw();
}

void loadDivStandings::SwapDivisionStandings()
{
    // An empty list would make the remainder below a division by zero.
    if (divs.empty()) {
        return;
    }
    // With eight divisions, index 7 goes to 8 % 8 = 0.
    divIndex = (divIndex + 1) % static_cast<int>(divs.size());
    Draw();
}

void loadDivStandings::Draw()
{
    Division& division = *divs[static_cast<size_t>(divIndex)];
    divisionText->text = division.division_name;
    teamsSortedByWins = &division.teams;
    // Sorted before the reading, so that the reading sees the new order.
    SortByWins(*teamsSortedByWins);
    const DivisionStandings standings = ReadDivisionStandings(division);
    // Stops at the shorter of the two; rows beyond the division's teams keep their earlier text.
    for (size_t i = 0; i < rows.size() && i < standings.rows.size(); ++i) {
        const StandingsRow& r = standings.rows[i];
        rows[i].team->text = r.code;
        rows[i].team->color = r.team == pny->userTeam ? style::kHighlight : style::kInk;
        ShowTeamChip(*rows[i].chip, r.team);
        rows[i].w->text = std::to_string(r.wins);
        rows[i].l->text = std::to_string(r.losses);
        // The first row is the yardstick for all, itself included; front() is reached only when
        // there is a row.
        rows[i].gb->text = GamesBehindText(standings.rows.front(), r);
        rows[i].diff->text = std::to_string(r.runDifferential);
    }
}

}  // namespace pennantry
