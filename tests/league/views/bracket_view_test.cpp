/*
 * Checks how ReadBracket turns a Tournament's lists of entries into rounds of games and a
 * champion. The fixture fills each league's quarter-finals with four entries; the tests then put
 * entries into the later rounds by hand, read the bracket again and compare each game as one line
 * of text. No test sets a winner directly: a game's winner appears once the next round's list
 * holds that entry, and the final's once the champion is one of its two teams.
 */
#include "league/views/bracket_view.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "league/core/pennantry.h"
#include "support/test_league.h"

namespace pennantry {
namespace {

struct BracketViewTest : ::testing::Test {
    void SetUp() override
    {
        testing::BuildTestLeague(pny);
        // Seeds 1 to 4 of each league: the leaders of its four divisions.
        for (int d = 0; d < 4; ++d) {
            // Pushed in seed order, so index 0 holds seed 1. The expected games pair index 0 with
            // 3 and index 1 with 2.
            t().EVRQuarterFinals.push_back(Entry(pny.EVR, d));
            t().WVRQuarterFinals.push_back(Entry(pny.WVR, d));
        }
    }
    static TournamentEntryPtr Entry(const League& league, int d)
    {
        // The seed is the division index plus one, so the first team of division 2 is seed 3.
        return std::make_shared<TournamentEntry>(league.divisions[static_cast<size_t>(d)]->teams[0], d + 1);
    }
    Tournament& t() { return pny.playoffs; }
    // "E00 v E30 -> E30": the game's shown codes and its winner, "-" while undecided.
    static std::vector<std::string> Lines(const std::vector<BracketGame>& games)
    {
        std::vector<std::string> out;
        for (const BracketGame& g : games) {
            const BracketSide* w = g.Winner();
            // The final belongs to no league, so its line starts with a bare space, as in " 2:E10
            // v 3:NEW".
            out.push_back(g.league + " " + std::to_string(g.sides[0].seed) + ":" + g.sides[0].code + " v " +
                          std::to_string(g.sides[1].seed) + ":" + g.sides[1].code + " -> " + (w ? w->code : "-"));
        }
        return out;
    }

    Pennantry pny;
};

TEST_F(BracketViewTest, AnEmptyBracketHasNoGames)
{
    Tournament empty;
    const BracketView view = ReadBracket(empty);
    EXPECT_TRUE(view.quarterFinals.empty());
    EXPECT_TRUE(view.semiFinals.empty());
    EXPECT_TRUE(view.finals.empty());
    EXPECT_EQ(view.champion, nullptr);
}

TEST_F(BracketViewTest, EachRoundReadsItsPairingsAndTheWinnersOnceTheNextRoundHoldsThem)
{
    using Lines = std::vector<std::string>;
    EXPECT_EQ(this->Lines(ReadBracket(t()).quarterFinals),
              (Lines{"EVR 1:E00 v 4:E30 -> -", "EVR 2:E10 v 3:E20 -> -", "WVR 1:W00 v 4:W30 -> -",
                     "WVR 2:W10 v 3:W20 -> -"}));

    // Seed 4 and seed 2 of the first league go on, seeds 1 and 3 of the second.
    t().EVRSemiFinals = {t().EVRQuarterFinals[3], t().EVRQuarterFinals[1]};
    // The entries themselves move on and keep their seeds, so this semi-final reads 1 v 3.
    t().WVRSemiFinals = {t().WVRQuarterFinals[0], t().WVRQuarterFinals[2]};
    BracketView view = ReadBracket(t());
    EXPECT_EQ(this->Lines(view.quarterFinals),
              (Lines{"EVR 1:E00 v 4:E30 -> E30", "EVR 2:E10 v 3:E20 -> E10", "WVR 1:W00 v 4:W30 -> W00",
                     "WVR 2:W10 v 3:W20 -> W20"}));
    EXPECT_EQ(this->Lines(view.semiFinals), (Lines{"EVR 4:E30 v 2:E10 -> -", "WVR 1:W00 v 3:W20 -> -"}));
    EXPECT_TRUE(view.finals.empty());

    // Last season's champion is still named while this final is unplayed: it decides nothing.
    t().SetChampion(pny.teams[5]);
    t().finals = {t().EVRSemiFinals[1], t().WVRSemiFinals[1]};
    // Only the shown code changes. The team is still found in teamsDict under "W20", as the lookup
    // below relies on.
    pny.teamsDict.at("W20")->location_code = "NEW";
    view = ReadBracket(t());
    EXPECT_EQ(this->Lines(view.semiFinals), (Lines{"EVR 4:E30 v 2:E10 -> E10", "WVR 1:W00 v 3:NEW -> NEW"}));
    EXPECT_EQ(this->Lines(view.finals), (Lines{" 2:E10 v 3:NEW -> -"}));

    t().SetChampion(pny.teamsDict.at("W20"));
    view = ReadBracket(t());
    EXPECT_EQ(this->Lines(view.finals), (Lines{" 2:E10 v 3:NEW -> NEW"}));
    EXPECT_EQ(view.champion, pny.teamsDict.at("W20"));
    // Stops the test here if there is no winner, because the next line dereferences it.
    ASSERT_NE(view.finals[0].Winner(), nullptr);
    EXPECT_EQ(view.finals[0].Winner()->team, view.champion);
}

}  // namespace
}  // namespace pennantry
