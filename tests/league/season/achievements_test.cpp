/*
 * Checks how counters turn into unlocked titles and rewards. Recording methods raise counters;
 * CheckAchievementUnlocked then holds them against the title rules, adds new titles to
 * achievementsUnlocked and pays into Bytes unless it is passed true for a load. Event methods such
 * as WonPlayoffGame unlock and pay at once, without that check. ResetAchievementsCompleted empties
 * the list of titles but keeps them unlocked, which is what stops a second payment.
 */
#include "league/season/achievements.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "league/economy/bytes.h"

namespace pennantry {
namespace {

class AchievementsTest : public ::testing::Test {
protected:
    AchievementsTest()
    {
        // Rewards are paid through this pointer. It stays valid because bytes is declared before a
        // and so outlives it.
        a.bytes = &bytes;
        a.Init();
    }
    using Unlocked = std::vector<std::pair<std::string, int>>;

    Bytes bytes;
    Achievements a;
};

TEST_F(AchievementsTest, TheFortyNineTitlesStandInTheirFixedOrderAllLocked)
{
    ASSERT_EQ(a.achievements.size(), 49u);
    EXPECT_EQ(a.achievements.front().first, "10 hits in a game");
    EXPECT_EQ(a.achievements[8].first, "20 homeruns in a season");
    EXPECT_EQ(a.achievements[17].first, "50 strikeouts in a season");
    EXPECT_EQ(a.achievements[43].first, "Win regular season game");
    EXPECT_EQ(a.achievements.back().first, "Trade completed");
    for (const auto& [title, unlocked] : a.achievements) {
        EXPECT_FALSE(unlocked) << title;
    }
}

TEST_F(AchievementsTest, TenHitsUnlockAndPayOnce)
{
    for (int i = 0; i < 10; ++i) {
        a.HitRecorded(1);
    }
    a.CheckAchievementUnlocked(false);
    EXPECT_EQ(a.achievementsUnlocked, (Unlocked{{"10 hits in a game", 128}}));
    EXPECT_EQ(bytes.bytes, 128);
    // The reward raises the balance but is not counted as earned.
    EXPECT_EQ(bytes.bytesEarned, 0);
    a.ResetAchievementsCompleted();
    // The ten hits still stand in the counter, so only the unlocked title keeps this check from
    // paying another 128.
    a.CheckAchievementUnlocked(false);
    EXPECT_TRUE(a.achievementsUnlocked.empty());
    EXPECT_EQ(bytes.bytes, 128);
}

TEST_F(AchievementsTest, ALoadCheckListsWithoutPaying)
{
    a.careerHomers = 500;
    // Passing true unlocks and lists the title but leaves its 2048 unpaid.
    a.CheckAchievementUnlocked(true);
    EXPECT_EQ(a.achievementsUnlocked, (Unlocked{{"500 career homeruns", 2048}}));
    EXPECT_EQ(bytes.bytes, 0);
    EXPECT_TRUE(a.IsUnlocked("500 career homeruns"));
}

TEST_F(AchievementsTest, SeasonStrikeoutTitlesUnlockTogetherInOrder)
{
    for (int i = 0; i < 50; ++i) {
        a.StrikeoutRecorded();
    }
    a.CheckAchievementUnlocked(false);
    EXPECT_EQ(a.achievementsUnlocked, (Unlocked{{"50 strikeouts in a season", 128}}));

    // A new object jumps straight to 75, so a single check passes both thresholds and must list
    // the lower title first.
    Achievements fresh;
    fresh.bytes = &bytes;
    fresh.Init();
    fresh.strikeoutsSeason = 75;
    fresh.CheckAchievementUnlocked(false);
    EXPECT_EQ(fresh.achievementsUnlocked,
              (Unlocked{{"50 strikeouts in a season", 128}, {"75 strikeouts in a season", 256}}));
}

TEST_F(AchievementsTest, HitsOfEachKindRaiseTheirCounters)
{
    // The argument is the number of bases: 2 raises the doubles, 3 the triples and 4 the homers,
    // each on top of the three general hit counters. That is why those three all reach 3.
    a.HitRecorded(2);
    a.HitRecorded(3);
    a.HitRecorded(4);
    EXPECT_EQ(a.hitsPG_10, 3);
    EXPECT_EQ(a.hitsSeason, 3);
    EXPECT_EQ(a.careerHits, 3);
    EXPECT_EQ(a.doublesPG_5, 1);
    EXPECT_EQ(a.triplesPG_3, 1);
    EXPECT_EQ(a.homersPG4, 1);
    EXPECT_EQ(a.homersSeason, 1);
    EXPECT_EQ(a.careerHomers, 1);
    a.StolenBase();
    a.WalkRecorded();
    a.RunScored();
    a.GrandSlam();
    a.FoulPoleHomer();
    EXPECT_EQ(a.careerStolenBases, 1);
    EXPECT_EQ(a.stolenBasesPG_5, 1);
    EXPECT_EQ(a.walksPG_7, 1);
    EXPECT_EQ(a.runsPG_10, 1);
    EXPECT_EQ(a.grandslam, 1);
    EXPECT_EQ(a.foulPoleHomer, 1);
}

TEST_F(AchievementsTest, EventTitlesPayOnceAndPerfectSeasonPaysWhatItLists)
{
    a.WonPlayoffGame();
    a.WonPlayoffGame();
    EXPECT_EQ(bytes.bytes, 1024);
    a.PerfectSeason();
    EXPECT_EQ(a.achievementsUnlocked, (Unlocked{{"Win playoff game", 1024}, {"Perfect season", 8192}}));
    EXPECT_EQ(bytes.bytes, 1024 + 8192);
    a.WonChampionship();
    a.WonDivison();
    a.TradeCompleted();
    EXPECT_EQ(bytes.bytes, 1024 + 8192 + 8192 + 1024 + 512);
}

TEST_F(AchievementsTest, TitlesWithoutARuleNeverUnlock)
{
    // 1000 lies above the number in each homerun title below, so one that stays locked has no rule
    // rather than too low a count.
    a.homersSeason = 1000;
    a.CheckAchievementUnlocked(false);
    EXPECT_TRUE(a.IsUnlocked("20 homeruns in a season"));
    EXPECT_FALSE(a.IsUnlocked("30 homeruns in a season"));
    EXPECT_FALSE(a.IsUnlocked("100 homeruns in a season"));
    EXPECT_FALSE(a.IsUnlocked("Win regular season game"));
}

TEST_F(AchievementsTest, AfterALoadReachedTitlesAreUnlockedWithoutBeingListedOrPaid)
{
    a.careerHits = 2500;
    a.grandslam = 1;
    a.WonPlayoffGame();
    const int balance = bytes.bytes;
    a.ResetAchievementsCompleted();

    // The save keeps the counters only: a load rebuilds the titles from them.
    Achievements loaded;
    loaded.bytes = &bytes;
    // Init zeroes the counters, so it must come before they are copied in.
    // RebuildDictionaryPostLoad must come after, because it works out the titles from them.
    loaded.Init();
    loaded.careerHits = a.careerHits;
    loaded.grandslam = a.grandslam;
    loaded.playoffWin = a.playoffWin;
    loaded.RebuildDictionaryPostLoad();
    EXPECT_TRUE(loaded.IsUnlocked("1000 career hits"));
    EXPECT_TRUE(loaded.IsUnlocked("2000 career hits"));
    EXPECT_FALSE(loaded.IsUnlocked("3000 career hits"));
    EXPECT_TRUE(loaded.IsUnlocked("Hit a grand slam"));
    EXPECT_TRUE(loaded.IsUnlocked("Win playoff game"));
    EXPECT_TRUE(loaded.achievementsUnlocked.empty());

    loaded.CheckAchievementUnlocked(false);
    loaded.WonPlayoffGame();
    EXPECT_TRUE(loaded.achievementsUnlocked.empty());
    EXPECT_EQ(bytes.bytes, balance);
}

TEST_F(AchievementsTest, ATitleStillWaitingToBeShownIsListedOnce)
{
    a.hitsPG_10 = 10;
    a.CheckAchievementUnlocked(false);
    a.BuildDictionary();  // every title locked again, the list not yet shown
    // The counter still stands at 10, so the title is reached again and must not join the list
    // twice.
    a.CheckAchievementUnlocked(false);
    EXPECT_EQ(a.achievementsUnlocked, (Unlocked{{"10 hits in a game", 128}}));
}

TEST_F(AchievementsTest, ResetsClearOnlyTheirOwnCounters)
{
    a.hitsPG_10 = 3;
    a.homersSeason = 4;
    a.strikeoutsSeason = 5;
    a.hitsSeason = 6;
    a.careerHits = 7;
    // A season reset leaves the game's 3 hits and the career's 7 alone. Of the three calls in this
    // test, only Init clears the career count.
    a.ResetSeasonAchievements();
    EXPECT_EQ(a.homersSeason, 0);
    EXPECT_EQ(a.strikeoutsSeason, 0);
    EXPECT_EQ(a.hitsSeason, 0);
    EXPECT_EQ(a.hitsPG_10, 3);
    EXPECT_EQ(a.careerHits, 7);
    a.ResetPerGameAchievement();
    EXPECT_EQ(a.hitsPG_10, 0);
    EXPECT_EQ(a.careerHits, 7);
    a.Init();
    EXPECT_EQ(a.careerHits, 0);
}

TEST(AchievementsPaying, ARewardWithNoBytesRecordIsRefused)
{
    Achievements a;
    a.Init();
    a.hitsPG_10 = 10;
    a.CheckAchievementUnlocked(true);  // nothing to pay
    // The throw must come before any change: the title stays locked, the counter stays 0, and the
    // one listed entry is the ten-hit title from the check above.
    EXPECT_THROW(a.WonPlayoffGame(), std::logic_error);
    EXPECT_FALSE(a.IsUnlocked("Win playoff game"));
    EXPECT_EQ(a.playoffWin, 0);
    EXPECT_EQ(a.achievementsUnlocked.size(), 1u);
}

}  // namespace
}  // namespace pennantry
