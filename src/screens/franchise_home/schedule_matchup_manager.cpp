/*
 * Swaps the hub between the matchup panel and one alternate, the bracket in the post-season and
 * the upcoming games otherwise. Start shows the alternate first. Each switch flips both flags, so
 * the two stay opposite, and ShowFlags then applies them to the nodes.
 */
#include "screens/franchise_home/schedule_matchup_manager.h"

#include "engine/scene/node.h"
#include "engine/ui/text.h"
#include "league/franchise/franchise_manager.h"

namespace pennantry {

bool ScheduleMatchupManager::PostSeason() const
{
    return franchise->state == FranchiseManager::FranchiseState::postSeason;
}

void ScheduleMatchupManager::Start()
{
    matchupInfoBool = false;
    if (PostSeason()) {
        playoffBracketBool = true;
    } else {
        upcomingGamesInfoBool = true;
    }
    ShowFlags();
}

void ScheduleMatchupManager::SwitchInfo()
{
    matchupInfoBool = !matchupInfoBool;
    if (PostSeason()) {
        playoffBracketBool = !playoffBracketBool;
    } else {
        upcomingGamesInfoBool = !upcomingGamesInfoBool;
    }
    ShowFlags();
}

void ScheduleMatchupManager::ShowFlags()
{
    matchupInfo->SetActive(matchupInfoBool);
    if (PostSeason()) {
        playoffBracket->SetActive(playoffBracketBool);
    } else {
        upcomingGamesInfo->SetActive(upcomingGamesInfoBool);
    }
    if (caption != nullptr) {
        // Start leaves matchupInfoBool false, so the first caption reads "Matchup".
        caption->text = matchupInfoBool ? (PostSeason() ? "Bracket" : "Schedule") : "Matchup";
    }
}

}  // namespace pennantry
