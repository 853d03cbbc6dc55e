/*
 * Checks one player's game line, the map that holds the lines of a game, and how experience and
 * ageing change a player. A line is opened from a position, which fixes whether it is scored as a
 * pitcher's or a batter's; SumGameXP then weighs its counts by that kind. The map keeps the order
 * of first insertion and one line for each player, and its contents can be handed over to
 * GameResults. The progression tests work on a Player directly.
 */
#include "league/game/player_game_stats.h"

#include <gtest/gtest.h>

#include "league/game/game_results.h"
#include "league/game/player_game_stats_map.h"
#include "league/player/player_progression.h"

#include <tuple>

#include "engine/core/random.h"

namespace pennantry {
namespace {

// SP and RP open a pitcher's line, while C, DH and CL open a batter's. G starts at 1 because a
// line stands for one game.
TEST(PlayerGameStats, NewLineCountsOneGameAndKnowsItsKind)
{
    for (const char* pos : {"SP", "RP"}) {
        PlayerGameStats line(pos);
        EXPECT_EQ(line.pos, position::pitcher);
        EXPECT_EQ(line.G, 1);
        EXPECT_EQ(line.outsRecorded, 0);
    }
    for (const char* pos : {"C", "DH", "CL"}) {
        EXPECT_EQ(PlayerGameStats(pos).pos, position::batter) << pos;
    }
}

// The digit after the point counts outs, not tenths: 16 outs are 5 full innings and 1 out, so 5.1.
// Such values must not be added up as plain decimals; sum the outs and convert once.
TEST(PlayerGameStats, InningsPitchedDisplay)
{
    const std::vector<std::tuple<int, double, const char*>> cases = {
        {0, 0.0, "0.0"}, {1, 0.1, "0.1"}, {2, 0.2, "0.2"}, {3, 1.0, "1.0"},
        {16, 5.1, "5.1"}, {17, 5.2, "5.2"}, {26, 8.2, "8.2"}, {27, 9.0, "9.0"}, {31, 10.1, "10.1"}};
    for (const auto& [outs, value, text] : cases) {
        EXPECT_DOUBLE_EQ(PlayerGameStats::IP(outs), value) << outs;
        EXPECT_EQ(PlayerGameStats::IPText(outs), text) << outs;
    }
}

// Full innings earn 5 each, and a remainder of two outs earns 1 while a single out earns nothing:
// 17 outs are 5 x 5 + 1 = 26, and 16 outs are 25.
TEST(PlayerGameStats, PitcherInningsEarnFivePerInningAndOneForTwoExtraOuts)
{
    const std::vector<std::pair<int, double>> cases = {{0, 0}, {1, 0}, {2, 1}, {3, 5}, {16, 25}, {17, 26}, {27, 45}};
    for (const auto& [outs, xp] : cases) {
        PlayerGameStats line("SP");
        line.outsRecorded = outs;
        EXPECT_DOUBLE_EQ(line.SumGameXP(), xp) << outs;
    }
}

TEST(PlayerGameStats, PitcherLineWeights)
{
    PlayerGameStats line("RP");
    line.K = 3;         // +6
    line.BB = 2;        // -6
    line.SV = 1;        // +9
    line.HR = 1;        // -10
    line.outsRecorded = 5;  // 1.2 innings: +6
    line.H = 4;         // a pitcher's hits allowed earn nothing
    // 6 - 6 + 9 - 10 + 6 = 5, which holds only if the four hits add nothing.
    EXPECT_DOUBLE_EQ(line.SumGameXP(), 5.0);
}

TEST(PlayerGameStats, BatterLineWeights)
{
    PlayerGameStats line("2B");
    line.AB = 4;
    line.H = 2;
    line.doubles = 1;
    line.BB = 1;
    line.K = 1;
    // The terms are 4 at-bats at -1, 2 hits at 3, a double at 3, a walk at 3 and a strikeout at
    // -3. The double's points come on top of those for the hit itself.
    EXPECT_DOUBLE_EQ(line.SumGameXP(), 5.0);  // -4 + 6 + 3 + 3 - 3

    PlayerGameStats big("CF");
    // H and AB stay 0, so the extra-base weights show alone: 6 for a triple, 10 for each home run,
    // 4 for a steal and -3 for each time caught.
    big.triples = 1;
    big.HR = 2;
    big.SB = 1;
    big.CS = 2;
    big.outsRecorded = 9;  // a batter's outs earn nothing
    EXPECT_DOUBLE_EQ(big.SumGameXP(), 6 + 20 + 4 - 6);
}

TEST(PlayerGameStatsMap, KeepsInsertionOrderAndOneLinePerPlayer)
{
    auto a = std::make_shared<Player>();
    auto b = std::make_shared<Player>();
    auto c = std::make_shared<Player>();
    PlayerGameStatsMap map;
    map.Set(c, PlayerGameStats("SP"));
    map.Set(a, PlayerGameStats("C"));
    map.Set(b, PlayerGameStats("1B"));
    PlayerGameStats updated("C");
    updated.H = 3;
    // Setting a player again replaces his line where it stands. The order must stay c, a, b and
    // not move a to the end.
    map.Set(a, updated);

    std::vector<const Player*> order;
    for (const auto& entry : map) {
        order.push_back(entry.player.get());
    }
    EXPECT_EQ(order, (std::vector<const Player*>{c.get(), a.get(), b.get()}));
    EXPECT_EQ(map.At(a.get()).H, 3);
    // Find answers an unknown or null player with nullptr, whereas At throws, so use At only where
    // a missing line is an error.
    EXPECT_EQ(map.Find(nullptr), nullptr);
    auto stranger = std::make_shared<Player>();
    EXPECT_THROW(map.At(stranger.get()), std::out_of_range);

    GameResults results;
    results.SetPlayerStats(map);
    ASSERT_NE(results.GetPlayerGameStats(b.get()), nullptr);
    EXPECT_EQ(results.GetPlayerGameStats(stranger.get()), nullptr);
}

TEST(PlayerGameStatsMap, FindsEveryLineAsItGrowsAndAfterAClear)
{
    std::vector<PlayerPtr> players;
    for (int i = 0; i < 100; ++i) {
        players.push_back(std::make_shared<Player>());
    }
    PlayerGameStatsMap map;
    // The second round fills the same map after clear(). Adding the round to H makes a line left
    // over from the first round show: player 7 has 7 hits first and 8 afterwards.
    for (int round = 0; round < 2; ++round) {
        for (size_t i = 0; i < players.size(); ++i) {
            PlayerGameStats line("C");
            line.H = static_cast<int>(i) + round;
            map.Set(players[i], line);
            // Every line added so far is still found, across each growth of the table.
            for (size_t j = 0; j <= i; j += 7) {
                ASSERT_EQ(map.At(players[j].get()).H, static_cast<int>(j) + round) << i << " " << j;
            }
        }
        EXPECT_EQ(map.size(), players.size());
        EXPECT_EQ(map.begin()->player, players.front());
        map.clear();
        EXPECT_FALSE(map.Contains(players[3].get()));
    }
}

TEST(PlayerProgression, AssignXpRaisesLevelOnlyWhenThresholdIsPassed)
{
    Player p;
    p.current_xp = 30;
    // The threshold must be exceeded, not just met: 30 + 10 = 40 leaves the level at 1.
    PlayerProgression::AssignXP(p, 10);  // 40 does not exceed 40
    EXPECT_EQ(p.level, 1);
    EXPECT_EQ(p.level_up_xp, 40);
    PlayerProgression::AssignXP(p, 11);
    EXPECT_EQ(p.level, 2);
    EXPECT_EQ(p.level_up_xp, 50);
    // The level and the threshold have moved, to 2 and 50, while current_xp is expected to read
    // the 30 it began with.
    EXPECT_EQ(p.current_xp, 30);
}

TEST(PlayerProgression, RegressionNeverGoesBelowOne)
{
    engine::ScopedStreams streams(2);
    Player p;
    p.position = "RP";
    p.velo = 2;
    p.control = 1;
    // Three draws, one for each call below. Velo has one point to lose before it reaches 1 and
    // control has none, so both must end at 1 however often they are hit.
    engine::RulesRandom().Force("player.regress", {0, 0, 1});
    PlayerProgression::RegressPlayer(p);
    PlayerProgression::RegressPlayer(p);
    PlayerProgression::RegressPlayer(p);
    EXPECT_EQ(p.velo, 1);
    EXPECT_EQ(p.control, 1);

    Player h;
    h.position = "3B";
    h.defense = 5;
    // For a hitter the draw 3 picks defense, which drops by one from 5 to 4.
    engine::RulesRandom().Force("player.regress", {3});
    PlayerProgression::RegressPlayer(h);
    EXPECT_EQ(h.defense, 4);
}

}  // namespace
}  // namespace pennantry
