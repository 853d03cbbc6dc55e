/*
 * Checks the franchise hub's manager line, the switch between upcoming games and matchup, the
 * panels after a change of state, the way home with its save, and the buttons of screens the app
 * lacks. The tests set up league data, open the hub through OpenIn, then click and read texts by
 * canvas path. Most of the expected texts are taken from the same league objects, so they hold for
 * whatever teams the franchise was generated with.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "league/franchise/todays_game.h"
#include "league/views/matchup_preview_view.h"
#include "league/views/view_text.h"
#include "screens/franchise_home/franchise_home_manager.h"
#include "screens/franchise_home/hub_fixture.h"

namespace pennantry {
namespace {

namespace hub = franchise_home;
using State = FranchiseManager::FranchiseState;

class Hub : public hub_test::HubTest {
protected:
    std::string Matchup(const char* side, const char* line)
    {
        return driver.ReadText(std::string(hub::kMatchup) + "/" + side + "/" + line);
    }
};

TEST_F(Hub, ShowsTheManagerLineAndTheTeam)
{
    pny.GM.SetName("Robin", "Alvarez");
    OpenIn(State::regularSeason);
    // Only the initial of the first name is shown, so Robin Alvarez becomes R Alvarez.
    EXPECT_EQ(driver.ReadText(hub::kManagerString), "R Alvarez - " + std::to_string(league.fm.year));
    EXPECT_EQ(driver.ReadText("Canvas/TeamName"), pny.userTeam->location);
}

TEST_F(Hub, TheSwitchAlternatesTheMatchupWithTheUpcomingGames)
{
    OpenIn(State::regularSeason);
    EXPECT_TRUE(driver.Visible(hub::kSchedule));
    EXPECT_FALSE(driver.Visible(hub::kMatchup));
    driver.Click(hub::kMatchupSwap);
    EXPECT_TRUE(driver.Visible(hub::kMatchup));
    EXPECT_FALSE(driver.Visible(hub::kSchedule));
    driver.Click(hub::kMatchupSwap);
    EXPECT_TRUE(driver.Visible(hub::kSchedule));
    EXPECT_FALSE(driver.Visible(hub::kMatchup));
}

TEST_F(Hub, TheMatchupShowsTheDaysOpponent)
{
    OpenIn(State::regularSeason, 3);
    driver.Click(hub::kMatchupSwap);
    const auto preview = ReadMatchupPreview(pny);
    // A day without a game for the user would give no preview, and the lines below dereference it,
    // so the test has to stop here in that case.
    ASSERT_TRUE(preview);
    EXPECT_EQ(Matchup("User", "Name"), pny.userTeam->location);
    EXPECT_EQ(Matchup("Opponent", "Name"), preview->opponent.team->location);
    EXPECT_EQ(Matchup("Opponent", "Offense"), "Offense: " + preview->opponent.offenseRank);
    EXPECT_EQ(Matchup("Opponent", "Starter"), "Starter: " + preview->opponent.starter);
    EXPECT_EQ(driver.ReadText(std::string(hub::kMatchup) + "/Where"), TodaysUserGame(pny)->userAtHome ? "vs" : "@");
}

TEST_F(Hub, InThePostSeasonTheMatchupComesFromTheBracketNotPastTheSchedule)
{
    // The regular season is over: the schedule has no day 21.
    pny.playoffs.CreateTournament(&pny.EVR, &pny.WVR, 0);
    // Days count from 0, so kDays is the first index past the schedule, and a panel that looked up
    // its game there would read beyond the end.
    OpenIn(State::postSeason, Schedule::kDays);
    // The hub keeps the bracket up in the post-season; the panel must still be sound.
    FranchiseHomeManager::Instance->Matchup->SetActive(true);
    driver.Frames(1);
    const auto pairing = pny.playoffs.GetCurrentGameOpponent(pny.userTeam);
    // Two entries mean that the user's team still has a game, and it may be either of the two.
    // With any other count the panel must say so and hide the opponent's side.
    if (pairing.size() == 2) {
        const Team* opponent = pairing[0]->team == pny.userTeam ? pairing[1]->team : pairing[0]->team;
        EXPECT_EQ(Matchup("Opponent", "Name"), opponent->location);
    } else {
        EXPECT_TRUE(driver.Visible(std::string(hub::kMatchup) + "/NoGame"));
        EXPECT_FALSE(driver.Visible(std::string(hub::kMatchup) + "/Opponent"));
    }
}

TEST_F(Hub, AStateChangeWhileOpenShowsItsPanels)
{
    OpenIn(State::regularSeason);
    league.fm.state = State::draft;
    // The state is stored first and announced second, so a listener sees the same value whether it
    // reads the field or the argument.
    FranchiseManager::OnFranchiseStateChanged.Invoke(State::draft);
    EXPECT_EQ(driver.ReadText(hub::kContinueCaption), "Draft");
    league.fm.state = State::postSeason;
    FranchiseManager::OnFranchiseStateChanged.Invoke(State::postSeason);
    EXPECT_EQ(driver.ReadText(hub::kContinueCaption), "Play");
    EXPECT_TRUE(driver.Visible(hub::kPlayoffBracket));
    EXPECT_FALSE(driver.Visible(hub::kSchedule));
    league.fm.state = State::retirement;
    FranchiseManager::OnFranchiseStateChanged.Invoke(State::retirement);
    // The schedule must come back after the bracket, which shows that the post-season panels are
    // undone and not merely added to.
    EXPECT_TRUE(driver.Visible(hub::kSchedule));
    EXPECT_FALSE(driver.Visible(hub::kPlayoffBracket));
}

TEST_F(Hub, TheWayHomeSavesFirst)
{
    RegisterStandIns({scenes::kHome});
    OpenIn(State::regularSeason);
    std::optional<bool> loadPendingAtSave;
    // Drops the calls logged so far, so that the count of 1 below belongs to the click alone.
    league.saves.Clear();
    league.saves.onCall = [&](Pennantry&, const std::string& call) {
        // Notes, at the moment of the save, whether a scene load was already pending. If no save
        // happens the optional stays empty, and an empty optional does not equal false, so the
        // check below fails in that case too.
        if (call == "SaveGame") {
            loadPendingAtSave = app.pendingLoad().has_value();
        }
    };
    driver.Click(hub::kHome);
    EXPECT_EQ(league.saves.Count("SaveGame"), 1);
    EXPECT_EQ(loadPendingAtSave, false);
    EXPECT_EQ(driver.SceneName(), scenes::kHome);
    // The callback refers to a local of this test, so it is taken off before that local goes out
    // of scope.
    league.saves.onCall = nullptr;
}

TEST_F(Hub, WithoutAHomePageTheWayHomeSavesAndStays)
{
    OpenIn(State::regularSeason);
    league.saves.Clear();
    driver.Click(hub::kHome);
    EXPECT_EQ(league.saves.Count("SaveGame"), 1);
    EXPECT_EQ(driver.SceneName(), scenes::kFranchiseHome);
    EXPECT_NE(driver.ReadText(hub::kNote), "");
}

TEST_F(Hub, ScreensThatAreNotInTheGameYetCannotBeOpened)
{
    // Besides the hub only the roster scene is registered, so the Settings button has nowhere to
    // lead.
    RegisterStandIns({scenes::kRoster});
    OpenIn(State::regularSeason);
    EXPECT_TRUE(driver.Interactable("Canvas/Roster"));
    EXPECT_FALSE(driver.Interactable("Canvas/Settings"));
    EXPECT_FALSE(driver.TryClick("Canvas/Settings"));
    driver.Click("Canvas/Roster");
    EXPECT_EQ(driver.SceneName(), scenes::kRoster);
}

}  // namespace
}  // namespace pennantry
