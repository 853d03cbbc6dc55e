/*
 * Checks the twenty-day season that BuildSchedule lays out for two leagues of four divisions with
 * four teams each. The fixture names a user team before anything is built, because one build fills
 * three lists: the days of each league and the user's own games. Some tests count opponents and
 * home games over the finished lists, and others call the static matchup makers directly. The rest
 * check that a rebuild, a reread, a refused league, a save or a load leaves the lists as expected.
 */
#include "league/season/schedule.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <stdexcept>

#include "league/generation/new_league.h"
#include "league/save/save_service.h"
#include "support/test_league.h"

namespace pennantry {
namespace {

using testing::TestLeague;

class ScheduleTest : public ::testing::Test {
protected:
    // The league member is constructed before this body runs, so its teams already exist here.
    // Team 5 plays in the EVR, which is why its games are later looked up in EVQ_Schedule.
    ScheduleTest() { SetUserTeam(pny(), *pny().teams[5]); }
    Pennantry& pny() { return league.pny; }
    Schedule& schedule() { return pny().schedule; }
    void Build() { schedule().BuildSchedule(pny().EVR, pny().WVR); }
    Team* T(const League& l, int d, int t) { return l.divisions[static_cast<size_t>(d)]->teams[static_cast<size_t>(t)]; }

