/*
 * Checks the career table that ReadCareerTable builds from a player's season lines, and the award
 * counts from CountAwards. Line and PlayerWith build the input, and the tests compare the printed
 * cells, so rounding and the texts for zero and infinity are pinned as well. The same column index
 * means different things for pitchers and hitters: column 0 is "IP" for the one and "AB" for the
 * other.
 */
#include "league/views/career_stats_view.h"

#include <gtest/gtest.h>

#include "league/player/player.h"
#include "support/sim_fixture.h"

namespace pennantry {
namespace {

// The year passed as the current one. PlayerWith's age of 30 belongs to it, so a 2049 season shows
// age 29.
constexpr int kYear = 2050;

PlayerPtr PlayerWith(std::string_view pos, std::vector<PlayerStats> lines)
{
    PlayerPtr p = test::MakePlayer(pos);
    p->age = 30;
    p->myStats = std::move(lines);
    return p;
}

PlayerStats Line(int year, int games)
{
    PlayerStats s(year);
    s.Games = games;
    return s;
}

TEST(CareerStatsViewTest, HittersRatesAreOverAtBatsAlone)
{
    PlayerStats s = Line(kYear, 4);
    s.AB = 10;
    s.H = 3;
    s.BB = 2;
    s.doubles = 1;
    s.HR = 1;
    const CareerTable t = ReadCareerTable(*PlayerWith("LF", {s}), kYear);
    ASSERT_EQ(t.rows.size(), 1u);
    const auto& c = t.rows[0].columns;
    EXPECT_EQ(t.header.columns[0], "AB");
    // Hits less the extra-base hits: 3 - 1 double - 1 home run = 1.
    EXPECT_EQ(c[3], "1") << "singles";
    EXPECT_EQ(c[10], "0.300");
    // (3 hits + 2 walks) / 10 = 0.500; dividing by 12 would give 0.417.
    EXPECT_EQ(c[11], "0.500") << "walks over at-bats, not at-bats plus walks";
    EXPECT_EQ(c[12], "0.700") << "1 + 2 + 4 bases over 10";
    // The sum of the two cells before it: 0.500 + 0.700.
    EXPECT_EQ(c[13], "1.200");
}

TEST(CareerStatsViewTest, AHitterWithoutAtBatsReadsPointZeroes)
{
    // The line has games, so the row is shown, but there is nothing to divide by. The zero text
    // has no leading 0, unlike "0.300" above.
    const CareerTable t = ReadCareerTable(*PlayerWith("SS", {Line(kYear, 2)}), kYear);
    for (int c = 10; c < 14; ++c) {
        EXPECT_EQ(t.rows[0].columns[static_cast<size_t>(c)], ".000");
    }
}

TEST(CareerStatsViewTest, PitchersInningsAndRatesOverTheCardsInnings)
{
    struct Case {
        int outs;
        int er;
        int h;
        int bb;
        int k;
        const char* ip;
        const char* era;
        const char* whip;
        const char* k9;
        const char* bb9;
    };
    // The rates divide by the innings as the card prints them, not by outs / 3. 17 outs print as
    // 5.2 and count as 5 innings, so 2 earned runs give 2 * 9 / 5 = 3.60. Below one inning the
    // divisor is 0.6 or 0.3: one run over two outs is 9 / 0.6 = 15.00. With no outs, a zero count
    // reads as zero and a count above zero as INF.
    const Case cases[] = {
        {17, 2, 4, 1, 6, "5.2", "3.60", "1.00", "10.8", "1.8"},  // over 5 innings
        {2, 1, 1, 0, 1, "0.2", "15.00", "1.67", "15.0", "0.0"},  // over 0.6
        {1, 1, 0, 1, 0, "0.1", "30.00", "3.33", "0.0", "30.0"},  // over 0.3
        {0, 1, 1, 0, 0, "0.0", "INF", "INF", "0.0", "0.0"},
        {0, 0, 0, 0, 2, "0.0", "0.00", "0.00", "INF", "0.0"},
    };
    for (const Case& c : cases) {
        PlayerStats s = Line(kYear, 1);
        s.outsRecorded = c.outs;
        s.ER = c.er;
        s.H = c.h;
        s.BB = c.bb;
        s.K = c.k;
        const CareerTable t = ReadCareerTable(*PlayerWith("SP", {s}), kYear);
        // at() throws when there is no row, so a missing season fails the case instead of reading
        // past the end.
        const auto& col = t.rows.at(0).columns;
        EXPECT_EQ(col[0], c.ip) << c.outs;
        EXPECT_EQ(col[10], c.era) << c.outs;
        EXPECT_EQ(col[11], c.whip) << c.outs;
        EXPECT_EQ(col[12], c.k9) << c.outs;
        EXPECT_EQ(col[13], c.bb9) << c.outs;
        EXPECT_EQ(t.header.columns[0], "IP");
        EXPECT_EQ(t.header.columns[7], "R");
    }
}

TEST(CareerStatsViewTest, ANewPlayerShowsTheHeadersAndNothingElse)
{
    // A single line without games makes the table blank but still sets hasLines; a player with no
    // lines at all leaves hasLines false.
    const CareerTable blank = ReadCareerTable(*PlayerWith("C", {Line(kYear, 0)}), kYear);
    EXPECT_TRUE(blank.hasLines);
    EXPECT_TRUE(blank.blank);
    EXPECT_EQ(blank.header.year, "Year");
    EXPECT_TRUE(blank.rows.empty());
    EXPECT_EQ(blank.totals.games, "");

    const CareerTable none = ReadCareerTable(*PlayerWith("C", {}), kYear);
    EXPECT_FALSE(none.hasLines);
}

TEST(CareerStatsViewTest, EverySeasonHasItsRowAndItsAgeAndTheTotalsSumThem)
{
    PlayerStats first = Line(kYear - 1, 0);
    PlayerStats second = Line(kYear, 3);
    second.outsRecorded = 10;
    second.ER = 3;
    first.outsRecorded = 0;
    const CareerTable t = ReadCareerTable(*PlayerWith("RP", {first, second}), kYear);
    ASSERT_EQ(t.rows.size(), 2u) << "a first line without games still shows beside a second";
    EXPECT_EQ(t.rows[0].year, "2049");
    EXPECT_EQ(t.rows[0].age, "29");
    EXPECT_EQ(t.rows[1].age, "30");
    EXPECT_EQ(t.totals.year, "");
    EXPECT_EQ(t.totals.games, "3");
    // 10 outs are three innings and one out.
    EXPECT_EQ(t.totals.columns[0], "3.1");
    EXPECT_EQ(t.totals.columns[10], "9.00") << "3 runs over 3 whole innings";
}

TEST(CareerStatsViewTest, AwardsCountByKind)
{
    PlayerPtr p = PlayerWith("CF", {});
    // The same award given twice must count twice, not once per kind.
    p->AddAward(Award(AwardType::MVP));
    p->AddAward(Award(AwardType::MVP));
    const AwardCounts a = CountAwards(*p);
    EXPECT_EQ(a.rookie, 0);
    EXPECT_EQ(a.hitter, 0);
    EXPECT_EQ(a.pitcher, 0);
    EXPECT_EQ(a.mostValuable, 2);
}

}  // namespace
}  // namespace pennantry
