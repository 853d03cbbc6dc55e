/*
 * Checks the yearly ageing of players and the offseason steps that act on its results. Ageing adds
 * a year, takes a year off the contract unless the player retires, may lower ratings, and puts
 * retirees and players with ended contracts on lists of their team. Later steps work those lists
 * off: retirees vanish from their teams, and the user's pending players enter a free agent pool
 * capped at 45. The tests fill the lists by hand to run each step alone, on two bare teams, and
 * use seeded or forced draws where chance matters.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "league/franchise/franchise_manager.h"
#include "league/franchise/offseason_aging.h"
#include "league/core/pennantry.h"
#include "league/player/player_list.h"
#include "league/save/save_service.h"
#include "support/roster_fixture.h"

namespace {

using pennantry::AgingOutcome;
using pennantry::Pennantry;
using pennantry::Player;
using pennantry::PlayerPtr;
using pennantry::Team;
using pennantry::roster_fixture::PlainPlayer;

// Adds the four ratings that can decline for the player's kind. Each decline takes one point, so
// the drop in this sum is the number of declines.
int RatingSum(const Player& p)
{
    return p.IsPitcher() ? p.velo + p.control + p.movement + p.stamina : p.hit + p.power + p.speed + p.defense;
}

// Two teams without a league file: the user's and one CPU team.
struct TwoTeams {
    TwoTeams()
    {
        user = &pny.NewTeam();
        user->location_code = user->ogLocCode = "USR";
        user->is_user_controlled = true;
        cpu = &pny.NewTeam();
        cpu->location_code = cpu->ogLocCode = "CPU";
        // The user's team is marked twice, by its own flag and by the league's pointer, and the
        // two have to agree.
        pny.userTeam = user;
    }
    Pennantry pny;
    Team* user = nullptr;
    Team* cpu = nullptr;
};

TEST(Aging, AYearOlderAtTheEdgesOfRetirementContractsAndDecline)
{
    struct Case {
        // The age before the step. The new age is what counts: 35 turns 36 and retires, and 32
        // turns 33, the first age with a decline.
        int age;
        int contract;
        AgingOutcome outcome;
        int contractAfter;
        bool declines;
    };
    const Case cases[] = {
        {35, 2, AgingOutcome::retires, 2, false},       // listed to retire, contract untouched
        {34, 1, AgingOutcome::contractEnds, 0, true},   // last contract year, and over 33
        {32, 1, AgingOutcome::contractEnds, 0, true},   // runs out at 33 and declines
        {31, 1, AgingOutcome::contractEnds, 0, false},  // 32 is too young to decline
        {25, 3, AgingOutcome::stays, 2, false},
        {29, 0, AgingOutcome::stays, -1, false},        // a CPU contract already run out goes below 0
        {40, 2, AgingOutcome::stays, 1, true},          // an edited 40-year-old never retires
    };
    for (const Case& c : cases) {
        // New streams for every case, so its draws do not depend on how many the cases before it
        // used.
        engine::ScopedStreams streams(3);
        auto p = PlainPlayer("SS", 50, c.age, c.contract);
        const int before = RatingSum(*p);

        EXPECT_EQ(pennantry::AgePlayer(*p), c.outcome) << "age " << c.age;

        EXPECT_EQ(p->age, c.age + 1);
        EXPECT_EQ(p->contract_years, c.contractAfter) << "age " << c.age;
        const int lost = before - RatingSum(*p);
        if (c.declines) {
            // An ageing player loses one to three points. Ratings start at 5 here, so no loss is
            // swallowed by a rating already at 0.
            EXPECT_GE(lost, 1) << "age " << c.age;
            EXPECT_LE(lost, 3) << "age " << c.age;
        } else {
            EXPECT_EQ(lost, 0) << "age " << c.age;
        }
    }
}

TEST(Aging, TheNumberOfDeclinesAndThePickedRatingsAreNamedDraws)
{
    engine::ScopedStreams streams(3);
    engine::RulesRandom().Force("aging.declines", {3});
    // The forced values are used up in order. Picks 0, 0 and 2 mean hit, hit and speed, so from 5
    // in every rating hit falls to 3 and speed to 4.
    engine::RulesRandom().Force("aging.rating", {0, 0, 2});
    // At 34 he turns 35, old enough to decline and one year short of retiring.
    auto p = PlainPlayer("LF", 50, 34);

    pennantry::AgePlayer(*p);

    EXPECT_EQ(p->hit, 3);
    EXPECT_EQ(p->power, 5);
    EXPECT_EQ(p->speed, 4);
    EXPECT_EQ(p->defense, 5);
}

TEST(Aging, ADeclineOfARatingAlreadyAtZeroFallsOnTheNextOneAboveZero)
{
    struct Case {
        const char* position;
        // Index into the decline order, which for pitchers starts with stamina and not with velo:
        // stamina, velo, control, movement. For hitters it is hit, power, speed, defense.
        int picked;
        std::vector<int> before;  // the group in the decline order
        std::vector<int> after;
    };
    const Case cases[] = {
        {"SP", 0, {0, 5, 5, 5}, {0, 4, 5, 5}},  // stamina 0: velo instead
        {"RP", 2, {5, 5, 0, 0}, {4, 5, 0, 0}},  // control and movement 0: round to stamina
        {"CF", 2, {5, 5, 0, 5}, {5, 5, 0, 4}},  // speed 0: defense instead
        {"1B", 1, {0, 0, 0, 0}, {0, 0, 0, 0}},  // nothing left to lose
        {"C", 1, {3, 3, 3, 3}, {3, 2, 3, 3}},
    };
    for (const Case& c : cases) {
        auto p = PlainPlayer(c.position, 40);
        // Pointers into the player let the same order serve for setting the ratings and for
        // reading them back.
        const std::vector<int*> order = p->IsPitcher() ? std::vector<int*>{&p->stamina, &p->velo, &p->control, &p->movement}
                                                       : std::vector<int*>{&p->hit, &p->power, &p->speed, &p->defense};
        for (size_t i = 0; i < order.size(); ++i) {
            *order[i] = c.before[i];
        }

        // The search goes upwards from the picked index and wraps after the last. It has to end
        // after one turn round the group, as the first baseman with four zeros shows.
        pennantry::DeclineRating(*p, c.picked);

        std::vector<int> after;
        for (int* r : order) {
            after.push_back(*r);
        }
        EXPECT_EQ(after, c.after) << c.position << " picked " << c.picked;
    }
}

TEST(Offseason, AgingListsEveryTeamsRetireesAndPendingFreeAgents)
{
    engine::ScopedStreams streams(5);
    TwoTeams league;
    // His contract ends this year too, but retirement is decided first, so he is listed as a
    // retiree and not also as a free agent.
    auto retiree = PlainPlayer("C", 50, 35, 1);
    auto ending = PlainPlayer("SS", 50, 28, 1);
    auto staying = PlainPlayer("SP", 50, 24, 3);
    league.user->players = {retiree, ending, staying};
    auto cpuEnding = PlainPlayer("RP", 40, 30, 1);
    league.cpu->players = {cpuEnding};

    league.pny.franchiseManager.AgePlayers();

    EXPECT_EQ(league.user->retiringPlayers, std::vector<PlayerPtr>{retiree});
    EXPECT_EQ(league.user->freeAgents, std::vector<PlayerPtr>{ending});
    EXPECT_EQ(league.cpu->freeAgents, std::vector<PlayerPtr>{cpuEnding});
    // Ageing just fills the lists; the players stay on the roster until the later steps remove
    // them.
    EXPECT_EQ(league.user->players.size(), 3u);
}

TEST(Offseason, RetireesLeaveTheirTeamsAndEveryListOfThem)
{
    TwoTeams league;
    auto retiree = PlainPlayer("C", 50, 36);
    auto other = PlainPlayer("1B", 50);
    auto cpuRetiree = PlainPlayer("SP", 60, 36);
    league.user->players = {retiree, other};
    league.user->hitters = {retiree, other};
    league.user->lineup = {retiree, other};
    league.user->retiringPlayers = {retiree};
    league.cpu->players = {cpuRetiree};
    league.cpu->pitchers = {cpuRetiree};
    league.cpu->rotation = {cpuRetiree};
    league.cpu->retiringPlayers = {cpuRetiree};

    // A player sits in several lists at once: the roster, the hitters or pitchers, and the lineup
    // or rotation. He has to leave all of them, or a retired player could still be put in a game.
    league.pny.franchiseManager.RetirePlayers();

    EXPECT_EQ(league.user->players, std::vector<PlayerPtr>{other});
    EXPECT_EQ(league.user->hitters, std::vector<PlayerPtr>{other});
    EXPECT_EQ(league.user->lineup, std::vector<PlayerPtr>{other});
    EXPECT_TRUE(league.user->retiringPlayers.empty());
    EXPECT_TRUE(league.cpu->players.empty());
    EXPECT_TRUE(league.cpu->rotation.empty());
    EXPECT_TRUE(league.cpu->pitchers.empty());
    EXPECT_TRUE(league.cpu->retiringPlayers.empty());
}

// A pool of `size` players of grade 40 and above.
std::vector<PlayerPtr> Pool(size_t size)
{
    std::vector<PlayerPtr> pool;
    for (size_t i = 0; i < size; ++i) {
        // Grades cycle through 40, 50, 60 and 70, so a pending player of grade 20 ranks below the
        // entire pool.
        pool.push_back(PlainPlayer("CF", 40 + static_cast<int>(i % 4) * 10));
    }
    // The pool starts with the highest grade first, the order the step is later checked to have
    // kept.
    pennantry::SortByGrade(pool);
    return pool;
}

TEST(Offseason, PendingFreeAgentsJoinThePoolWhichNeverGrowsPast45)
{
    struct Case {
        size_t poolSize;
        std::vector<int> pendingGrades;
        size_t sizeAfter;
        std::vector<bool> inPool;
    };
    const Case cases[] = {
        {45, {60, 70, 50}, 45, {true, true, true}},
        // The 20 fills the pool to 45; when the 60 enters, the lowest grade leaves: the 20 himself.
        {44, {20, 60}, 45, {false, true}},
        {10, {50, 50, 50}, 13, {true, true, true}},
        {45, {}, 45, {}},
    };
    for (const Case& c : cases) {
        TwoTeams league;
        auto& pool = league.pny.freeAgents.players;
        pool = Pool(c.poolSize);
        const auto before = pool;
        std::vector<PlayerPtr> pending;
        for (int fv : c.pendingGrades) {
            pending.push_back(PlainPlayer("SS", fv, 28, 0));
        }
        // Pending players have to be on the roster as well as on the list, because the step passes
        // over those no longer on the team.
        league.user->players = pending;
        league.user->freeAgents = pending;

        league.pny.franchiseManager.RemovePendingFreeAgents();

        EXPECT_EQ(pool.size(), c.sizeAfter) << c.poolSize << " + " << pending.size();
        for (size_t k = 0; k < pending.size(); ++k) {
            EXPECT_EQ(pennantry::Contains(pool, pending[k].get()), c.inPool[k]) << "pending player " << k;
        }
        // The strict comparison lets players of equal grade stand in any order among themselves.
        EXPECT_TRUE(std::is_sorted(pool.begin(), pool.end(),
                                   [](const PlayerPtr& x, const PlayerPtr& y) { return x->fv > y->fv; }));
        EXPECT_TRUE(league.user->players.empty());
        EXPECT_TRUE(league.user->freeAgents.empty());
        if (pending.empty()) {
            // Compares the players in their order too, so with nobody pending the pool may not
            // even be rearranged.
            EXPECT_EQ(pool, before);
        }
    }
}

TEST(Offseason, OnlyPendingPlayersStillOnTheRosterGoToThePool)
{
    TwoTeams league;
    auto& pool = league.pny.freeAgents.players;
    pool = Pool(10);
    auto stays = PlainPlayer("LF", 50, 27, 0);
    auto traded = PlainPlayer("RF", 50, 27, 0);
    auto cpuEnding = PlainPlayer("C", 50, 30, 0);
    league.user->players = {stays};
    // The traded player is still on the user's list but already on the CPU roster, so the list
    // alone must not decide who goes to the pool.
    league.user->freeAgents = {stays, traded};
    league.cpu->players = {traded, cpuEnding};
    league.cpu->freeAgents = {cpuEnding};

    league.pny.franchiseManager.RemovePendingFreeAgents();

    // Ten players plus the one who is both listed and still on the user's roster.
    EXPECT_EQ(pool.size(), 11u);
    EXPECT_TRUE(pennantry::Contains(pool, stays.get()));
    EXPECT_FALSE(pennantry::Contains(pool, traded.get()));
    // CPU players whose contracts ran out stay; their list does not carry over.
    EXPECT_EQ(league.cpu->players, (std::vector<PlayerPtr>{traded, cpuEnding}));
    EXPECT_TRUE(league.cpu->freeAgents.empty());
}

TEST(Offseason, HealingBringsBackEveryInjuredPlayerOfTheUserTeamOnly)
{
    TwoTeams league;
    // Both teams get the same injury, so a different outcome can come from nothing but who
    // controls the team.
    for (Team* t : {league.user, league.cpu}) {
        auto starter = PlainPlayer("SP", 60);
        auto stand_in = PlainPlayer("SP", 20);
        t->players = {starter};
        t->pitchers = {starter};
        t->rotation = {starter};
        starter->is_injured = true;
        // Four games are left, which does not matter here: this step heals fully, while a day step
        // takes off one game.
        starter->games_injured = 4;
        t->AddInjuredPlayer(starter, stand_in);
    }

    league.pny.franchiseManager.FixAllPlayerInjuries();

    EXPECT_TRUE(league.user->injuredPlayers.empty());
    ASSERT_EQ(league.user->players.size(), 1u);
    EXPECT_EQ(league.user->players.front()->fv, 60);
    EXPECT_FALSE(league.user->players.front()->is_injured);
    EXPECT_EQ(league.cpu->injuredPlayers.size(), 1u);
}

}  // namespace
