/*
 * Builds a three-inning Matchup by hand and checks the BoxScore that ReadBoxScore makes of it.
 * Totals and innings come from the matchup, batting rows follow the team's hitters, and pitching
 * rows follow the lists the caller passes in; a player without a stat line gets no row. The second
 * test varies the inning runs and the final score to see when a derby is reported and who wins.
 */
#include "league/views/box_score_view.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "league/game/matchup.h"
#include "support/sim_fixture.h"

namespace pennantry {
namespace {

struct BoxScoreViewTest : ::testing::Test {
    void SetUp() override
    {
        m.homeTeam = &league.team(0);
        m.awayTeam = &league.team(5);
        m.homeTeam->location_code = "HOM";  // the shown code differs from the key
        m.homeInnings = {{.hits = 1, .runs = 1, .errors = 0}, {.hits = 0, .runs = 0, .errors = 1},
                         {.hits = 3, .runs = 2, .errors = 0}};
        m.awayInnings = {{.hits = 2, .runs = 0, .errors = 2}, {.hits = 1, .runs = 1, .errors = 0},
                         {.hits = 0, .runs = 0, .errors = 1}};
        m.homeRuns = 3;
        m.awayRuns = 1;
        for (Team* team : {m.homeTeam, m.awayTeam}) {
            for (const PlayerPtr& p : team->players) {
                // AB becomes the number of lines stored before this one, as the right side of an
                // assignment is evaluated first: 0, 1, 2 and so on. The distinct values expose a
                // row that carries another player's line.
                m.PlayerStats.Set(p, PlayerGameStats(p->position)).AB = static_cast<int>(m.PlayerStats.size());
            }
        }
    }
    static std::vector<std::string> Names(const std::vector<GameLineRow>& rows)
    {
        std::vector<std::string> out;
        for (const GameLineRow& row : rows) {
            out.push_back(row.name);
        }
        return out;
    }
    PlayerPtr Pitcher(Team& team, const std::string& lname)
    {
        for (const PlayerPtr& p : team.players) {
            if (p->lname == lname) {
                return p;
            }
        }
        // No player of that name gives null, so callers must use names that the fixture's rosters
        // contain.
        return nullptr;
    }

