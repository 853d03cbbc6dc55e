/*
 * Runs one test over the twelve combinations of played or simulated, won or lost, and stage of the
 * season. Each run brings the league to its stage, finishes a game, notes the records and opens
 * the post-game screen, then checks what opening alone has changed: records, result line, champion
 * and bracket. Only after that does it page through to the end and check the save, the event
 * reward and the day or round that follows.
 */
#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "league/franchise/event_reward.h"
#include "league/views/view_text.h"
#include "postgame_fixture.h"

namespace pennantry {
namespace {

using State = FranchiseManager::FranchiseState;
using SubState = FranchiseManager::FranchiseSubState;

// CaseName uses these values as indices into kStages, so both must keep the same order.
enum class Stage { regularSeason, quarterFinal, final };

// played or simulated x won or lost x the stage of the season
class PostGameRecords : public postgame_test::PostGameTest,
                        public ::testing::WithParamInterface<std::tuple<bool, bool, Stage>> {};

TEST_P(PostGameRecords, RecordTheGameMoveTheBracketAndCloseTheDay)
{
    const auto [simulated, won, stage] = GetParam();
    if (stage != Stage::regularSeason) {
        // Done before the game is finished, so that the game belongs to the bracket; the flag asks
        // for the final instead of the quarter-final.
        franchise_test::EnterPostSeason(league, stage == Stage::final);
    }
    Team* user = pny.userTeam;
    // The user's runs come first, whichever side he plays on.
    Team* opponent = franchise_test::FinishGame(league, won ? 5 : 2, won ? 2 : 5, simulated);
    const bool userHome = pny.matchup.homeTeam == user;
    // Taken after the game but before the screen opens, so a simulated game is already in these
    // numbers and a played one is not.
    const int userW = user->wins, userL = user->losses, oppW = opponent->wins, oppL = opponent->losses;
    // A copy, which keeps the old counts while the screen changes the original.
    const GeneralManager gm = pny.GM;
    const int day = league.fm.currentDay;
    const int saves = league.saves.Count("SaveGame");

    Open(scenes::kPostGame);

    // The records: a played game goes on both teams' records here; a simulated
    // one had them from the simulator.
    const int played = simulated ? 0 : 1;
    EXPECT_EQ(user->wins, userW + (won ? played : 0));
    EXPECT_EQ(user->losses, userL + (won ? 0 : played));
    EXPECT_EQ(opponent->wins, oppW + (won ? 0 : played));
    EXPECT_EQ(opponent->losses, oppL + (won ? played : 0));
    // Unlike the teams' records, the manager's own rises here for both kinds of game.
    EXPECT_EQ(pny.GM.wins, gm.wins + (won ? 1 : 0));
    EXPECT_EQ(pny.GM.losses, gm.losses + (won ? 0 : 1));
    EXPECT_EQ(pny.GM.simmedGames, gm.simmedGames + (simulated ? 1 : 0));
    EXPECT_EQ(driver.ReadText(postgame::kHeadline), won ? "You won" : "You lost");
    ASSERT_EQ(pny.GM.gameResults.size(), gm.gameResults.size() + 1);
    const std::string line = driver.ReadText(postgame::kResultLine);
    EXPECT_EQ(line, pny.GM.gameResults.back());
    EXPECT_EQ(line.substr(0, 2), userHome ? "v " : "@ ");
    EXPECT_EQ(line.back() == '*', simulated);
    // The home team's runs first.
    const std::string score = userHome == won ? "5-2" : "2-5";
    // Searching back from position 0 can match only at the start, so this tests a prefix. For a
    // user who lost away both flags are false and therefore equal, which gives "5-2": the home
    // opponent scored the 5.
    EXPECT_EQ(line.rfind((userHome ? "v " : "@ ") + ShownCode(opponent) + " " + score + " D", 0), 0u) << line;

    // The champion and the bracket's entries.
    if (stage == Stage::final) {
        // The final is settled as soon as the screen opens, before any paging.
        EXPECT_EQ(pny.playoffs.champion, won ? user : opponent);
        EXPECT_EQ(league.fm.state, State::offSeason);
        EXPECT_EQ(league.fm.substate, SubState::championship);
    } else if (stage == Stage::quarterFinal) {
        for (const auto& entry : pny.playoffs.GetCurrentGameOpponent(user)) {
            // After a loss the user's entry gives true == false and must be out, while an
            // opponent's gives false == false and must be alive.
            EXPECT_EQ(entry->alive, (entry->team == user) == won) << entry->team->location_code;
        }
    }

    PageThrough();

    // The day's end: after a knock-out the notice comes first.
    if (stage == Stage::quarterFinal && !won) {
        // A lost final brings no such notice; there the paging ends directly on the event card.
        EXPECT_TRUE(driver.Visible(postgame::kElimination));
        EXPECT_EQ(league.fm.state, State::offSeason);
        EXPECT_EQ(league.fm.substate, SubState::championship);
        EXPECT_NE(pny.playoffs.champion, nullptr) << "the rest of the post-season is played";
        // The reward stays closed while the notice is up and has to be open once it is dismissed.
        EXPECT_FALSE(EventRewardOpen(pny));
        driver.Click(postgame::kEliminationContinue);
    }
    EXPECT_EQ(driver.SceneName(), scenes::kFranchiseEvent);
    EXPECT_TRUE(EventRewardOpen(pny));
    EXPECT_GT(league.saves.Count("SaveGame"), saves);
    if (stage == Stage::regularSeason) {
        EXPECT_EQ(league.fm.currentDay, day + 1);
    }
    if (stage == Stage::quarterFinal && won) {
        EXPECT_EQ(pny.playoffs.round, Round::semi_final) << "the round's other games are played";
        EXPECT_EQ(league.fm.state, State::postSeason);
    }
}

std::string CaseName(const ::testing::TestParamInfo<std::tuple<bool, bool, Stage>>& info)
{
    static constexpr const char* kStages[] = {"RegularSeason", "QuarterFinal", "Final"};
    // Letters only, as GoogleTest requires of a parameter name, and different for each
    // combination: true, false and Stage::final give "SimulatedLostFinal".
    return std::string(std::get<0>(info.param) ? "Simulated" : "Played") + (std::get<1>(info.param) ? "Won" : "Lost") +
           kStages[static_cast<int>(std::get<2>(info.param))];
}

INSTANTIATE_TEST_SUITE_P(EveryKindOfGame, PostGameRecords,
                         ::testing::Combine(::testing::Bool(), ::testing::Bool(),
                                            ::testing::Values(Stage::regularSeason, Stage::quarterFinal,
                                                              Stage::final)),
                         CaseName);

}  // namespace
}  // namespace pennantry
