/*
 * Checks that the awards step shows the right winners and that showing them hands out nothing. The
 * base fixture has already played a season, so a test first notes the winners' names and a
 * snapshot from Rewards, then opens the step and compares the labels and a second snapshot with
 * them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "league/core/pennantry.h"
#include "league/season/awards_manager.h"
#include "league/views/view_text.h"
#include "screens/offseason/offseason_fixture.h"

namespace pennantry {
namespace {

using offseason_test::OffseasonTest;
using offseason_test::SubState;
namespace os = offseason;

// Every rostered player's award count and experience.
std::vector<std::pair<size_t, long long>> Rewards(const Pennantry& pny)
{
    // Entries follow the order of the teams and of their rosters, so one extra award or experience
    // point anywhere makes two snapshots differ.
    std::vector<std::pair<size_t, long long>> rewards;
    for (const Team* team : pny.teams) {
        for (const PlayerPtr& p : team->players) {
            rewards.emplace_back(p->myAwards.size(), static_cast<long long>(p->current_xp));
        }
    }
    return rewards;
}

class OffseasonAwards : public OffseasonTest {
protected:
    // Bound after the base constructor has played the season.
    AwardsManager& awards = *fm.awardsManager;
};

TEST_F(OffseasonAwards, TheWinnersOfTheOffseasonEntryAreShownAndNeverRewardedAgain)
{
    const auto rewarded = Rewards(pny);
    const std::string mvp = FullName(awards.EVR_MVP.get());
    // An empty name on both sides would let the label check below pass without a winner.
    ASSERT_NE(mvp, "");
    // Shown, left, and shown again.
    for (int visit = 0; visit < 2; ++visit) {
        OpenOn(SubState::awards);
        EXPECT_EQ(driver.ReadText(std::string(os::kAwardPrefix) + "evrMVP"), mvp);
        EXPECT_EQ(driver.ReadText(std::string(os::kAwardPrefix) + "wvrHOTY"), FullName(awards.WVR_Hitter.get()));
    }
    EXPECT_EQ(Rewards(pny), rewarded);
}

TEST_F(OffseasonAwards, ALeagueReadFromASaveHasItsWinnersChosenAgainWithoutRewards)
{
    // Kept as text, because the pointers the names come from are replaced below.
    const std::string mvp = FullName(awards.EVR_MVP.get());
    const std::string pitcher = FullName(awards.WVR_Pitcher.get());
    const auto rewarded = Rewards(pny);
    // What the session holds after a load: winners of the league it held before.
    const auto stranger = std::make_shared<Player>();
    stranger->fname = "Not";
    stranger->lname = "Here";
    // All eight slots get a player who is on no team, so the right names can only appear if the
    // step chooses its winners anew.
    for (PlayerPtr* winner : {&awards.EVR_Hitter, &awards.EVR_Pitcher, &awards.EVR_Rookie, &awards.EVR_MVP,
                              &awards.WVR_Hitter, &awards.WVR_Pitcher, &awards.WVR_Rookie, &awards.WVR_MVP}) {
        *winner = stranger;
    }
    OpenOn(SubState::awards);
    EXPECT_EQ(driver.ReadText(std::string(os::kAwardPrefix) + "evrMVP"), mvp);
    EXPECT_EQ(driver.ReadText(std::string(os::kAwardPrefix) + "wvrPOTY"), pitcher);
    EXPECT_EQ(Rewards(pny), rewarded);
}

}  // namespace
}  // namespace pennantry
