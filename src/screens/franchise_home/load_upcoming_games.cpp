/*
 * Fills the hub's list of coming games once, at Start: RowDays assigns schedule days to rows, and
 * DrawRow turns each day into the opponent's details.
 */
#include "screens/franchise_home/load_upcoming_games.h"

#include <string>

#include "engine/scene/node.h"
#include "engine/ui/text.h"
#include "league/core/pennantry.h"
#include "league/views/view_text.h"
#include "screens/common/team_badge.h"

namespace pennantry {

std::array<std::optional<int>, LoadUpcomingGames::kRows> LoadUpcomingGames::RowDays(int day)
{
    std::array<std::optional<int>, kRows> days;
    // Day 14 is the last with six days in a row, 14 to 19.
    if (day <= 14) {
        for (int i = 0; i < kRows; ++i) {
            days[static_cast<size_t>(i)] = day + i;
        }
        return days;
    }
    days[0] = day;
    // From day 17, the first row has 17, 18 goes to index 4 and 19 to index 5; indices 1 to 3 stay
    // empty. On day 19 or later the loop does not run.
    for (int k = day + 1; k <= 19; ++k) {
        days[static_cast<size_t>(k - 14)] = k;
    }
    return days;
}

void LoadUpcomingGames::Start()
{
    const bool season = franchiseManager->state == FranchiseManager::FranchiseState::regularSeason;
    games->SetActive(season);
    noGames->SetActive(!season);
    if (!season) {
        return;
    }
    const auto days = RowDays(franchiseManager->currentDay);
    for (size_t i = 0; i < rows.size(); ++i) {
        if (days[i]) {
            DrawRow(rows[i], *days[i]);
        }
    }
}

void LoadUpcomingGames::DrawRow(const Row& row, int day) const
{
    // This local hides the member of the same name, which is the table's node.
    const auto& games = pny->schedule.User_Schedule;
    // A day the schedule does not reach leaves its row alone.
    if (day < 0 || day >= static_cast<int>(games.size())) {
        return;
    }
    const Schedule::Game& game = games[static_cast<size_t>(day)];
    const Team* home = game[Schedule::home_index];
    const Team* away = game[Schedule::away_index];
    // The home team's flag decides the side, so the opponent is simply the other team.
    const bool userAtHome = home->is_user_controlled;
    const Team* opponent = userAtHome ? away : home;
    // Days count from 0 in the schedule and from 1 on screen: index 14 reads "15".
    row.day->text = std::to_string(day + 1);
    row.team->text = (userAtHome ? "vs " : "@ ") + ShownCode(opponent);
    row.record->text = RecordText(opponent->wins, opponent->losses);
    row.ovr->text = std::to_string(opponent->run_differential);
    ShowTeamChip(*row.chip, opponent);
}

}  // namespace pennantry
