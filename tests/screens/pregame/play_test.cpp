#include <gtest/gtest.h>

#include <string>

#include "league/franchise/todays_game.h"
#include "league/team/team.h"
#include "pregame_fixture.h"
#include "screens/common/player_display.h"

namespace pennantry {
namespace {

using PreGamePlay = pregame_test::PreGameTest;

TEST_F(PreGamePlay, PlayIsShownButNotInteractableWhileThereIsNoGameScene)
{
    Open(scenes::kPreGame);
    EXPECT_TRUE(driver.Visible(pregame::kPlay));
    EXPECT_FALSE(driver.Interactable(pregame::kPlay));
    EXPECT_NE(driver.ReadText(pregame::kNote), "");
    EXPECT_FALSE(driver.TryClick(pregame::kPlay));
    // A frame passes first, so that a scene change wrongly requested by the click would have shown
    // up.
    driver.Frames(1);
    EXPECT_EQ(driver.SceneName(), scenes::kPreGame);
}

TEST_F(PreGamePlay, PlayOpensTheChosenParksGameWithTheUniformsOfTheDay)
{
    // Only park 2 gets a game scene, so the button must be dead on park 1 and come alive after one
    // step.
    RegisterStandIns({"Game - 2"});
    Open(scenes::kPreGame);
    EXPECT_FALSE(driver.Interactable(pregame::kPlay)) << "no game scene for park 1";
    driver.Click(pregame::kNextField);
    ASSERT_TRUE(driver.Interactable(pregame::kPlay));
    EXPECT_EQ(driver.ReadText(pregame::kNote), "");
    driver.Click(pregame::kPlay);
    EXPECT_EQ(driver.SceneName(), "Game - 2");
    // Addresses are compared: the matchup has to point at the team's own uniform, not at a copy.
    EXPECT_EQ(pny.matchup.userJersey, &pny.userTeam->UniformSmall);
    const Team* opponent = pny.matchup.homeTeam == pny.userTeam ? pny.matchup.awayTeam : pny.matchup.homeTeam;
    EXPECT_EQ(pny.matchup.cpuJersey, &opponent->UniformSmall);
}

TEST_F(PreGamePlay, SimulatePlaysTheWholeGameAndOpensThePostGameWithoutAGameScene)
{
    Open(scenes::kPreGame);
    Team* user = pny.userTeam;
    const int games = user->wins + user->losses;
    driver.Click(pregame::kSimulate);
    EXPECT_EQ(driver.SceneName(), scenes::kPostGame);
    const Matchup& m = pny.matchup;
    EXPECT_TRUE(m.cpuGame);
    EXPECT_FALSE(m.consumed) << "the post-game records it";
    EXPECT_NE(m.homeRuns, m.awayRuns);
    EXPECT_TRUE(m.homeTeam == user || m.awayTeam == user);
    EXPECT_EQ(user->wins + user->losses, games + 1);
}

TEST_F(PreGamePlay, EnteringMovesBothUniformsOnByOneAndTheButtonsByOneMore)
{
    const std::optional<TodaysGame> game = TodaysUserGame(pny);
    ASSERT_TRUE(game.has_value());
    Team* user = pny.userTeam;
    Team* opponent = game->opponent;
    const int userStyle = user->UniformIdx;
    const int opponentStyle = opponent->UniformIdx;
    Open(scenes::kPreGame);
    // MAX_UNI_IDX is the highest valid index, so the modulus is one more and a team on the last
    // uniform goes back to 0.
    EXPECT_EQ(user->UniformIdx, (userStyle + 1) % (Team::MAX_UNI_IDX + 1));
    EXPECT_EQ(opponent->UniformIdx, (opponentStyle + 1) % (Team::MAX_UNI_IDX + 1));
    driver.Click(pregame::kNextOppUniform);
    EXPECT_EQ(user->UniformIdx, (userStyle + 1) % (Team::MAX_UNI_IDX + 1));
    // One step came from entering and one from the button, hence + 2; the user's uniform has moved
    // only by the step on entry.
    EXPECT_EQ(opponent->UniformIdx, (opponentStyle + 2) % (Team::MAX_UNI_IDX + 1));
    driver.Click(pregame::kNextUserUniform);
    EXPECT_EQ(user->UniformIdx, (userStyle + 2) % (Team::MAX_UNI_IDX + 1));

    // Each portrait is its team's probable starter in its team's uniform.
    const auto* mine = driver.Get(pregame::kUserUniform).GetComponent<PlayerDisplay>();
    const auto* theirs = driver.Get(pregame::kOpponentUniform).GetComponent<PlayerDisplay>();
    EXPECT_EQ(mine->team, user);
    EXPECT_EQ(mine->player, StarterForDay(*user, league.fm.currentDay).get());
    EXPECT_EQ(theirs->team, opponent);
    EXPECT_EQ(driver.ReadText(pregame::kOpponentStarter),
              "Starter: " + StarterForDay(*opponent, league.fm.currentDay)->fname + " " +
                  StarterForDay(*opponent, league.fm.currentDay)->lname);
}

}  // namespace
}  // namespace pennantry