    TestLeague league;
};

TEST_F(ScheduleTest, EveryTeamPlaysOnceADayAgainstItsOwnLeagueForTwentyDays)
{
    Build();
    for (const auto* days : {&schedule().EVQ_Schedule, &schedule().WVQ_Schedule}) {
        const League& league = days == &schedule().EVQ_Schedule ? pny().EVR : pny().WVR;
        ASSERT_EQ(days->size(), 20u);
        for (const auto& day : *days) {
            ASSERT_EQ(day.size(), 8u);
            std::set<const Team*> seen;
            for (const auto& game : day) {
                for (const Team* t : game) {
                    EXPECT_EQ(t->league, &league);
                    EXPECT_TRUE(seen.insert(t).second) << t->ogLocCode << " plays twice in a day";
                }
            }
            // Eight games have 16 places and no team was seen twice, so 16 names mean that nobody
            // in the league has a day off.
            EXPECT_EQ(seen.size(), 16u);
        }
    }
}

TEST_F(ScheduleTest, OpponentsAreTheDivisionTwiceAndEveryOtherDivisionFourOrSixTimes)
{
    Build();
    for (const League* league : {&pny().EVR, &pny().WVR}) {
        const auto& days = league == &pny().EVR ? schedule().EVQ_Schedule : schedule().WVQ_Schedule;
        for (int d = 0; d < 4; ++d) {
            for (int t = 0; t < 4; ++t) {
                const Team* me = T(*league, d, t);
                std::map<const Division*, int> byDivision;
                // Collects, for each division rival, the teams that hosted the games against it. A
                // set holds a host once, so size 1 means the same side was at home in both
                // meetings.
                std::map<const Team*, std::set<const Team*>> homeOfRivalGames;
                for (const auto& day : days) {
                    for (const auto& game : day) {
                        if (game[0] != me && game[1] != me) {
                            continue;
                        }
                        const Team* other = game[0] == me ? game[1] : game[0];
                        byDivision[other->division] += 1;
                        if (other->division == me->division) {
                            homeOfRivalGames[other].insert(game[Schedule::home_index]);
                        }
                    }
                }
                // Three rivals met twice make 6, and 6 + 4 + 4 against the other divisions bring
                // the total to 20 days.
                EXPECT_EQ(byDivision[me->division], 6) << me->ogLocCode;
                for (const auto& [rival, homes] : homeOfRivalGames) {
                    EXPECT_EQ(homes.size(), 1u) << me->ogLocCode << " v " << rival->ogLocCode << " swaps home";
                }
                EXPECT_EQ(homeOfRivalGames.size(), 3u);
                // The days-4-7 block opponent: division 1 v 3, 2 v 0, so 6 games; the others 4.
                constexpr int kBlockPartner[4] = {2, 3, 0, 1};
                for (int other = 0; other < 4; ++other) {
                    if (other == d) {
                        continue;
                    }
                    const int expected = other == kBlockPartner[d] ? 6 : 4;
                    EXPECT_EQ(byDivision[league->divisions[static_cast<size_t>(other)]], expected)
                        << me->ogLocCode << " v division " << other;
                }
            }
        }
    }
}

TEST_F(ScheduleTest, HomeGamesRunFromEightToTwelve)
{
    Build();
    for (const League* league : {&pny().EVR, &pny().WVR}) {
        const auto& days = league == &pny().EVR ? schedule().EVQ_Schedule : schedule().WVQ_Schedule;
        std::map<const Team*, int> home;
        for (const auto& day : days) {
            for (const auto& game : day) {
                home[game[Schedule::home_index]] += 1;
            }
        }
        for (int d = 0; d < 4; ++d) {
            for (int t = 0; t < 4; ++t) {
                // An even split of 20 games is the default. Four teams with 8, four with 12 and
                // eight with 10 give 32 + 48 + 80 = 160 home games, which matches 20 days of 8
                // games.
                int expected = 10;
                if ((d == 0 || d == 3) && (t == 0 || t == 3)) {
                    expected = 8;
                } else if ((d == 1 || d == 2) && (t == 1 || t == 2)) {
                    expected = 12;
                }
                EXPECT_EQ(home[T(*league, d, t)], expected) << "division " << d << " team " << t;
            }
        }
    }
}

TEST_F(ScheduleTest, DayOneIsEachDivisionsZeroOneAndTwoThreeInOrder)
{
    Build();
    const auto& day = schedule().EVQ_Schedule.front();
    for (int d = 0; d < 4; ++d) {
        // Each division takes two neighbouring slots, so division 3 fills games 6 and 7. The
        // comparison covers the order within the pair too.
        EXPECT_EQ(day[static_cast<size_t>(2 * d)], (Schedule::Game{T(pny().EVR, d, 0), T(pny().EVR, d, 1)}));
        EXPECT_EQ(day[static_cast<size_t>(2 * d + 1)], (Schedule::Game{T(pny().EVR, d, 2), T(pny().EVR, d, 3)}));
    }
}

TEST_F(ScheduleTest, InterdivisionalGamedaysMeetEveryTeamOfTheOtherDivisionOnce)
{
    const Division& a = *pny().EVR.divisions[0];
    const Division& b = *pny().EVR.divisions[1];
    std::map<std::pair<const Team*, const Team*>, int> meetings;
    for (int g = 1; g <= 4; ++g) {
        const auto day = Schedule::CreateInterdivisionalMatchups(g, a, b, b, a);
        ASSERT_EQ(day.size(), 8u);
        for (size_t i = 0; i < 4; ++i) {
            // Division a stands at index 0 on gamedays 1 and 2 and at index 1 on gamedays 3 and 4.
            // Its teams keep their own order through games 0 to 3.
            const Team* teamOfA = g <= 2 ? day[i][0] : day[i][1];
            EXPECT_EQ(teamOfA, a.teams[i]) << "gameday " << g << " game " << i;
            meetings[{day[i][0], day[i][1]}] += 1;
        }
    }
    // Four gamedays with four checked games each give 16 ordered pairs. A pair repeated in the
    // same order would share a key and lower the count.
    EXPECT_EQ(meetings.size(), 16u);
    // A gameday number out of range yields an empty day, not an exception.
    EXPECT_TRUE(Schedule::CreateInterdivisionalMatchups(5, a, b, a, b).empty());
    EXPECT_TRUE(Schedule::CreateDivisionalMatchups(pny().EVR, 0).empty());
    EXPECT_TRUE(Schedule::CreateDivisionalMatchups(pny().EVR, 4).empty());
}

TEST_F(ScheduleTest, TheUsersScheduleIsHisGameOfEachDay)
{
    Build();
    const Team* user = pny().teams[5];
    ASSERT_EQ(schedule().User_Schedule.size(), 20u);
    for (size_t d = 0; d < 20; ++d) {
        const auto& game = schedule().User_Schedule[d];
        EXPECT_TRUE(game[0] == user || game[1] == user);
        const auto& day = schedule().EVQ_Schedule[d];
        EXPECT_NE(std::find(day.begin(), day.end(), game), day.end()) << "day " << d;
    }
}

TEST_F(ScheduleTest, ReadingTheUsersScheduleAgainNeverDoublesIt)
{
    Build();
    const auto first = schedule().User_Schedule;
    // Build has already filled the list, so a reread that appended without clearing would give 40
    // games here and 60 after the next call.
    schedule().PopulateUserSchedule(pny().EVR, pny().WVR);
    schedule().PopulateUserSchedule(pny().EVR, pny().WVR);
    EXPECT_EQ(schedule().User_Schedule, first);
    Build();
    EXPECT_EQ(schedule().User_Schedule, first);
}

TEST_F(ScheduleTest, BuildingTwiceGivesTheSameSchedule)
{
    Build();
    const auto evq = schedule().EVQ_Schedule;
    const auto wvq = schedule().WVQ_Schedule;
    Build();
    EXPECT_EQ(schedule().EVQ_Schedule, evq);
    EXPECT_EQ(schedule().WVQ_Schedule, wvq);
}

TEST_F(ScheduleTest, AUserTeamOfTheSecondLeagueIsFoundThere)
{
    Team& user = *pny().teams[20];
    ASSERT_EQ(user.league, &pny().WVR);
    SetUserTeam(pny(), user);
    Build();
    ASSERT_EQ(schedule().User_Schedule.size(), 20u);
    for (const auto& game : schedule().User_Schedule) {
        EXPECT_TRUE(game[0] == &user || game[1] == &user);
    }
}

TEST_F(ScheduleTest, ALeagueOfTheWrongShapeIsRefusedAndTheOldScheduleStays)
{
    Build();
    const auto before = schedule().EVQ_Schedule;
    pny().WVR.divisions.back()->teams.pop_back();
    EXPECT_THROW(Build(), std::invalid_argument);
    EXPECT_EQ(schedule().EVQ_Schedule, before);
}

TEST_F(ScheduleTest, TheLeagueRootWritesTheScheduleKeyAfterBuilding)
{
    CountingSaveService saves;
    SaveService::Scoped scoped(saves);
    // Runs during the save call, so it shows that the schedule was complete before it was written.
    // The check of saves.calls below proves that the hook ran.
    saves.onCall = [](Pennantry& p, const std::string&) { EXPECT_EQ(p.schedule.EVQ_Schedule.size(), 20u); };
    pny().CreatePennantrySchedule();
    EXPECT_EQ(saves.calls, (std::vector<std::string>{"SaveSnapshotKey:schedule"}));
}

TEST_F(ScheduleTest, LoadingStartsFromEmptyLists)
{
    Build();
    schedule().InitForLoad();
    EXPECT_TRUE(schedule().EVQ_Schedule.empty());
    EXPECT_TRUE(schedule().WVQ_Schedule.empty());
    EXPECT_TRUE(schedule().User_Schedule.empty());
}

}  // namespace
}  // namespace pennantry
