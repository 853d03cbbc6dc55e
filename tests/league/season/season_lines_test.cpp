/*
 * Checks how a player's list of yearly stat lines grows, with the last line always being the
 * current one. The rollover and a signing from the pool decide whether a line is added, re-dated
 * or kept, and a finished game is then added to the last line. The cases also cover a player who
 * has no line yet, since each of these paths must create one for him.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "league/franchise/free_agents.h"
#include "league/franchise/season_rollover.h"
#include "league/game/player_game_stats.h"
#include "league/team/team.h"

namespace {

using pennantry::Player;
using pennantry::PlayerPtr;
using pennantry::PlayerStats;
using pennantry::Team;

PlayerStats Line(int year, int games)
{
    PlayerStats s;
    s.Year = year;
    s.Games = games;
    return s;
}

// A last line with no games is reused, so seasons without play leave no empty lines behind. With
// 2047 (18 games) and 2048 (0 games) the count stays 2 and the last line becomes 2049, while 2048
// with 20 games is kept and a second line is added.
TEST(SeasonLines, TheRolloverClosesAPlayedLineAndReDatesAnUnusedOne)
{
    struct Case {
        std::vector<PlayerStats> lines;
        size_t count;
    };
    const Case cases[] = {
        {{Line(2048, 20)}, 2},
        {{Line(2048, 0)}, 1},
        {{Line(2047, 18), Line(2048, 0)}, 2},
        {{}, 1},
    };
    for (const Case& c : cases) {
        Player p;
        p.myStats = c.lines;
        pennantry::StartSeasonLine(p, 2049);
        ASSERT_EQ(p.myStats.size(), c.count) << c.lines.size() << " lines";
        EXPECT_EQ(p.myStats.back().Year, 2049);
        EXPECT_EQ(p.myStats.back().Games, 0);
    }
}

TEST(SeasonLines, APlayerFromAPoolGetsALineForTheCurrentYearOnlyWhenHisLastIsOlder)
{
    struct Case {
        std::vector<PlayerStats> lines;
        size_t count;
        int lastGames;
    };
    const Case cases[] = {
        {{Line(2048, 20)}, 2, 0},   // a line from the season before: a new one
        {{Line(2050, 4)}, 1, 4},    // already this season's: his games stay on it
        {{}, 1, 0},
    };
    for (const Case& c : cases) {
        auto p = std::make_shared<Player>();
        p->myStats = c.lines;
        pennantry::FreeAgents pool;
        pool.players = {p};
        Team team;

        // Joining moves the player, so he must be gone from the pool and on the team afterwards. A
        // line from 2048 is older than 2050 and gets a successor; one from 2050 keeps its 4 games.
        ASSERT_TRUE(pennantry::JoinTeamFromPool(pool, p, team, 2050));

        EXPECT_TRUE(pool.players.empty());
        EXPECT_EQ(team.players, std::vector<PlayerPtr>{p});
        ASSERT_EQ(p->myStats.size(), c.count);
        EXPECT_EQ(p->myStats.back().Year, 2050);
        EXPECT_EQ(p->myStats.back().Games, c.lastGames);
    }
}

TEST(SeasonLines, APlayerNotInThePoolDoesNotJoin)
{
    auto p = std::make_shared<Player>();
    pennantry::FreeAgents pool;
    Team team;
    EXPECT_FALSE(pennantry::JoinTeamFromPool(pool, p, team, 2050));
    EXPECT_TRUE(team.players.empty());
}

}  // namespace

namespace {

TEST(SeasonLines, AGameAddsToTheCurrentLineWhatItsKindOfPlayerCounts)
{
    pennantry::PlayerGameStats game("SP");
    game.AB = 4;
    game.H = 3;
    game.doubles = 1;
    game.triples = 1;
    game.HR = 1;
    game.BB = 2;
    game.K = 5;
    game.SB = 1;
    game.CS = 1;
    game.RBI = 2;
    game.SV = 1;
    game.BS = 1;
    game.ER = 2;
    game.outsRecorded = 7;
    game.errors = 1;
    struct Case {
        const char* position;
        // AB, SB, CS for a batter; ER, SV, BS, outs for a pitcher.
        std::vector<int> own;
    };
    for (const Case& c : {Case{"RP", {0, 0, 0, 2, 1, 1, 7}}, Case{"C", {4, 1, 1, 0, 0, 0, 0}}}) {
        Player p;
        p.position = c.position;
        p.myStats = {Line(2047, 20), Line(2048, 3)};

        pennantry::AddGameToSeasonLine(p, game, 2048);

        const PlayerStats& s = p.myStats.back();
        EXPECT_EQ(p.myStats.front().Games, 20) << "an older line stays as it was";
        EXPECT_EQ(s.Games, 4) << c.position;
        // These six counters are shared: a batter's and a pitcher's line both take them from the
        // game unchanged.
        EXPECT_EQ((std::vector<int>{s.H, s.doubles, s.triples, s.HR, s.BB, s.K}),
                  (std::vector<int>{3, 1, 1, 1, 2, 5}))
            << c.position;
        EXPECT_EQ((std::vector<int>{s.AB, s.SB, s.CS, s.ER, s.SV, s.BS, s.outsRecorded}), c.own) << c.position;
        // RBI and errors were 2 and 1 in the game, yet neither kind of player gets them on his
        // season line.
        EXPECT_EQ(s.RBI + s.errors, 0) << c.position;
    }
    // With no lines at all, the game itself opens one for the year passed in.
    Player rookie;
    rookie.position = "SS";
    pennantry::AddGameToSeasonLine(rookie, game, 2050);
    ASSERT_EQ(rookie.myStats.size(), 1u);
    EXPECT_EQ(rookie.myStats.back().Games, 1);
    EXPECT_EQ(rookie.myStats.back().Year, 2050);
}

}  // namespace
