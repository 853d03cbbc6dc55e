/*
 * Follows a finished game through the post-game steps: recording the result, paying rewards,
 * adding experience, levelling players up and moving the franchise on. FinishGame puts a result in
 * the league's matchup, a PostGame is made over the league, Start records it, LoadPostGameResults
 * builds the player rows, and PostGameComplete advances the day. The matchup's consumed flag, set
 * by then, marks a result as used, and several tests enter the post-game again to show that
 * nothing counts twice. Post-season games also move the bracket. The event card opens after the
 * completion, and the last test checks the same path under SeasonDriver.
 */
#include "league/franchise/post_game.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "league/franchise/event_reward.h"
#include "league/franchise/todays_game.h"
#include "league/views/view_text.h"
#include "support/finished_game.h"

namespace pennantry {
namespace {

using franchise_test::EnterPostSeason;
using franchise_test::FinishGame;
using franchise_test::FranchiseTestLeague;
using State = FranchiseManager::FranchiseState;
using SubState = FranchiseManager::FranchiseSubState;

// user stays null until SetUp has started the league; m is a reference into league and so is
// declared after it.
struct PostGameTest : ::testing::Test {
    void SetUp() override
    {
        league.Start();
        user = league.pny.userTeam;
    }
    // The lookup is dereferenced unchecked, so the player must already have a line in the current
    // matchup. A reliever gets his from AddInitRpStats.
    PlayerGameStats& Line(const PlayerPtr& p) { return *m.GetPlayerGameStats(p.get()); }

