#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "league/views/view_text.h"
#include "screens/franchise_home/hub_fixture.h"

namespace pennantry {
namespace {

namespace hub = franchise_home;
using State = FranchiseManager::FranchiseState;

class HubContinue : public hub_test::HubTest {
protected:
    // Opens the hub in `state` and presses Continue.
    void ContinueIn(State state, int day = 0)
    {
        OpenIn(state, day);
        driver.Click(hub::kContinue);
    }
};

TEST_F(HubContinue, LeadsToTheScreenOfTheStateWhenTheAppHasIt)
{
    struct Case {
        State state;
        const char* scene;
        const char* caption;
    };
    for (const Case c : {Case{State::regularSeason, scenes::kPreGame, "Play"},
                         Case{State::postSeason, scenes::kPreGame, "Play"},
                         Case{State::offSeason, scenes::kOffseason, "Play"},
                         Case{State::draft, scenes::kDraft, "Draft"}}) {
        SCOPED_TRACE(std::string(FranchiseManager::StateName(c.state)));
        // The destination is registered before the hub opens; the next test leaves it out and
        // expects the note instead.
        RegisterStandIns({c.scene});
        OpenIn(c.state);
        EXPECT_EQ(driver.ReadText(hub::kContinueCaption), c.caption);
        driver.Click(hub::kContinue);
        EXPECT_EQ(driver.SceneName(), c.scene);
    }
}

TEST_F(HubContinue, StaysWithANoteWhileTheScreenOfTheStateIsMissing)
{
    for (const State state : {State::regularSeason, State::postSeason, State::offSeason, State::draft}) {
        SCOPED_TRACE(std::string(FranchiseManager::StateName(state)));
        ContinueIn(state);
        EXPECT_EQ(driver.SceneName(), scenes::kFranchiseHome);
        // The wording is left open, but the note must not be empty: that tells a missing screen
        // apart from a state without a route.
        EXPECT_NE(driver.ReadText(hub::kNote), "");
    }
}

TEST_F(HubContinue, DoesNothingInAStateWithoutARoute)
{
    // All three destinations exist here, so staying on the hub can't be put down to a missing
    // scene.
    RegisterStandIns({scenes::kPreGame, scenes::kOffseason, scenes::kDraft});
    for (const State state : {State::tutorial, State::tradeDeadline, State::retirement, State::resigning,
                              State::international, State::preSeason}) {
        SCOPED_TRACE(std::string(FranchiseManager::StateName(state)));
        ContinueIn(state);
        EXPECT_EQ(driver.SceneName(), scenes::kFranchiseHome);
        EXPECT_EQ(driver.ReadText(hub::kNote), "");
        EXPECT_FALSE(driver.Visible(hub::kNewSeason));
        EXPECT_EQ(league.fm.state, state);
    }
}

TEST_F(HubContinue, InTheRosterFillRepairsRostersThenOffersTheNewSeason)
{
    Team& user = *pny.userTeam;
    user.players.erase(user.players.begin());
    user.ResetTeam();
    // Makes sure the removal really broke the roster; otherwise the same check after Continue
    // would pass with nothing repaired.
    ASSERT_FALSE(user.VerifyRosterIntegrity());
    ContinueIn(State::rosterFill);
    EXPECT_TRUE(user.VerifyRosterIntegrity());
    EXPECT_TRUE(driver.Visible(hub::kNewSeason));
    EXPECT_FALSE(driver.Visible(hub::kFixRoster));
    // The repair and the prompt leave the state alone. The season moves on only through the
    // prompt's own button, as the next test shows.
    EXPECT_EQ(league.fm.state, State::rosterFill);

    // The fix-roster prompt leads back to the new-season prompt.
    driver.Click(hub::kShowFixRoster);
    EXPECT_TRUE(driver.Visible(hub::kFixRoster));
    EXPECT_FALSE(driver.Visible(hub::kNewSeason));
    driver.Click(hub::kFixPlayerRoster);
    EXPECT_TRUE(driver.Visible(hub::kNewSeason));
    EXPECT_FALSE(driver.Visible(hub::kFixRoster));
}

TEST_F(HubContinue, TheNewSeasonReopensTheHubInTheRegularSeason)
{
    const int year = league.fm.year;
    // The hub opens on the day after the last game, so the 0 expected in currentDay below proves a
    // reset and is not just the default day of ContinueIn.
    ContinueIn(State::rosterFill, Schedule::kDays);
    driver.Click(hub::kAdvanceSeason);
    driver.Frames(1);
    EXPECT_EQ(driver.SceneName(), scenes::kFranchiseHome);
    EXPECT_EQ(league.fm.state, State::regularSeason);
    EXPECT_EQ(league.fm.year, year + 1);
    EXPECT_EQ(league.fm.currentDay, 0);
    EXPECT_EQ(driver.ReadText(hub::kContinueCaption), "Play");
    EXPECT_FALSE(driver.Visible(hub::kNewSeason));
    EXPECT_EQ(driver.ReadText(hub::kManagerString), ManagerLine(pny.GM, year + 1));
}

}  // namespace
}  // namespace pennantry
