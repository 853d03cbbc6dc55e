/*
 * Tests how a player is made and how he changes later. InitPlayer turns a grade into a budget of
 * points, spends it on the four ratings of the position's group and then spends what the potential
 * budget leaves over, while RecalculateFV goes the other way from the sum of the ratings to the
 * grade. GroupRatings and GroupPotentials point at the four fields the position uses, so one check
 * serves hitters and pitchers. Where the exact spending matters, a test seeds the streams and
 * forces the named rolls before InitPlayer.
 */
#include "league/player/player.h"

#include <gtest/gtest.h>

#include <numeric>
#include <tuple>

#include "engine/core/random.h"
#include "league/generation/new_league.h"
#include "support/roster_fixture.h"

namespace pennantry {
namespace {

int GroupSum(Player& p)
{
    int sum = 0;
    for (int* r : p.GroupRatings()) {
        sum += *r;
    }
    return sum;
}

// From grade 30 up each budget is the lowest sum that RecalculateFV still gives that grade. A
// fresh player of grade 50 has 21 points and would drop to 40 on losing one. Grade 20 starts at
// 10, although its band reaches up to 12. The default stands for grade 80.
int RatingBudget(int fv)
{
    switch (fv) {
    case 20: return 10;
    case 30: return 13;
    case 40: return 16;
    case 50: return 21;
    case 60: return 26;
    case 70: return 31;
    default: return 36;
    }
}

// The parameter is a position and a grade. Four positions and seven grades make 28 instances of 40
// players each.
class RollTest : public ::testing::TestWithParam<std::tuple<std::string, int>> {};

TEST_P(RollTest, RatingsSumToTheGradeBudgetWithinBoundsAndRecalculateToTheGrade)
{
    const auto& [position, fv] = GetParam();
    // The seed comes from the grade and the length of the position's name, which makes a failure
    // repeatable. SP, RP and CF start from the same seed at a given grade.
    engine::ScopedStreams streams(static_cast<uint64_t>(fv) * 31 + position.size());
    for (int round = 0; round < 40; ++round) {
        Player p;
        p.InitPlayer(fv, fv, "USA", "A", "B", Gender::female, 1, 1, position, kNewFranchiseYear);
        ASSERT_EQ(GroupSum(p), RatingBudget(fv));
        auto ratings = p.GroupRatings();
        auto potentials = p.GroupPotentials();
        for (size_t k = 0; k < 4; ++k) {
            EXPECT_GE(*ratings[k], 1);
            EXPECT_LE(*potentials[k], Player::max_attribute_points);
            // A potential starts at its rating and can only be raised from there, so it cannot lie
            // below it.
            EXPECT_GE(*potentials[k], *ratings[k]);
        }
        if (position == "SP") {
            EXPECT_GE(p.stamina, 4);
        }
        // A pitcher's hitting fields are not rolled but hold fixed values, among them 0 for hit
        // and 2 for speed. They stay out of the sum that makes his grade.
        if (p.IsPitcher()) {
            EXPECT_EQ(p.hit, 0);
            EXPECT_EQ(p.power_potential, 0);
            EXPECT_EQ(p.speed, 2);
            EXPECT_EQ(p.defense_potential, 4);
        } else {
            EXPECT_EQ(p.velo + p.control + p.movement + p.stamina, 0);
        }
        // The rolled grade is kept aside because RecalculateFV overwrites it. The two agree
        // because the budget lies inside the grade's own band.
        const int rolledFv = p.fv;
        p.RecalculateFV();
        EXPECT_EQ(p.fv, rolledFv);
    }
}

INSTANTIATE_TEST_SUITE_P(PositionsAndGrades, RollTest,
                         ::testing::Combine(::testing::Values("SP", "RP", "C", "CF"),
                                            ::testing::Values(20, 30, 40, 50, 60, 70, 80)));

TEST(Player, RollSpendsRatingPointsThenTheRestOfThePotentialBudget)
{
    engine::ScopedStreams streams(3);
    // Grade 50 hitter: 17 rating points above the four 1s. Hit fills up to 10
    // after nine picks, the tenth pick of hit is drawn again without spending.
    std::vector<double> ratingPicks(9, 0.0);
    // The value that is drawn again: eighteen picks are forced for seventeen points. Nine points
    // take hit from 1 to 10, and the eight picks of index 1 that follow take power from 1 to 9.
    ratingPicks.push_back(0);
    ratingPicks.insert(ratingPicks.end(), 8, 1.0);
    engine::RulesRandom().Force("player.rating_pick", ratingPicks);
    // Potential budget 25: 21 of the 25 go with the ratings, 4 remain; a pick of
    // the full hit potential is spent without effect.
    engine::RulesRandom().Force("player.potential_budget", {25});
    // Unlike the ratings, a full potential uses up its pick. The 0 is lost on hit, the two 2s take
    // speed from 1 to 3, and the 3 takes defense from 1 to 2. The potentials end at 24, one short
    // of the budget of 25.
    engine::RulesRandom().Force("player.potential_pick", {0, 2, 2, 3});
    Player p;
    p.InitPlayer(50, 50, "USA", "A", "B", Gender::male, 1, 1, "SS", kNewFranchiseYear);
    EXPECT_EQ(p.hit, 10);
    EXPECT_EQ(p.power, 9);
    EXPECT_EQ(p.speed, 1);
    EXPECT_EQ(p.defense, 1);
    EXPECT_EQ(p.hit_potential, 10);
    EXPECT_EQ(p.power_potential, 9);
    EXPECT_EQ(p.speed_potential, 3);
    EXPECT_EQ(p.defense_potential, 2);
}

// Grade 20 has 10 points. A starter begins with 1, 1, 1 and stamina 4, which is 7 already, so
// three picks remain, and all three go to velo: 1 + 3 = 4. Index 0 is velo here, while the rows of
// the player editor begin with stamina.
TEST(Player, StarterStartsWithStaminaFourAndThreeFewerPoints)
{
    engine::ScopedStreams streams(4);
    engine::RulesRandom().Force("player.rating_pick", {0, 0, 0});
    // Equal to the sum of the ratings, so no point is left for the potentials and no potential
    // pick has to be forced.
    engine::RulesRandom().Force("player.potential_budget", {10});
    Player p;
    p.InitPlayer(20, 20, "USA", "A", "B", Gender::male, 1, 1, "SP", kNewFranchiseYear);
    EXPECT_EQ(p.velo, 4);
    EXPECT_EQ(p.control, 1);
    EXPECT_EQ(p.movement, 1);
    EXPECT_EQ(p.stamina, 4);
    EXPECT_EQ(p.stamina_potential, 4);
    EXPECT_EQ(p.velo_potential, 4);
}

// Grade 60 spends 26 points on ratings, more than the potential budget of grade 50 offers. With
// nothing left over, the potentials stay where the ratings put them.
TEST(Player, PotentialGradeBelowRatingGradeLeavesPotentialsEqualToRatings)
{
    engine::ScopedStreams streams(11);
    for (int round = 0; round < 20; ++round) {
        Player p;
        p.InitPlayer(60, 50, "USA", "A", "B", Gender::male, 1, 1, "RP", kNewFranchiseYear);
        auto ratings = p.GroupRatings();
        auto potentials = p.GroupPotentials();
        for (size_t k = 0; k < 4; ++k) {
            EXPECT_EQ(*potentials[k], *ratings[k]);
        }
    }
}

// 55 lies between two grades and has no budget. The ratings keep their starting values, stamina 4
// included, and are not rounded to a neighbouring grade.
TEST(Player, UnknownGradeSpendsNoPointsAndLeavesStartingValues)
{
    Player p;
    p.InitPlayer(55, 0, "USA", "A", "B", Gender::male, 1, 1, "SP", kNewFranchiseYear);
    EXPECT_EQ(p.velo, 1);
    EXPECT_EQ(p.control, 1);
    EXPECT_EQ(p.movement, 1);
    EXPECT_EQ(p.stamina, 4);
}

TEST(Player, InitPlayerSetsAgeExperienceAndEmptyPortrait)
{
    engine::ScopedStreams streams(5);
    engine::RulesRandom().Force("player.age", {33});
    engine::RulesRandom().Force("player.handedness", {0});
    Player p;
    p.InitPlayer(40, 40, "Japan", "Ken", "Oda", Gender::male, 3, 7, "2B", 2051);

    EXPECT_EQ(p.age, 33);
    // Experience is counted from age 21, so 33 gives 12.
    EXPECT_EQ(p.years, 12);
    EXPECT_EQ(p.handedness, Handedness::left);
    EXPECT_EQ(p.posCat, positionCategory::MIF);
    EXPECT_EQ(p.level, 1);
    EXPECT_EQ(p.level_up_xp, 40);
    EXPECT_EQ(p.current_xp, 0);
    // InitPlayer rolls no portrait. The indices stay at -1, the empty layer, until an image is
    // set.
    EXPECT_EQ(p.hairImgIndex, -1);
    EXPECT_EQ(p.chainImgIndex, -1);
    ASSERT_EQ(p.myStats.size(), 1u);
    EXPECT_EQ(p.myStats[0].Year, 2051);
    EXPECT_TRUE(p.myAwards.empty());
}

TEST(Player, AgeIsDrawnFrom21To35)
{
    engine::ScopedStreams streams(9);
    // Both start outside the possible ages, so the first player replaces them. The test needs both
    // ends of the range to turn up, and the fixed seed makes the 400 draws repeatable.
    int low = 100;
    int high = 0;
    for (int i = 0; i < 400; ++i) {
        Player p;
        p.InitPlayer(20, 20, "USA", "A", "B", Gender::male, 1, 1, "C", kNewFranchiseYear);
        low = std::min(low, p.age);
        high = std::max(high, p.age);
    }
    EXPECT_EQ(low, 21);
    EXPECT_EQ(high, 35);
}

TEST(Player, PositionCategories)
{
    const std::vector<std::pair<std::string, positionCategory>> cases = {
        {"C", positionCategory::C},    {"1B", positionCategory::CIF}, {"3B", positionCategory::CIF},
        {"DH", positionCategory::CIF}, {"SS", positionCategory::MIF}, {"2B", positionCategory::MIF},
        {"LF", positionCategory::OF},  {"CF", positionCategory::OF},  {"RF", positionCategory::OF},
        {"SP", positionCategory::SP},  {"RP", positionCategory::RP},
    };
    for (const auto& [pos, cat] : cases) {
        Player p;
        p.position = pos;
        p.SetPosCat();
        EXPECT_EQ(p.posCat, cat) << pos;
    }
    Player unknown;
    // Set to something other than the default so that an unknown position can be seen to leave the
    // category alone.
    unknown.posCat = positionCategory::OF;
    unknown.position = "CL";
    unknown.SetPosCat();
    EXPECT_EQ(unknown.posCat, positionCategory::OF);
    unknown.InitPlayer(20, 20, "USA", "A", "B", Gender::male, 1, 1, "CL", kNewFranchiseYear);
    // InitPlayer does not keep the old category for an unknown position: it was OF before the call
    // and is MIF after it.
    EXPECT_EQ(unknown.posCat, positionCategory::MIF);
}

TEST(Player, RecalculateFvAtBandEdges)
{
    const std::vector<std::pair<int, int>> cases = {{12, 20}, {13, 30}, {15, 30}, {16, 40}, {20, 40}, {21, 50},
                                                    {25, 50}, {26, 60}, {30, 60}, {31, 70}, {35, 70}, {36, 80}};
    for (const auto& [sum, fv] : cases) {
        Player hitter;
        hitter.position = "LF";
        // The other three ratings are 1 each, so this one makes up the wanted sum. For 36 it is
        // 33, far over the limit of 10, which does no harm because RecalculateFV looks at the sum
        // alone.
        hitter.hit = sum - 3;
        hitter.power = hitter.speed = hitter.defense = 1;
        hitter.RecalculateFV();
        EXPECT_EQ(hitter.fv, fv) << "hitter sum " << sum;

        Player pitcher;
        pitcher.position = "RP";
        pitcher.stamina = sum - 3;
        pitcher.velo = pitcher.control = pitcher.movement = 1;
        pitcher.hit = 10;  // not a pitcher's rating
        pitcher.RecalculateFV();
        EXPECT_EQ(pitcher.fv, fv) << "pitcher sum " << sum;
    }
}

// Pairs of ratings can share a grade: 1 and 2 both read 20, 6 and 7 read 60, 8 and 9 read 70.
// Values outside 1 to 10 read 0.
TEST(Player, GradeTextOfOneRating)
{
    const std::vector<std::pair<int, const char*>> cases = {{0, "0"},   {1, "20"},  {2, "20"}, {3, "30"},
                                                            {4, "40"},  {5, "50"},  {6, "60"}, {7, "60"},
                                                            {8, "70"},  {9, "70"},  {10, "80"}, {11, "0"}};
    for (const auto& [attr, text] : cases) {
        EXPECT_EQ(Player::getFvFromAttribute(attr), text) << attr;
    }
}

TEST(Player, ResigningLimitIsAgePlusContractBelow36AndOncePerRecord)
{
    Player p;
    // The contract must end before age 36: 33 + 2 = 35 passes and 33 + 3 = 36 does not.
    p.age = 33;
    p.contract_years = 2;
    EXPECT_TRUE(p.CanResign());
    p.contract_years = 3;
    EXPECT_FALSE(p.CanResign());

    p.contract_years = 1;
    p.fv = 60;
    p.salary = 10;
    ASSERT_TRUE(p.CanResign());
    p.Resigned();
    EXPECT_EQ(p.contract_years, 2);
    EXPECT_EQ(p.salary, 12);
    // After the extra year the sum is 33 + 2 = 35, which the age rule would still allow. The
    // refusal comes from the flag set by Resigned.
    EXPECT_FALSE(p.CanResign());
    p.InitForLoad();  // a load rebuilds the record with the flag clear
    p.hasRecentlyResigned = false;
    EXPECT_TRUE(p.CanResign());
}

// The raise depends on the grade and is added to the old salary: 5 stays 5 at grade 30, becomes 7
// at grade 70 and 8 at grade 80.
TEST(Player, ResigningRaiseByGrade)
{
    const std::vector<std::pair<int, int>> cases = {{20, 0}, {30, 0}, {40, 1}, {50, 1}, {60, 2}, {70, 2}, {80, 3}};
    for (const auto& [fv, raise] : cases) {
        Player p;
        p.fv = fv;
        p.salary = 5;
        p.Resigned();
        EXPECT_EQ(p.salary, 5 + raise) << fv;
    }
}

TEST(Player, LevelUpThresholdsGrowByThirtyPercentTruncated)
{
    Player p;
    // 45 points against a threshold of 40: the 5 left over are kept for the next step, and the
    // threshold grows to 40 * 1.3 = 52. The level field itself stays at 1.
    p.current_xp = 45;
    p.LevelUp();
    EXPECT_EQ(p.current_xp, 5);
    EXPECT_EQ(p.level_up_xp, 52);
    EXPECT_EQ(p.level, 1);

    Player q;
    // Each threshold is worked out from the truncated one before it: 52 * 1.3 = 67.6 becomes 67,
    // and 67 * 1.3 = 87.1 becomes 87. Keeping the fractions would give 424 at the end instead of
    // 413, so the truncation has to happen at every step.
    const std::vector<int> thresholds = {40, 52, 67, 87, 113, 146, 189, 245, 318, 413};
    for (int t : thresholds) {
        EXPECT_EQ(q.level_up_xp, t);
        q.current_xp = q.level_up_xp;
        q.LevelUp();
        EXPECT_EQ(q.current_xp, 0);
    }
}

// Certain full names override the rolled values after the grade is set. All four ratings and
// potentials of the position's group become 10 or 1, while fv stays 50, although the ratings then
// add up to 40 or 4 and not to the 21 of that grade. Calling RecalculateFV on such a player would
// bring the grade back in line with the sum.
TEST(Player, SpecialNamesMaxOrMinTheGroupButKeepTheGrade)
{
    struct Case {
        const char* first;
        const char* last;
        const char* position;
        int value;
    };
    const std::vector<Case> cases = {{"Rasmus", "Oxtavel", "SS", 10},
                                     {"Rasmus", "Oxtavel", "SP", 10},
                                     {"Dibble", "Frumbish", "CF", 1},
                                     {"Corwin", "Vexmoor", "RP", 1}};
    for (const Case& c : cases) {
        Player p;
        p.InitPlayer(50, 50, "USA", c.first, c.last, Gender::male, 1, 1, c.position, kNewFranchiseYear);
        for (int* r : p.GroupRatings()) {
            EXPECT_EQ(*r, c.value) << c.last << " " << c.position;
        }
        for (int* r : p.GroupPotentials()) {
            EXPECT_EQ(*r, c.value) << c.last << " " << c.position;
        }
        EXPECT_EQ(p.fv, 50);
    }
}

}  // namespace
}  // namespace pennantry
