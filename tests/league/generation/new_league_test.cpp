/*
 * Checks what GenerateNewLeague leaves behind and how SetUserTeam moves the user's flags. A user
 * team has to be chosen before a league is generated, so the fixture picks the one at index 9 in
 * its constructor, and the tests that need a league without one build their own. Repeatability is
 * judged by flattening players and coaches into one text and comparing texts between seeds.
 */
#include "league/generation/new_league.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/core/random.h"
#include "league/save/save_service.h"
#include "support/test_league.h"

namespace pennantry {
namespace {

using testing::TestLeague;

// Everything a generated league is made of, as one text.
std::string Fingerprint(const Pennantry& pny)
{
    // Order counts in this text: teams in league order, players in roster order, then the free
    // agents. The same players in another order give a different fingerprint.
    std::string out;
    auto player = [&](const Player& p) {
        out += p.fname + " " + p.lname + " " + p.country + " " + p.position + " " + std::to_string(p.fv) + "/" +
               std::to_string(p.fv_potential) + " " + std::to_string(p.age) + " " + std::to_string(p.hit) +
               std::to_string(p.power) + std::to_string(p.velo) + std::to_string(p.stamina) + " " +
               std::to_string(p.salary) + " " + std::to_string(p.headNumber) + std::to_string(p.skinTone) +
               std::to_string(p.hairImgIndex) + std::to_string(p.facialHairImgIndex) + "\n";
    };
    for (const Team* t : pny.teams) {
        out += t->ogLocCode + " " + t->hitting_coach.fname + " " + t->pitching_coach.lname + "\n";
        for (const auto& p : t->players) {
            player(*p);
        }
    }
    for (const auto& p : pny.freeAgents.players) {
        player(*p);
    }
    return out;
}

// Members are built in the order they are declared and before the constructor body runs. The save
// service is in place and the streams are seeded by the time TestLeague is built, and SetUserTeam
// comes last because it needs the teams.
class NewLeagueTest : public ::testing::Test {
protected:
    NewLeagueTest() { SetUserTeam(league.pny, *league.pny.teams[9]); }

    // Declared ahead of the scope object that refers to it, so it is destroyed after that scope
    // has ended.
    CountingSaveService saves;
    SaveService::Scoped scoped{saves};
    engine::ScopedStreams streams{1};
    TestLeague league;
};

TEST_F(NewLeagueTest, ANewLeagueHasEveryRosterThePoolAndTheSchedule)
{
    // A leftover count is planted so that the 0 expected below shows a reset and not just a
    // starting value.
    league.pny.achievements.hitsSeason = 99;
    GenerateNewLeague(league.pny);
    const Pennantry& pny = league.pny;
    EXPECT_EQ(pny.userTeam, pny.teams[9]);
    for (const Team* t : pny.teams) {
        EXPECT_EQ(t->players.size(), 15u) << t->ogLocCode;
        EXPECT_EQ(t->lineup.size(), 9u) << t->ogLocCode;
        EXPECT_EQ(t->rotation.size(), 3u) << t->ogLocCode;
        // An ASSERT, because the loop below reads picks 0 to 2 and would run past the end of a
        // shorter list.
        ASSERT_EQ(t->picks.size(), 3u);
        for (size_t i = 0; i < 3; ++i) {
            // Picks are held in falling round order: index 0 is round 3 and index 2 is round 1.
            EXPECT_EQ(t->picks[i]->Round, 3 - static_cast<int>(i));
            EXPECT_EQ(t->picks[i]->originalTeamOwner, t);
            EXPECT_EQ(t->picks[i]->currentTeamOwner, t);
        }
        for (const auto& p : t->players) {
            ASSERT_EQ(p->myStats.size(), 1u);
            EXPECT_EQ(p->myStats.front().Year, kNewFranchiseYear);
        }
    }
    EXPECT_EQ(pny.freeAgents.players.size(), 45u);
    EXPECT_EQ(pny.schedule.EVQ_Schedule.size(), 20u);
    EXPECT_EQ(pny.schedule.User_Schedule.size(), 20u);
    EXPECT_EQ(pny.achievements.hitsSeason, 0);
    EXPECT_EQ(pny.achievements.achievements.size(), 49u);
    EXPECT_EQ(saves.Count("SaveSnapshotKey:schedule"), 1);
}

// The year left by the old franchise must not reach the new players' statistics, and the old free
// agents must be replaced. If they were kept, the pool would hold 90 players instead of 45.
TEST_F(NewLeagueTest, ANewLeagueAfterAnOldOneStartsInTheNewFranchiseYearWithAFreshPool)
{
    GenerateNewLeague(league.pny);
    league.pny.franchiseManager.year = 2053;
    GenerateNewLeague(league.pny);
    EXPECT_EQ(league.pny.teams.front()->players.front()->myStats.front().Year, kNewFranchiseYear);
    EXPECT_EQ(league.pny.freeAgents.players.size(), 45u);
}

// The second run starts from a league that is already full, so equal texts also show that nothing
// of the old one shapes the new. Seed 6 guards against a fingerprint that would come out the same
// for every league.
TEST_F(NewLeagueTest, TheSameSeedMakesTheSameLeague)
{
    engine::SeedStreams(5);
    GenerateNewLeague(league.pny);
    const std::string first = Fingerprint(league.pny);
    engine::SeedStreams(5);
    GenerateNewLeague(league.pny);
    EXPECT_EQ(Fingerprint(league.pny), first);
    engine::SeedStreams(6);
    GenerateNewLeague(league.pny);
    EXPECT_NE(Fingerprint(league.pny), first);
}

// Stands outside the fixture, whose constructor would choose a user team. The empty roster shows
// that the refusal comes before the first team gets its players.
TEST(NewLeagueUser, ALeagueWithoutAUserTeamIsRefused)
{
    TestLeague league;
    EXPECT_THROW(GenerateNewLeague(league.pny), std::logic_error);
    EXPECT_TRUE(league.pny.teams.front()->players.empty());
}

// The two teams lie in different leagues and divisions, so the second call has to clear the league
// and division flags of the old side as well as set those of the new one.
TEST(NewLeagueUser, ChoosingATeamMovesEveryUserFlag)
{
    TestLeague league;
    Pennantry& pny = league.pny;
    SetUserTeam(pny, *pny.teams[0]);
    SetUserTeam(pny, *pny.teams[31]);
    EXPECT_EQ(std::count_if(pny.teams.begin(), pny.teams.end(), [](const Team* t) { return t->is_user_controlled; }),
              1);
    EXPECT_EQ(pny.userTeam, pny.teams[31]);
    EXPECT_FALSE(pny.EVR.isUserLeague);
    EXPECT_TRUE(pny.WVR.isUserLeague);
    EXPECT_FALSE(pny.teams[0]->division->isUserDivison);
    EXPECT_TRUE(pny.teams[31]->division->isUserDivison);
}

}  // namespace
}  // namespace pennantry
