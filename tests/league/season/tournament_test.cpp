/*
 * Takes the eight-team post-season from its seeding to its champion. CreateTournament picks a
 * winner for each division and seeds four entries a league; each round then marks one entry of a
 * pairing as no longer alive, and ProgressTournament carries the survivors into the next list. The
 * same entry objects are shared by the lists of successive rounds, so a later defeat also shows in
 * the earlier lists. Results reach the bracket in three ways, all tested here: from the matchup
 * just played, from simulated rounds and from direct marks on an entry.
 */
#include "league/season/tournament.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/core/random.h"
#include "league/game/matchup.h"
#include "league/game/simulate_game.h"
#include "support/sim_fixture.h"

namespace pennantry {
namespace {

using test::SimLeague;

struct TournamentTest : ::testing::Test {
    // The teams of the first division of each league lead their divisions
    // with the given wins; every other team has none.
    void SetDivisionLeaders(const std::vector<int>& evrWins, const std::vector<int>& wvrWins)
    {
        // One team in each division gets wins, at index 1 in the EVR and index 2 in the WVR. With
        // the others at zero, any positive number makes it the division winner, and the number
        // then identifies the entry in the tests.
        for (size_t d = 0; d < 4; ++d) {
            league.pny.EVR.divisions[d]->teams[1]->wins = evrWins[d];
            league.pny.WVR.divisions[d]->teams[2]->wins = wvrWins[d];
        }
    }
    Tournament& bracket() { return league.pny.playoffs; }
    // Reads the wins from the live teams, not from the entries. Simulated games raise them, so a
    // test that needs the earlier values must call this before the round.
    std::vector<int> Wins(const std::vector<TournamentEntryPtr>& entries)
    {
        std::vector<int> out;
        for (const auto& e : entries) {
            out.push_back(e->team->wins);
        }
        return out;
    }

