/*
 * Fills the league summary's labels from the league's records and switches between its three tabs.
 * Start draws all of them once and leaves the season showing; after that ChangeTab only shows and
 * hides what is already drawn. The rate texts are static functions of a career record, so they
 * work without a scene. The widget and league pointers are followed without null checks, so the
 * scene builder has to set them, and a user team has to exist, before Start runs.
 */
#include "screens/league_summary/league_summary_manager.h"

#include <string>

#include "engine/core/number_format.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "league/core/pennantry.h"
#include "league/views/view_text.h"
#include "screens/common/button_pressed.h"

namespace pennantry {

namespace {

// A rate over the at-bats with three decimals; 0.000 before the first at-bat.
std::string Rate(const char* label, int count, int atbats)
{
    // The casts keep this from being an integer division: 7 hits in 25 at-bats give 0.280, not 0.
    const float rate = atbats != 0 ? static_cast<float>(count) / static_cast<float>(atbats) : 0.0f;
    return std::string(label) + engine::FormatFixed(rate, 3);
}

// Button and panel change in one call, so the pressed tab and the visible panel stay in agreement.
void ShowTab(buttonPressed* toggle, engine::Node* panel, bool shown)
{
    if (shown) {
        toggle->SetPressed();
    } else {
        toggle->SetUnpressed();
    }
    panel->SetActive(shown);
}

}  // namespace

std::string LeagueSummaryManager::WinPercentageText(const GeneralManager& gm)
{
    // Simulated games count as games managed: a manager who only simulates
    // has a record too.
    const int games = gm.gamesPlayed + gm.simmedGames;
    if (games == 0) {
        return "Win %: NA";
    }
    // The value is a plain fraction, not scaled by 100: 12 wins in 10 played and 6 simulated games
    // give 12 / 16 = 0.75.
    return "Win %: " + engine::FormatReal(static_cast<float>(gm.wins) / static_cast<float>(games));
}

std::string LeagueSummaryManager::AvgText(const GeneralManager& gm) { return Rate("Avg: ", gm.hits, gm.atbats); }

std::string LeagueSummaryManager::ObpText(const GeneralManager& gm)
{
    return Rate("Obp: ", gm.hits + gm.walks, gm.atbats);
}

std::string LeagueSummaryManager::SlgText(const GeneralManager& gm)
{
    // The hits include the extra-base ones, which are taken out here so that they are not counted
    // twice. 10 hits with 2 doubles, 1 triple and 1 homer leave 6 singles, or 6 + 4 + 3 + 4 = 17
    // bases; over 40 at-bats that is 0.425.
    const int singles = gm.hits - gm.doubles - gm.triples - gm.homers;
    return Rate("Slg: ", singles + 2 * gm.doubles + 3 * gm.triples + 4 * gm.homers, gm.atbats);
}

void LeagueSummaryManager::Awake() { Instance.Publish(this); }

void LeagueSummaryManager::Start()
{
    ShowTab(managerButton, managerGO, false);
    ShowTab(seasonButton, seasonGO, true);
    ShowTab(achievementsButton, achievementsGO, false);
    // The milestones go first because checking them can pay rewards; the Bytes lines in DrawSeason
    // are then read after any payment.
    DrawAchievements();
    DrawManager();
    DrawSeason();
    versionString->text = gSettings->buildString;
    ShowTab(seasonButton, seasonGO, true);
}

void LeagueSummaryManager::ChangeTab(int i)
{
    if (i != kAchievementsTab && i != kManagerTab && i != kSeasonTab) {
        return;
    }
    ShowTab(achievementsButton, achievementsGO, i == kAchievementsTab);
    ShowTab(managerButton, managerGO, i == kManagerTab);
    ShowTab(seasonButton, seasonGO, i == kSeasonTab);
}

void LeagueSummaryManager::DrawAchievements()
{
    // Milestones reached since the last check are unlocked (and paid) first.
    achievements->CheckAchievementUnlocked(false);
    size_t row = 0;
    // Rows and milestones pair up by position, and the loop ends with whichever runs out first.
    for (const auto& [title, unlocked] : achievements->achievements) {
        if (row == achievementsList.size()) {
            break;
        }
        engine::Node& r = *achievementsList[row++];
        r.Require("Text").GetComponent<engine::Text>()->text = title;
        r.Require("Image").GetComponent<engine::Image>()->sprite = unlocked ? isChecked : isUnchecked;
    }
}

void LeagueSummaryManager::DrawManager()
{
    const GeneralManager& gm = *GM;
    const auto count = [](const char* label, int n) { return std::string(label) + std::to_string(n); };
    // The panel's title: a league made by the tool has no manager's name.
    const std::string name = ManagerName(gm);
    managerName->text = name.empty() ? "Manager" : name;
    managerSeasons->text = count("Seasons: ", gm.seasons);
    managerRecord->text = "W-L: " + RecordText(gm.wins, gm.losses);
    managerDif->text = count("Run Dif: ", gm.RS - gm.RA);
    managerGP->text = count("Games Played: ", gm.gamesPlayed);
    managerGS->text = count("Games Simmed: ", gm.simmedGames);
    managerPlayoffs->text = count("Playoffs: ", gm.playoffs);
    managerChampionships->text = count("Championships: ", gm.championships);
    managerHits->text = count("Hits: ", gm.hits);
    managerHrs->text = count("Hrs: ", gm.homers);
    managerSB->text = count("SB: ", gm.sb);
    managerWinPercentage->text = WinPercentageText(gm);
    managerAvg->text = AvgText(gm);
    managerObp->text = ObpText(gm);
    managerSlg->text = SlgText(gm);
}

void LeagueSummaryManager::DrawSeason()
{
    const Team& user = *pny->userTeam;
    team->text = user.location;
    year->text = std::to_string(franchise->year);
    record->text = RecordText(user.wins, user.losses);
    rundiff->text = "Diff: " + std::to_string(user.run_differential);
    runsScored->text = "RS: " + std::to_string(user.runs_scored);
    runsAllowed->text = "RA: " + std::to_string(user.runs_allowed);
    bytesEarned->text = "BE: " + std::to_string(bytes->bytesEarned);
    bytesSpent->text = "BS: " + std::to_string(bytes->bytesSpent);
    bytesPurchased->text = "BP: " + std::to_string(bytes->bytesPurchased);
    for (size_t i = 0; i < gameResults.size(); ++i) {
        // With 5 results, labels 0 to 4 are shown and the others are blanked and hidden. Results
        // beyond the last label are left out.
        const bool has = i < GM->gameResults.size();
        gameResults[i]->text = has ? GM->gameResults[i] : "";
        gameResults[i]->node().SetActive(has);
    }
}

}  // namespace pennantry