    test::SimLeague league;
    Matchup m;
};

TEST_F(BoxScoreViewTest, EachSideHasItsTotalsItsHittersInOrderAndItsPitchersInTheOrderGiven)
{
    Team& home = *m.homeTeam;
    Team& away = *m.awayTeam;
    // A hitter without a line (he did not play) has no row.
    PlayerGameStatsMap lines;
    // Copies all lines but one into a new map, which then replaces the old, so the fifth home
    // hitter ends up without a line.
    for (const auto& e : m.PlayerStats) {
        if (e.player != home.hitters[4]) {
            lines.Set(e.player, e.stats);
        }
    }
    m.PlayerStats = lines;
    // The reliever is deliberately put ahead of the starter: a result in roster order or by role
    // would not match.
    const std::vector<PlayerPtr> homePitchers = {Pitcher(home, "RP1"), Pitcher(home, "SP0")};
    PlayerPtr unused = std::make_shared<Player>();  // used but without a line: skipped
    const std::vector<PlayerPtr> awayPitchers = {Pitcher(away, "SP2"), unused};

    const BoxScore box = ReadBoxScore(m, homePitchers, awayPitchers);

    EXPECT_EQ(box.home.team, &home);
    EXPECT_EQ(box.home.code, "HOM");
    EXPECT_EQ(box.away.code, away.location_code);
    // Hits and errors are added up over the innings: the home side has 1+0+3 = 4 hits and 0+1+0 =
    // 1 error, the visitors 2+1+0 = 3 and 2+0+1 = 3.
    EXPECT_EQ((std::vector<int>{box.home.runs, box.home.hits, box.home.errors}), (std::vector<int>{3, 4, 1}));
    EXPECT_EQ((std::vector<int>{box.away.runs, box.away.hits, box.away.errors}), (std::vector<int>{1, 3, 3}));
    ASSERT_EQ(box.home.innings.size(), 3u);
    EXPECT_EQ(box.home.innings[2].runs, 2);
    EXPECT_EQ(box.away.innings[0].errors, 2);

    std::vector<std::string> homeHitters;
    for (size_t i = 0; i < home.hitters.size(); ++i) {
        // Skips the hitter whose line was left out; the others must keep their order with no blank
        // row between them.
        if (i != 4) {
            homeHitters.push_back(home.hitters[i]->fname + " " + home.hitters[i]->lname);
        }
    }
    EXPECT_EQ(Names(box.home.batting), homeHitters);
    ASSERT_EQ(box.away.batting.size(), away.hitters.size());
    for (size_t i = 0; i < away.hitters.size(); ++i) {
        const GameLineRow& row = box.away.batting[i];
        EXPECT_EQ(row.player, away.hitters[i].get());
        EXPECT_EQ(row.position, away.hitters[i]->position);
        EXPECT_EQ(row.line.AB, m.GetPlayerGameStats(row.player)->AB);
    }
    // The fixture's pitchers have their team's ogLocCode as first name. Changing location_code to
    // HOM did not alter it, so the two codes differ here.
    EXPECT_EQ(Names(box.home.pitching), (std::vector<std::string>{home.ogLocCode + " RP1", home.ogLocCode + " SP0"}));
    EXPECT_EQ(Names(box.away.pitching), (std::vector<std::string>{away.ogLocCode + " SP2"}));

    EXPECT_FALSE(box.derby);
    // Compares addresses: Winner and Loser return references to the two sides inside `box`, not
    // copies, so they are valid only as long as it is.
    EXPECT_EQ(&box.Winner(), &box.home);
    EXPECT_EQ(&box.Loser(), &box.away);
}

TEST_F(BoxScoreViewTest, ADerbyIsReadWhenTheInningsEndLevel)
{
    const struct {
        int homeInningRuns;
        int homeRuns, awayRuns;  // the final score
        bool derby;
        bool homeWon;
    } cases[] = {
        {1, 2, 1, true, true},    // level 1-1 in the innings, the derby's run to the home side
        {1, 1, 2, true, false},   // the same, to the visitors
        {2, 2, 1, false, true},   // no derby
        {0, 0, 1, false, false},
    };
    // The visitors score one run in the innings in every case, so the innings are level exactly
    // when homeInningRuns is 1.
    m.awayInnings = {{.hits = 0, .runs = 1, .errors = 0}, {}, {}};
    // The derby score is set for all four cases, even those without a derby, so its presence
    // cannot be what sets the flag. It also stays 3-2 for the home side when the visitors win,
    // which shows that the winner is taken from the final score.
    m.derbyAwayRuns = 2;
    m.derbyHomeRuns = 3;
    for (const auto& c : cases) {
        m.homeInnings = {{.hits = 0, .runs = c.homeInningRuns, .errors = 0}, {}, {}};
        m.homeRuns = c.homeRuns;
        m.awayRuns = c.awayRuns;
        const BoxScore box = ReadBoxScore(m, {}, {});
        EXPECT_EQ(box.derby, c.derby) << c.homeInningRuns << " " << c.homeRuns << "-" << c.awayRuns;
        EXPECT_EQ(&box.Winner() == &box.home, c.homeWon) << c.homeRuns << "-" << c.awayRuns;
        EXPECT_EQ(box.home.runs, c.homeRuns);
        // The derby numbers are passed through unchanged, whether or not `derby` is set.
        EXPECT_EQ((std::vector<int>{box.derbyHomeRuns, box.derbyAwayRuns}), (std::vector<int>{3, 2}));
    }
}

}  // namespace
}  // namespace pennantry