    SimLeague league;
};

// Each step levels the criterion that decided the one before, so that the next one has to decide:
// 41 runs beat 40, then a differential of 3 beats 2, then the coin is needed.
TEST_F(TournamentTest, DivisionTiesGoToRunsScoredThenDifferentialThenACoin)
{
    Team& a = league.team(0);
    Team& b = league.team(1);
    std::vector<Team*> division = {&a, &b, &league.team(2), &league.team(3)};
    a.wins = b.wins = 10;
    a.runs_scored = 40;
    b.runs_scored = 41;
    EXPECT_EQ(Tournament::DivisionWinner(division), &b);
    b.runs_scored = 40;
    a.run_differential = 3;
    b.run_differential = 2;
    EXPECT_EQ(Tournament::DivisionWinner(division), &a);
    b.run_differential = 3;
    // The forced draw makes the coin predictable: 1 picks the later of the two tied teams and 0
    // the earlier.
    engine::RulesRandom().Force("bracket.coin", {1});
    EXPECT_EQ(Tournament::DivisionWinner(division), &b);
    engine::RulesRandom().Force("bracket.coin", {0});
    EXPECT_EQ(Tournament::DivisionWinner(division), &a);
}

TEST_F(TournamentTest, TheFirstLeagueSeedsFewestWinsFirstAndTheSecondMostWins)
{
    SetDivisionLeaders({14, 12, 11, 9}, {14, 12, 11, 9});
    bracket().CreateTournament(&league.pny.EVR, &league.pny.WVR, 0);
    EXPECT_EQ(bracket().round, Round::quarter_final);
    // The lists are in seed order. The EVR runs upwards, so its 9-win team is seed 1, while the
    // WVR runs downwards and gives seed 1 to its 14-win team.
    EXPECT_EQ(Wins(bracket().EVRQuarterFinals), (std::vector<int>{9, 11, 12, 14}));
    EXPECT_EQ(Wins(bracket().WVRQuarterFinals), (std::vector<int>{14, 12, 11, 9}));
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(bracket().EVRQuarterFinals[static_cast<size_t>(i)]->seed, i + 1);
        EXPECT_TRUE(bracket().EVRQuarterFinals[static_cast<size_t>(i)]->alive);
    }
    // The 9-win seed 1 hosts the 14-win seed 4.
    const auto pairing = bracket().GetCurrentGameOpponent(bracket().EVRQuarterFinals[0]->team);
    ASSERT_EQ(pairing.size(), 2u);
    EXPECT_EQ(pairing[0]->team->wins, 9);
    EXPECT_EQ(pairing[1]->team->wins, 14);
    EXPECT_TRUE(bracket().EVRSemiFinals.empty());
    EXPECT_TRUE(bracket().finals.empty());
}

TEST_F(TournamentTest, TheUsersTeamIsAtHomeInItsQuarterFinal)
{
    SetDivisionLeaders({14, 12, 11, 9}, {14, 12, 11, 9});
    bracket().CreateTournament(&league.pny.EVR, &league.pny.WVR, 0);
    const TournamentEntryPtr seed3 = bracket().WVRQuarterFinals[2];
    // Seed 3 would be the lower side of the 2 v 3 pairing, but in a quarter-final the team that is
    // asked about comes first, and index 0 is the home side.
    const auto pairing = bracket().GetCurrentGameOpponent(seed3->team);
    ASSERT_EQ(pairing.size(), 2u);
    EXPECT_EQ(pairing[0], seed3);
    EXPECT_EQ(pairing[1], bracket().WVRQuarterFinals[1]);
    // Team 0 won no division, so it has no pairing and the result is empty.
    EXPECT_TRUE(bracket().GetCurrentGameOpponent(&league.team(0)).empty());
}

TEST_F(TournamentTest, QuarterFinalWinnersMoveOnInTheirPairingOrder)
{
    SetDivisionLeaders({14, 12, 11, 9}, {14, 12, 11, 9});
    bracket().CreateTournament(&league.pny.EVR, &league.pny.WVR, 0);
    auto& qf = bracket().EVRQuarterFinals;
    // Seed 4 beats seed 1, seed 2 beats seed 3.
    qf[0]->alive = false;
    qf[2]->alive = false;
    bracket().WVRQuarterFinals[1]->alive = false;
    bracket().WVRQuarterFinals[3]->alive = false;
    bracket().ProgressTournament();
    EXPECT_EQ(bracket().round, Round::semi_final);
    ASSERT_EQ(bracket().EVRSemiFinals.size(), 2u);
    // Survivors keep the order of the quarter-final list, so seed 2 stands ahead of seed 4
    // although seed 4 came out of the 1 v 4 pairing. The pointers are compared because the entry
    // itself moves on, not a copy.
    EXPECT_EQ(bracket().EVRSemiFinals[0], qf[1]);
    EXPECT_EQ(bracket().EVRSemiFinals[1], qf[3]);
    // Seed 2 stands first, so it is at home.
    EXPECT_EQ(bracket().GetCurrentGameOpponent(qf[3]->team)[0], qf[1]);
}

TEST_F(TournamentTest, AGameResultMarksItsWinnerAliveAndItsLoserOutAndNoOtherEntry)
{
    SetDivisionLeaders({14, 12, 11, 9}, {14, 12, 11, 9});
    const struct {
        int homeRuns;
        int awayRuns;
    } results[] = {{4, 2}, {2, 4}, {1, 0}, {0, 1}};
    for (const auto& r : results) {
        // A fresh bracket for each row, since the loser marked by the previous row would otherwise
        // still be out.
        bracket().CreateTournament(&league.pny.EVR, &league.pny.WVR, 0);
        auto& qf = bracket().WVRQuarterFinals;
        Matchup& m = league.pny.matchup;
        m.homeTeam = qf[1]->team;  // seed 2 hosts seed 3
        m.awayTeam = qf[2]->team;
        m.homeRuns = r.homeRuns;
        m.awayRuns = r.awayRuns;

        bracket().PostSimUpdateTournament();

        const bool homeWon = r.homeRuns > r.awayRuns;
        EXPECT_EQ(qf[1]->alive, homeWon) << r.homeRuns << "-" << r.awayRuns;
        EXPECT_EQ(qf[2]->alive, !homeWon) << r.homeRuns << "-" << r.awayRuns;
        EXPECT_TRUE(qf[0]->alive && qf[3]->alive);
        for (const TournamentEntryPtr& e : bracket().EVRQuarterFinals) {
            EXPECT_TRUE(e->alive) << e->seed;
        }
        EXPECT_EQ(bracket().champion, nullptr);
    }
}

TEST_F(TournamentTest, EachSimulatedRoundLeavesOneEntryAliveAPairingTheTeamThatWon)
{
    SetDivisionLeaders({14, 12, 11, 9}, {13, 12, 11, 9});
    bracket().CreateTournament(&league.pny.EVR, &league.pny.WVR, 0);
    // Exactly one of the two may be alive, and the wins must agree with that mark: the winner has
    // one more than before the round and the loser the same number. A seed that entered with 14
    // wins must show 15 after winning.
    auto expectOneWinner = [](const TournamentEntryPtr& a, const TournamentEntryPtr& b, int winsBeforeA,
                              int winsBeforeB) {
        ASSERT_NE(a->alive, b->alive) << "seeds " << a->seed << " and " << b->seed;
        const TournamentEntryPtr& winner = a->alive ? a : b;
        const TournamentEntryPtr& loser = a->alive ? b : a;
        EXPECT_EQ(winner->team->wins, (a->alive ? winsBeforeA : winsBeforeB) + 1);
        EXPECT_EQ(loser->team->wins, a->alive ? winsBeforeB : winsBeforeA);
    };

    const std::vector<int> evrWins = Wins(bracket().EVRQuarterFinals);
    const std::vector<int> wvrWins = Wins(bracket().WVRQuarterFinals);
    bracket().SimulateCurrentRound();
    // The quarter-finals are checked before the next round is simulated, because a semi-final
    // defeat would clear the alive flag on these same entries. Seeds 1 and 4 meet, as do 2 and 3.
    for (const auto& [qf, wins] : {std::pair{bracket().EVRQuarterFinals, evrWins},
                                   std::pair{bracket().WVRQuarterFinals, wvrWins}}) {
        expectOneWinner(qf[0], qf[3], wins[0], wins[3]);
        expectOneWinner(qf[1], qf[2], wins[1], wins[2]);
    }

    // Taken again here, as the first round has already added a win to each semi-finalist.
    const std::vector<int> evrSemiWins = Wins(bracket().EVRSemiFinals);
    const std::vector<int> wvrSemiWins = Wins(bracket().WVRSemiFinals);
    bracket().SimulateCurrentRound();
    for (const auto& [semi, wins] : {std::pair{bracket().EVRSemiFinals, evrSemiWins},
                                     std::pair{bracket().WVRSemiFinals, wvrSemiWins}}) {
        ASSERT_EQ(semi.size(), 2u);
        expectOneWinner(semi[0], semi[1], wins[0], wins[1]);
    }
    ASSERT_EQ(bracket().finals.size(), 2u);
    EXPECT_TRUE(bracket().finals[0]->alive && bracket().finals[1]->alive);

    // A team knocked out earlier is not brought back by a later round's result.
    const TournamentEntryPtr out =
        bracket().EVRQuarterFinals[0]->alive ? bracket().EVRQuarterFinals[3] : bracket().EVRQuarterFinals[0];
    bracket().UpdateTournamentEntry(out->team, true);
    EXPECT_FALSE(out->alive);
    EXPECT_EQ(bracket().champion, nullptr);
}

TEST_F(TournamentTest, APairingAlreadyDecidedIsNotSimulated)
{
    SetDivisionLeaders({14, 12, 11, 9}, {14, 12, 11, 9});
    bracket().CreateTournament(&league.pny.EVR, &league.pny.WVR, 0);
    auto& qf = bracket().EVRQuarterFinals;
    qf[3]->alive = false;  // the user's seed 1 won at home
    // Counts wins and losses of both teams together, so a game played between them would raise the
    // sum by 2 whoever won it.
    const int games = qf[0]->team->wins + qf[0]->team->losses + qf[3]->team->wins + qf[3]->team->losses;
    bracket().SimulateCurrentRound();
    EXPECT_EQ(qf[0]->team->wins + qf[0]->team->losses + qf[3]->team->wins + qf[3]->team->losses, games);
    EXPECT_EQ(bracket().round, Round::semi_final);
    EXPECT_EQ(bracket().EVRSemiFinals[0], qf[0]);
    // Each simulated pairing sent exactly one winner on.
    EXPECT_EQ(bracket().EVRSemiFinals.size(), 2u);
    EXPECT_EQ(bracket().WVRSemiFinals.size(), 2u);
}

TEST_F(TournamentTest, TheRestOfThePostSeasonNamesTheFinalsWinnerChampion)
{
    SetDivisionLeaders({14, 12, 11, 9}, {13, 12, 11, 9});
    league.pny.franchiseManager.currentDay = 20;
    Team* previous = &league.team(31);
    bracket().champion = previous;
    bracket().CreateTournament(&league.pny.EVR, &league.pny.WVR, 0);
    // Creating a bracket leaves the previous champion in place; he is replaced only once a final
    // has been decided.
    EXPECT_EQ(bracket().champion, previous);
    bracket().SimulateRemainingPlayoffs();
    EXPECT_EQ(bracket().round, Round::finals);
    ASSERT_EQ(bracket().finals.size(), 2u);
    EXPECT_EQ(bracket().finals[0]->team->league, &league.pny.EVR);
    EXPECT_EQ(bracket().finals[1]->team->league, &league.pny.WVR);
    // The final was the last game: the first league's champion at home.
    const Matchup& m = league.pny.matchup;
    EXPECT_EQ(m.homeTeam, bracket().finals[0]->team);
    Team* winner = m.homeRuns > m.awayRuns ? m.homeTeam : m.awayTeam;
    EXPECT_EQ(bracket().champion, winner);
    EXPECT_NE(bracket().finals[0]->alive, bracket().finals[1]->alive);
    // Day 20 starts every team's third starter.
    EXPECT_NE(m.GetPlayerGameStats(m.homeTeam->rotation[2].get()), nullptr);
}

TEST_F(TournamentTest, AFinalMarkedByHandNamesItsWinner)
{
    SetDivisionLeaders({14, 12, 11, 9}, {13, 12, 11, 9});
    bracket().CreateTournament(&league.pny.EVR, &league.pny.WVR, 0);
    bracket().SimulateCurrentRound();
    bracket().SimulateCurrentRound();
    ASSERT_EQ(bracket().round, Round::finals);
    // The round simulation stops short of the final, so both finalists are still alive and the
    // marks below decide it.
    bracket().SimulateCurrentRound();  // nothing in the final round
    EXPECT_TRUE(bracket().finals[0]->alive && bracket().finals[1]->alive);
    // Marking the winner names the champion. Marking the loser afterwards, or progressing a
    // bracket that is already in its last round, must not change him.
    bracket().UpdateTournamentEntry(bracket().finals[1]->team, true);
    bracket().UpdateTournamentEntry(bracket().finals[0]->team, false);
    EXPECT_EQ(bracket().champion, bracket().finals[1]->team);
    bracket().ProgressTournament();
    EXPECT_EQ(bracket().champion, bracket().finals[1]->team);
}

}  // namespace
}  // namespace pennantry