    FranchiseTestLeague league;
    Matchup& m = league.pny.matchup;
    Team* user = nullptr;
};

TEST_F(PostGameTest, APlayedGameGoesOnBothTeamRecordsASimulatedOneOnlyOnTheManagers)
{
    struct Case {
        bool simulated;
        int userRuns;
        int opponentRuns;
    };
    // The four games are played in one league, so expectations are differences from the counts
    // read just before Start, not fixed totals.
    for (const Case c : {Case{false, 5, 3}, Case{false, 2, 4}, Case{true, 6, 1}, Case{true, 0, 2}}) {
        Team* opponent = FinishGame(league, c.userRuns, c.opponentRuns, c.simulated);
        const bool won = c.userRuns > c.opponentRuns;
        const int userW = user->wins, userL = user->losses, oppW = opponent->wins, oppL = opponent->losses;
        // A copy of the whole manager record, since Start changes the original.
        const GeneralManager gm = league.pny.GM;

        PostGame post(league.pny);
        const PostGameStart start = post.Start();

        const std::string what = (c.simulated ? "simulated " : "played ") + std::to_string(c.userRuns) + "-" +
                                 std::to_string(c.opponentRuns);
        ASSERT_TRUE(start.recorded) << what;
        // Zero for a simulated game, which cancels the team record changes below. A simulated 6-1
        // adds a win and a simmed game to the manager and leaves both teams' records alone.
        const int played = c.simulated ? 0 : 1;
        EXPECT_EQ(user->wins, userW + (won ? played : 0)) << what;
        EXPECT_EQ(user->losses, userL + (won ? 0 : played)) << what;
        EXPECT_EQ(opponent->wins, oppW + (won ? 0 : played)) << what;
        EXPECT_EQ(opponent->losses, oppL + (won ? played : 0)) << what;
        EXPECT_EQ(league.pny.GM.wins, gm.wins + (won ? 1 : 0)) << what;
        EXPECT_EQ(league.pny.GM.losses, gm.losses + (won ? 0 : 1)) << what;
        EXPECT_EQ(league.pny.GM.simmedGames, gm.simmedGames + (c.simulated ? 1 : 0)) << what;
        ASSERT_EQ(league.pny.GM.gameResults.size(), gm.gameResults.size() + 1) << what;
        EXPECT_EQ(league.pny.GM.gameResults.back(), start.resultLine);
        EXPECT_EQ(start.resultLine.back() == '*', c.simulated) << what;
        EXPECT_FALSE(post.eliminated());
        EXPECT_TRUE(m.consumed);
        // Completing the post-game advances the day, so the next case gets a game of its own.
        post.PostGameComplete();
    }
}

TEST_F(PostGameTest, APlayedGamesResultIsInTheMetersTheRewardReadsAndTheSaveKeeps)
{
    const int moraleBefore = user->morale.morale;
    FinishGame(league, 2, 4);
    PostGame post(league.pny);
    ASSERT_TRUE(post.Start().recorded);
    // The meters as the next screen to compute them finds them.
    TeamMorale morale = user->morale;
    // Worked out on copies: if Start had left the meters stale, computing them again here would
    // give other values than the team's own.
    morale.CaclulateTeamMorale();
    Fanbase fans = user->fanbase;
    fans.CalculateFanbaseSupport();
    EXPECT_NE(user->morale.morale, moraleBefore) << "the first loss moves the morale";
    EXPECT_EQ(user->morale.morale, morale.morale);
    EXPECT_EQ(user->morale.byteMult, morale.byteMult);
    EXPECT_EQ(user->fanbase.morale, fans.morale);
    EXPECT_EQ(user->fanbase.byteMult, fans.byteMult);
}

TEST_F(PostGameTest, TheRewardTheLineAndTheMilestonesArePaidOnceEvenWhenThePostGameIsEnteredAgain)
{
    FinishGame(league, 3, 1);
    // Puts one counter at its goal, so one milestone of 128 Bytes falls due in this game.
    league.pny.achievements.hitsPG_10 = 10;
    const int bytesBefore = league.pny.bytes.bytes;

    PostGame post(league.pny);
    const PostGameStart start = post.Start();

    // Worked out from the meters as Start left them, so the reward must have been paid from the
    // updated values and not from those before the game.
    const BytesReward expected = BytesRewardFor(user->morale.byteMult, user->fanbase.byteMult);
    EXPECT_EQ(start.reward.bytes, expected.bytes);
    EXPECT_EQ(start.reward.moraleMult, expected.moraleMult);
    ASSERT_EQ(start.achievements.size(), 1u);
    EXPECT_EQ(start.achievements[0].first, "10 hits in a game");
    EXPECT_EQ(start.achievementBytes, 128);
    // The new achievement is handed over in the start result, and the league's own list is empty
    // again afterwards.
    EXPECT_TRUE(league.pny.achievements.achievementsUnlocked.empty());
    EXPECT_EQ(league.pny.bytes.bytes, bytesBefore + expected.bytes + 128);

    // The scene entered again before its completion, and after it (the day
    // step has left a game of two other teams in the record): nothing is
    // recorded twice and the day does not advance again.
    const GeneralManager gm = league.pny.GM;
    const int bytes = league.pny.bytes.bytes;
    const int wins = user->wins;
    // The same post-game asked again.
    EXPECT_FALSE(post.Start().recorded);
    // The steps are also called one by one, because each has to refuse a used result by itself and
    // not rely on Start for it.
    post.UpdateTeamRecords();
    EXPECT_EQ(post.CalculateBytesReward().bytes, 0);
    EXPECT_TRUE(post.SetGmGameResults().empty());
    EXPECT_TRUE(post.CheckAchievements().empty());
    EXPECT_EQ(league.pny.bytes.bytes, bytes);
    EXPECT_EQ(league.pny.GM.gameResults, gm.gameResults);
    EXPECT_EQ(league.pny.GM.wins, gm.wins);
    EXPECT_EQ(user->wins, wins);
    // A new PostGame over the same league must refuse as well, so the mark that the game is used
    // has to live in the league and not in the object. day is the day expected after the visit.
    auto enterAgain = [&](int day) {
        PostGame again(league.pny);
        EXPECT_FALSE(again.Start().recorded);
        EXPECT_TRUE(again.LoadPostGameResults().empty());
        EXPECT_FALSE(again.PostGameComplete().eliminationNotice);
        EXPECT_EQ(league.pny.bytes.bytes, bytes);
        EXPECT_EQ(league.pny.GM.gameResults, gm.gameResults);
        EXPECT_EQ(league.pny.GM.wins, gm.wins);
        EXPECT_EQ(user->wins, wins);
        EXPECT_EQ(league.fm.currentDay, day);
    };
    // Entered before the first post-game is completed: the second object's PostGameComplete must
    // not advance the day.
    enterAgain(0);
    post.PostGameComplete();
    // The repeated call is deliberate; the day goes from 0 to 1 once.
    post.PostGameComplete();
    EXPECT_EQ(league.fm.currentDay, 1);
    enterAgain(1);
}

TEST_F(PostGameTest, EveryPitcherWhoPitchedGetsARowHisExperienceAndInAPlayedGameHisSeasonLine)
{
    for (const bool simulated : {false, true}) {
        FinishGame(league, 4, 2, simulated);
        // The starter comes first and the relievers follow in the order they are added, which is
        // the order expected of the rows.
        std::vector<PlayerPtr> pitchers = {StarterForDay(*user, league.fm.currentDay)};
        for (size_t i = 0; i < 3; ++i) {
            // The stat line has to be created before Line can be used for this reliever.
            m.AddInitRpStats(user->bullpen[i]);
            pitchers.push_back(user->bullpen[i]);
        }
        // The first reliever records no out; the next two record three each.
        Line(pitchers[0]).outsRecorded = 16;
        Line(pitchers[0]).K = 4;
        Line(pitchers[2]).outsRecorded = 3;
        Line(pitchers[3]).outsRecorded = 3;
        Line(pitchers[3]).HR = 1;
        // Experience and games are noted before Start, since the checks below measure what this
        // one game added.
        std::vector<int> xp;
        std::vector<int> games;
        for (const PlayerPtr& p : pitchers) {
            xp.push_back(p->current_xp);
            games.push_back(p->myStats.back().Games);
        }

        PostGame post(league.pny);
        post.Start();
        const auto& rows = post.LoadPostGameResults();

        // Nine batters come first and then the four pitchers, so pitcher i is found at row 9 + i.
        // The reliever without an out still gets a row.
        ASSERT_EQ(rows.size(), 9u + pitchers.size());
        for (size_t i = 0; i < pitchers.size(); ++i) {
            const PlayerPtr& p = pitchers[i];
            EXPECT_EQ(rows[9 + i].player, p) << "pitcher " << i;
            // The game's experience is cut to a whole number before it is added.
            const int gained = static_cast<int>(Line(p).SumGameXP());
            EXPECT_EQ(p->current_xp, xp[i] + gained) << "pitcher " << i;
            // A simulated game gives experience but no season game.
            EXPECT_EQ(p->myStats.back().Games, games[i] + (simulated ? 0 : 1)) << "pitcher " << i;
        }
        // 16 outs are 5 innings and 1 out.
        EXPECT_EQ(rows[9].stats, "5.1 IP, 0R, 4 K, 0 BB, 0 H, ");
        EXPECT_EQ(rows[12].stats, "1 IP, 0R, 0 K, 0 BB, 0 H, 1 HR");
        EXPECT_EQ(rows[9].name, ShortName(pitchers[0].get()));
        post.PostGameComplete();
    }
}

TEST_F(PostGameTest, PlayersAtOrPastTheirNextLevelAreListedInTheOrderFound)
{
    FinishGame(league, 4, 2);
    // A single in one at-bat is worth 2: the first ends one short, the second
    // exactly at his level, the third past it; the starter jumps two levels.
    const std::vector<int> shortOf = {3, 2, -5};
    for (size_t i = 0; i < shortOf.size(); ++i) {
        const PlayerPtr& p = user->lineup[i];
        Line(p).AB = 1;
        Line(p).H = 1;
        // With the level at 40 the three start from 37, 38 and 45, and the 2 gained takes them to
        // 39, 40 and 47. The first misses the list by one.
        p->level_up_xp = 40;
        p->current_xp = 40 - shortOf[i];
    }
    const PlayerPtr starter = StarterForDay(*user, 0);
    Line(starter).outsRecorded = 27;  // 45
    starter->level_up_xp = 20;
    starter->current_xp = 0;
    // The rating has room below its potential; without it no point could be spent on movement.
    starter->movement = 3;
    starter->movement_potential = 6;

    PostGame post(league.pny);
    post.Start();
    const auto& rows = post.LoadPostGameResults();

    // Batters come first in lineup order and the starter follows, as in the rows. Reaching the
    // level exactly is enough.
    EXPECT_EQ(post.PlayersToLevelUp(), (std::vector<PlayerPtr>{user->lineup[1], user->lineup[2], starter}));
    // 39 of 40 would be 0.975, but a batter short of his level is held at 0.95.
    EXPECT_FLOAT_EQ(rows[0].xpBar, 0.95f);
    EXPECT_FLOAT_EQ(rows[1].xpBar, 1.0f);
    EXPECT_EQ(rows[0].stats, "1-1");

    // Past two thresholds he still levels once, and the rest stays with him.
    ASSERT_TRUE(post.FillPlayerInfoCard(*starter).ratingUsable[1]);
    // Ratings are numbered from 1 here and from 0 in ratingUsable, so rating 2 is the entry
    // checked at index 1.
    ASSERT_TRUE(post.PointSpent(*starter, 2));
    EXPECT_EQ(starter->movement, 4);
    // The 20 for the level is taken from his 45, and 25 stays. His next level is at 26, so he is
    // now one short of it.
    EXPECT_EQ(starter->current_xp, 25);
    EXPECT_EQ(starter->level_up_xp, 26);
    EXPECT_FALSE(post.PointSpent(*starter, 2)) << "one level per player per game";
    const LevelUpCard card = post.FillPlayerInfoCard(*starter);
    EXPECT_TRUE(card.pointSpent);
    EXPECT_TRUE(card.continueUsable);
    // Once his point is spent no rating can be chosen, even though movement, at 4 of 6, could
    // still grow.
    EXPECT_EQ(card.ratingUsable, (std::array<bool, 4>{false, false, false, false}));
    EXPECT_FALSE(post.PointSpent(*user->lineup[0], 1)) << "not on the list";
    // A rating number outside 1 to 4 throws, while a player who may not level up just gets false.
    EXPECT_THROW(post.PointSpent(*user->lineup[1], 5), std::out_of_range);
}

TEST_F(PostGameTest, ACardWhoseRatingsAreAllAtTheirPotentialsContinuesAtOnce)
{
    FinishGame(league, 4, 2);
    const PlayerPtr& p = user->lineup[0];
    franchise_test::RatingsAtPotential(*p);
    // Already at his level, so he is listed whether or not the game adds experience.
    p->current_xp = p->level_up_xp;
    p->salary = 7;
    p->contract_years = 3;

    PostGame post(league.pny);
    post.Start();
    post.LoadPostGameResults();
    ASSERT_EQ(post.PlayersToLevelUp().front(), p);
    const LevelUpCard card = post.FillPlayerInfoCard(*p);

    // With no rating left to raise, no point can be spent; waiting for one would leave the card
    // with no way on.
    EXPECT_TRUE(card.continueUsable);
    EXPECT_FALSE(card.pointSpent);
    EXPECT_EQ(card.ratingUsable, (std::array<bool, 4>{false, false, false, false}));
    EXPECT_EQ(card.view.contract, "Contract: $7M (3Y)");
    const int xp = p->current_xp;
    for (int attr = 1; attr <= 4; ++attr) {
        EXPECT_FALSE(post.PointSpent(*p, attr));
    }
    // The refused attempts must not take the price of a level from him.
    EXPECT_EQ(p->current_xp, xp);
}

TEST(PostGameBracket, PostSeasonGamesMoveTheBracketAndAFinalEndsTheSeason)
{
    struct Case {
        bool final;
        bool won;
    };
    for (const Case c : {Case{false, true}, Case{false, false}, Case{true, true}, Case{true, false}}) {
        SCOPED_TRACE(std::string(c.final ? "final " : "quarter-final ") + (c.won ? "won" : "lost"));
        // A new league for each case, because a case moves the bracket or ends the season for
        // good.
        FranchiseTestLeague league;
        league.Start();
        Team* user = league.pny.userTeam;
        auto& bracket = league.pny.playoffs;
        EnterPostSeason(league, c.final);
        ASSERT_EQ(league.fm.state, State::postSeason);
        Team* opponent = FinishGame(league, c.won ? 5 : 2, c.won ? 2 : 5);
        // Read after the game is set up and before Start, so the difference is this game's result
        // alone.
        const int opponentWins = opponent->wins;
        league.saves.Clear();

        PostGame post(league.pny);
        post.Start();

        EXPECT_EQ(post.eliminated(), !c.won);
        EXPECT_EQ(opponent->wins, opponentWins + (c.won ? 0 : 1)) << "post-season games count in the records";
        // After a final, Start alone names the champion and enters the offseason. After a
        // quarter-final it marks who is still alive, and the franchise moves on at completion.
        if (c.final) {
            EXPECT_EQ(bracket.champion, c.won ? user : opponent);
            EXPECT_EQ(league.fm.state, State::offSeason);
            EXPECT_EQ(league.fm.substate, SubState::championship);
        } else {
            for (const auto& e : bracket.GetCurrentGameOpponent(user)) {
                // Of the pair just played, the winner is the one still alive. After a loss the
                // comparison is true == false for the user and false == false for the opponent, so
                // only the opponent must be alive.
                EXPECT_EQ(e->alive, (e->team == user) == c.won);
            }
        }

        const PostGameCompletion done = post.PostGameComplete();

        // A lost final also eliminates the user, but brings no notice: the season is over by then.
        const bool knockedOut = !c.final && !c.won;
        EXPECT_EQ(done.eliminationNotice, knockedOut);
        if (knockedOut) {
            EXPECT_EQ(league.fm.state, State::offSeason);
            EXPECT_EQ(league.fm.substate, SubState::championship);
            // The user has no more games, so completing a lost quarter-final also settles the rest
            // of the bracket.
            EXPECT_NE(bracket.champion, nullptr);
            EXPECT_FALSE(EventRewardOpen(league.pny)) << "the day has not advanced yet";
            const int saves = league.saves.Count("SaveGame");
            // After a knockout the day waits for this call. It makes one more save, and the event
            // card is closed until then.
            post.EliminationContinue();
            EXPECT_EQ(league.saves.Count("SaveGame"), saves + 1);
        } else if (!c.final) {
            EXPECT_EQ(bracket.round, Round::semi_final);
            EXPECT_EQ(league.fm.state, State::postSeason);
        }
        EXPECT_TRUE(EventRewardOpen(league.pny));
        EXPECT_EQ(league.saves.calls.back(), "SaveGame");
    }
}

TEST_F(PostGameTest, TheEventCardPaysOneRightAnswerADayAndLeavingItKeepsABackup)
{
    EXPECT_FALSE(EventRewardOpen(league.pny));
    EXPECT_EQ(AnswerEventCard(league.pny, true), 0) << "no card before a post-game";
    // The second pass is a new day, and its card is open again although the first was used up.
    for (const bool firstAnswerRight : {true, false}) {
        FinishGame(league, 1, 0);
        PostGame post(league.pny);
        post.Start();
        post.PostGameComplete();
        ASSERT_TRUE(EventRewardOpen(league.pny));
        // Read after the post-game is complete, so the game's own reward is not part of the
        // difference.
        const int bytes = league.pny.bytes.bytes;

        EXPECT_EQ(AnswerEventCard(league.pny, firstAnswerRight), firstAnswerRight ? kEventRewardBytes : 0);
        // Either answer uses up the card: after a wrong one, a right answer on the same day pays
        // nothing.
        EXPECT_EQ(AnswerEventCard(league.pny, true), 0) << "the card answered again";
        EXPECT_EQ(league.pny.bytes.bytes, bytes + (firstAnswerRight ? kEventRewardBytes : 0));
        league.saves.Clear();
        LeaveEventCard(league.pny);
        // Leaving the card makes a backup without saving the game again.
        EXPECT_EQ(league.saves.calls, std::vector<std::string>{"CreateBackupFile"});
    }
}

TEST(PostGameDriver, EachDayOfTheDriverEndsWithTheDaysSaveAndItsBackup)
{
    FranchiseTestLeague league;
    league.Start();
    SeasonDriver driver(league.pny);
    for (int day = 0; day < 3; ++day) {
        // Cleared on each pass, so the list below holds the saves of one day, with the backup
        // after the save it copies.
        league.saves.Clear();
        ASSERT_TRUE(driver.Continue());
        EXPECT_EQ(league.saves.calls, (std::vector<std::string>{"SaveGame", "CreateBackupFile"})) << "day " << day;
        EXPECT_TRUE(league.pny.matchup.homeTeam != league.pny.userTeam &&
                    league.pny.matchup.awayTeam != league.pny.userTeam)
            << "the day step's games follow the user's";
        // The matchup now holds a game between two other teams, and a post-game opened on it must
        // record nothing for the user.
        EXPECT_FALSE(PostGame(league.pny).Start().recorded);
    }
    // Games played through the driver count as simulated, one a day.
    EXPECT_EQ(league.pny.GM.simmedGames, 3);
    EXPECT_EQ(league.pny.GM.gameResults.size(), 3u);
}

}  // namespace
}  // namespace pennantry
