/*
 * Checks the hub's playoff bracket, small and expanded: which team a label names, round by round,
 * and which labels are highlighted. The fixture creates the tournament; a test then marks winners
 * through the alive flags, lets ProgressTournament build the next round, and only after that opens
 * the hub and reads the labels by path. In a label such as EVR2_1 the first digit is the round and
 * the second the slot from the top.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "league/generation/new_league.h"
#include "screens/common/screen_style.h"
#include "screens/franchise_home/hub_fixture.h"

namespace pennantry {
namespace {

namespace hub = franchise_home;

// The bracket of a finished regular season, played on by hand.
class HubBracket : public hub_test::HubTest {
protected:
    HubBracket() { t.CreateTournament(&pny.EVR, &pny.WVR, 0); }

    std::string Label(const std::string& name, bool expanded = false)
    {
        return driver.ReadText(std::string(expanded ? hub::kExpandedBracketPanel : hub::kPlayoffBracket) + "/" + name);
    }
    bool Marked(const std::string& name, bool expanded = false)
    {
        const std::string path = std::string(expanded ? hub::kExpandedBracketPanel : hub::kPlayoffBracket) + "/" + name;
        return driver.ReadColor(path) == style::kHighlight;
    }
    // The entries at `winners` win their games of the round.
    void Win(std::vector<TournamentEntryPtr>& entries, std::initializer_list<size_t> winners)
    {
        // Rewrites alive for the whole list, so an entry whose index is left out loses even if it
        // was alive before.
        for (size_t i = 0; i < entries.size(); ++i) {
            entries[i]->alive = std::find(winners.begin(), winners.end(), i) != winners.end();
        }
    }
    // A team of the bracket that is not the user's.
    Team* Other(const std::vector<TournamentEntryPtr>& entries)
    {
        for (const auto& e : entries) {
            if (e->team != pny.userTeam) {
                return e->team;
            }
        }
        return nullptr;
    }

    Tournament& t = pny.playoffs;
};

TEST_F(HubBracket, TheQuarterFinalsPairSeedOneWithFourAndTwoWithThree)
{
    OpenIn(State::postSeason);
    EXPECT_TRUE(driver.Visible(hub::kPlayoffBracket));
    EXPECT_FALSE(driver.Visible(hub::kSchedule));
    EXPECT_FALSE(driver.Visible(hub::kMatchupSwap));
    // A place in the list is the seed minus one, so the labels read seeds 1, 4, 2, 3 from top to
    // bottom, and each neighbouring pair is one game.
    const size_t order[] = {0, 3, 1, 2};
    for (size_t i = 0; i < 4; ++i) {
        const std::string n = std::to_string(i + 1);
        EXPECT_EQ(Label("EVR1_" + n), t.EVRQuarterFinals[order[i]]->team->location_code);
        EXPECT_EQ(Label("WVR1_" + n), t.WVRQuarterFinals[order[i]]->team->location_code);
    }
    // Later rounds keep their empty slots.
    EXPECT_EQ(Label("EVR2_1"), "");
    EXPECT_EQ(Label("EVR3_1"), "");
}

TEST_F(HubBracket, TheUpperPairingsWinnerStaysOnTop)
{
    // Seeds 4 and 2 of the first league win: the semi-final list holds seed 2 first.
    Win(t.EVRQuarterFinals, {3, 1});
    Win(t.WVRQuarterFinals, {0, 2});
    t.ProgressTournament();
    // List order and drawn order differ here: seed 2 leads the semi-final list, but seed 4 comes
    // from the upper pairing and so belongs in EVR2_1. Without this assertion the test could pass
    // on a bracket that just copies the list.
    ASSERT_EQ(t.EVRSemiFinals.front(), t.EVRQuarterFinals[1]);
    OpenIn(State::postSeason);
    EXPECT_EQ(Label("EVR2_1"), t.EVRQuarterFinals[3]->team->location_code);
    EXPECT_EQ(Label("EVR2_2"), t.EVRQuarterFinals[1]->team->location_code);
    EXPECT_EQ(Label("WVR2_1"), t.WVRQuarterFinals[0]->team->location_code);
    EXPECT_EQ(Label("WVR2_2"), t.WVRQuarterFinals[2]->team->location_code);
    EXPECT_EQ(Label("EVR3_1"), "");
}

TEST_F(HubBracket, TheFinalistsGoByCodeAndInTheLargeBracketByName)
{
    Win(t.EVRQuarterFinals, {0, 1});
    Win(t.WVRQuarterFinals, {0, 1});
    t.ProgressTournament();
    // These indexes count in the semi-final lists that the first ProgressTournament call filled,
    // not in the quarter-finals. The second call then fills finals, with the EVR winner at 0 and
    // the WVR winner at 1.
    Win(t.EVRSemiFinals, {1});
    Win(t.WVRSemiFinals, {0});
    t.ProgressTournament();
    OpenIn(State::postSeason);
    EXPECT_EQ(Label("EVR3_1"), t.finals[0]->team->location_code);
    EXPECT_EQ(Label("WVR3_1"), t.finals[1]->team->location_code);
    driver.Click(hub::kExpandBracket);
    EXPECT_EQ(Label("EVR3_1", true), t.finals[0]->team->location);
    EXPECT_EQ(Label("WVR3_1", true), t.finals[1]->team->location);
    EXPECT_EQ(Label("EVR1_1", true), t.EVRQuarterFinals[0]->team->location_code);
    driver.Click(hub::kCloseBracket);
    EXPECT_FALSE(driver.Visible(hub::kExpandedBracket));
}

TEST_F(HubBracket, TheUsersLabelsStandOut)
{
    // Index 3 is seed 4, which the order 1, 4, 2, 3 puts in the second label, so EVR1_2 has to
    // stand out.
    SetUserTeam(pny, *t.EVRQuarterFinals[3]->team);
    OpenIn(State::postSeason);
    EXPECT_TRUE(Marked("EVR1_2"));
    EXPECT_FALSE(Marked("EVR1_1"));
    EXPECT_FALSE(Marked("WVR1_1"));
}

TEST_F(HubBracket, TheLargeBracketMarksTheChampionOnlyOnceThePostSeasonHasOne)
{
    Team* champion = Other(t.WVRQuarterFinals);
    // The top slot gets a team that is not the user's, so a highlight on WVR1_1 can't come from
    // the marking of the user's own labels.
    t.WVRQuarterFinals[0]->team = champion;
    struct Case {
        State state;
        Team* champion;
        bool marked;
    };
    // Last season's champion is still named during this post-season; none at all after a fresh start.
    for (const Case c : {Case{State::postSeason, champion, false}, Case{State::offSeason, nullptr, false},
                         Case{State::offSeason, champion, true}}) {
        // The first and third cases differ only in the state, so they show that the name of a
        // champion alone is not enough for the mark. The second case keeps the off-season and
        // takes the name away.
        t.SetChampion(c.champion);
        league.fm.substate = FranchiseManager::FranchiseSubState::championship;
        OpenIn(c.state);
        driver.Click(hub::kExpandBracket);
        EXPECT_EQ(Marked("WVR1_1", true), c.marked);
        // The small bracket never marks the champion.
        EXPECT_FALSE(Marked("WVR1_1"));
    }
}

}  // namespace
}  // namespace pennantry
