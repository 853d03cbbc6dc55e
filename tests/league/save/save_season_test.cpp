// Round trips of the text save in every state a franchise passes through,
// driven as the screens drive it: at every save the game makes and after
// every step, the league saved, loaded into a fresh league and saved again
// gives the same text.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/core/random.h"
#include "league/save/league_text.h"
#include "league/franchise/season_driver.h"
#include "support/save_test_league.h"

namespace pennantry {
namespace {

using save_test::EmptyLeague;
using save_test::FirstDifference;
using State = FranchiseManager::FranchiseState;

// "postSeason/pregame/semi_final" and the like.
std::string Where(const Pennantry& pny)
{
    const FranchiseManager& fm = pny.franchiseManager;
    std::string where = std::string(FranchiseManager::StateName(fm.state)) + "/" +
                        std::string(FranchiseManager::SubStateName(fm.substate));
    if (fm.state == State::postSeason) {
        const char* rounds[] = {"quarter_final", "semi_final", "finals"};
        where += std::string("/") + rounds[static_cast<int>(pny.playoffs.round)] +
                 (pny.playoffs.champion == nullptr ? "/no champion" : "");
    }
    if (fm.state == State::regularSeason) {
        where += fm.currentDay == 0 ? "/day 0" : fm.currentDay == 12 ? "/day 12" : fm.currentDay == 19 ? "/day 19" : "";
        where += fm.tradeDeadline ? "/deadline" : "";
    }
    return where;
}

class SeasonRoundTrips : public ::testing::Test {
protected:
    SeasonRoundTrips()
    {
        saves.onCall = [this](Pennantry& league, const std::string& call) {
            if (call == "SaveGame") {
                Check(league, "save");
            }
        };
    }

    void Check(const Pennantry& league, const char* when)
    {
        const std::string first = league.GetSaveString();
        auto fresh = EmptyLeague();
        auto image = save::ParseLeague(first, *fresh);
        save::ApplyLeague(image, *fresh);
        const std::string where = Where(league);
        EXPECT_EQ(FirstDifference(fresh->GetSaveString(), first), "") << when << " in " << where;
        seen.insert(where);
    }

    // The user's post-season game, won: a test stands in for the played game.
    void WinUserGame(SeasonDriver& driver)
    {
        driver.PlayUserGame();
        Matchup& m = pny.matchup;
        if (m.homeTeam == pny.userTeam) {
            m.homeRuns = m.awayRuns + 1;
        } else {
            m.awayRuns = m.homeRuns + 1;
        }
        driver.PostGame();
    }

    engine::ScopedStreams streams{23};
    CountingSaveService saves;
    SaveService::Scoped installed{saves};
    save_test::SessionLeague league;
    Pennantry& pny = *league;
    std::set<std::string> seen;
};

TEST_F(SeasonRoundTrips, EveryStateOfTwoSeasonsRoundTripsByteForByte)
{
    CreateNewFranchise(pny, pny.TeamForCode("KP"));
    SeasonDriver driver(pny);
    FranchiseManager& fm = pny.franchiseManager;
    for (int season = 0; season < 2; ++season) {
        // Every day step saves, and every save is checked.
        while (fm.state == State::regularSeason && fm.currentDay < 19) {
            driver.Continue();
        }
        // The user's team takes its division and plays every round of the post-season.
        pny.userTeam->wins += 100;
        driver.Continue();
        while (fm.state == State::postSeason) {
            Check(pny, "before a post-season game");
            WinUserGame(driver);
        }
        while (fm.state == State::offSeason && driver.StepOffseason()) {
            Check(pny, "after an offseason step");
        }
        if (season == 0) {
            // The team editor: a new code for the user's team.
            pny.userTeam->location_code = "KQ7";
            pny.userTeam->customTeam = true;
        }
        driver.Continue();  // the draft
        Check(pny, "after the draft");
        driver.Continue();  // the roster fill and the new season
        Check(pny, "in the new season");
    }
    for (const char* state :
         {"regularSeason/pregame/day 0", "regularSeason/pregame/day 12/deadline", "regularSeason/pregame/day 19/deadline",
          "postSeason/pregame/quarter_final/no champion", "postSeason/pregame/semi_final/no champion",
          "postSeason/pregame/finals/no champion", "postSeason/pregame/finals", "offSeason/championship",
          "offSeason/awards", "offSeason/retiredPlayers", "offSeason/freeAgents", "draft/draft", "rosterFill/draft"}) {
        EXPECT_EQ(seen.count(state), 1u) << state << " was never reached";
    }
    EXPECT_EQ(fm.year, 2050);
}

// The bracket outlives the post-season: a league saved in the offseason, the
// draft or the roster fill loads with its champion and every entry; the
// rollover clears the bracket, and the new season's saves leave it out.
TEST_F(SeasonRoundTrips, ALeagueSavedAfterThePostSeasonLoadsWithItsChampionAndBracket)
{
    CreateNewFranchise(pny, pny.TeamForCode("KP"));
    SeasonDriver driver(pny);
    FranchiseManager& fm = pny.franchiseManager;
    while (fm.state == State::regularSeason || fm.state == State::postSeason) {
        driver.Continue();
    }
    ASSERT_NE(pny.playoffs.champion, nullptr);
    const std::string bracket = pny.playoffs.GetSaveString();
    std::set<State> checked;
    while (fm.state != State::regularSeason) {
        auto fresh = EmptyLeague();
        auto image = save::ParseLeague(pny.GetSaveString(), *fresh);
        save::ApplyLeague(image, *fresh);
        ASSERT_NE(fresh->playoffs.champion, nullptr) << Where(pny);
        EXPECT_EQ(fresh->playoffs.champion->ogLocCode, pny.playoffs.champion->ogLocCode) << Where(pny);
        EXPECT_EQ(fresh->playoffs.GetSaveString(), bracket) << Where(pny);
        checked.insert(fm.state);
        ASSERT_TRUE(driver.Continue()) << Where(pny);
    }
    EXPECT_EQ(checked, (std::set<State>{State::offSeason, State::draft, State::rosterFill}));
    EXPECT_TRUE(pny.GetSaveString().ends_with("|SAVE_SEPERATOR|"));
    EXPECT_TRUE(pny.playoffs.finals.empty());
    EXPECT_NE(pny.playoffs.champion, nullptr);
}

}  // namespace
}  // namespace pennantry
