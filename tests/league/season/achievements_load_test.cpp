#include <gtest/gtest.h>

#include "league/save/league_text.h"
#include "support/save_test_league.h"

namespace pennantry {
namespace {

// The save keeps the counters but not the unlocked flags: a loaded league must
// not pay again for what it had already earned.
TEST(AchievementsAfterLoad, TitlesReachedBeforeTheSaveAreNotPaidAgain)
{
    auto saved = save_test::NewLeague(31);
    saved->achievements.careerHits = 1000;
    saved->achievements.grandslam = 1;
    saved->achievements.CheckAchievementUnlocked(false);
    saved->achievements.ResetAchievementsCompleted();

    auto loaded = save_test::EmptyLeague();
    auto image = save::ParseLeague(save::WriteLeague(*saved), *loaded);
    save::ApplyLeague(image, *loaded);
    Achievements& a = loaded->achievements;
    const int balance = loaded->bytes.bytes;
    EXPECT_TRUE(a.IsUnlocked("1000 career hits"));
    EXPECT_TRUE(a.IsUnlocked("Hit a grand slam"));

    a.CheckAchievementUnlocked(false);
    EXPECT_TRUE(a.achievementsUnlocked.empty());
    EXPECT_EQ(loaded->bytes.bytes, balance);

    // What was not reached before the save still pays when it is.
    a.careerHits = 2000;
    a.CheckAchievementUnlocked(false);
    EXPECT_EQ(a.achievementsUnlocked, (std::vector<std::pair<std::string, int>>{{"2000 career hits", 1024}}));
    EXPECT_EQ(loaded->bytes.bytes, balance + 1024);
}

}  // namespace
}  // namespace pennantry
