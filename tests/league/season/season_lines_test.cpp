#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "league/franchise/free_agents.h"
#include "league/franchise/season_rollover.h"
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
