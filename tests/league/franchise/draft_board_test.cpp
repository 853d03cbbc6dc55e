/*
 * Takes a fresh league to the draft and follows the board through it: Open() lays out the picks
 * and the class of prospects, RunCpuPicks() goes on until the user's turn or the end, and Finish()
 * moves a completed draft on to the roster fill. The user's turn is spent by drafting or by
 * skipping. The board works on the league's own teams, picks and prospects, so the tests read its
 * results there, and they read the order of store calls from the saves log.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "league/core/pennantry.h"
#include "league/franchise/draft_board.h"
#include "league/player/player_list.h"
#include "league/team/roster_categories.h"
#include "support/franchise_test_league.h"

namespace {

using pennantry::DraftBoard;
using pennantry::DraftPickPtr;
using pennantry::Player;
using pennantry::PlayerPtr;
using pennantry::Team;
using pennantry::franchise_test::FranchiseTestLeague;
using State = pennantry::FranchiseManager::FranchiseState;

// A new franchise at the draft, the user's team the one at index 0.
struct DraftLeague : FranchiseTestLeague {
    DraftLeague()
    {
        Start();
        fm.state = State::draft;
        fm.substate = pennantry::FranchiseManager::FranchiseSubState::draft;
        // Drops the calls logged during setup, so that the first one a test sees comes from the
        // draft.
        saves.Clear();
    }
    Team& user() { return *pny.userTeam; }
    // Bound to the league's own board; pny belongs to the base class, so it exists before this
    // member is initialised.
    DraftBoard& board = pny.draftBoard;
    // Sums over all teams, so passing a pick from one team to another leaves the total unchanged,
    // while spending it lowers the total.
    size_t HeldPicks() const
    {
        size_t n = 0;
        for (const Team* t : pny.teams) {
            n += t->picks.size();
        }
        return n;
    }
    // The user drafts the class's first prospect in place of the first player of his category.
    void DraftFirst()
    {
        Player& p = *pny.draftFreeAgents.players.front();
        // With a salary of 0 the newcomer adds nothing to the payroll, so the budget cannot get in
        // the way of the swap.
        p.salary = 0;
        for (const PlayerPtr& q : user().players) {
            if (q->posCat == p.posCat) {
                board.DraftForUser(pny, p, q.get());
                // Leaves at once, because the call has changed the list this loop is walking.
                return;
            }
        }
        throw std::logic_error("no player of his category");
    }
};

TEST(DraftBoard, AUserWithoutPicksSeesTheWholeDraftRunAndEndInRosterFill)
{
    DraftLeague league;
    // Every pick of the user team goes to the next team.
    Team& next = *league.pny.teams[1];
    for (const DraftPickPtr& pick : league.user().picks) {
        // Ownership is recorded twice, on the pick and in the team's list, so both have to move.
        // The user's list is emptied after the loop, since clearing it inside would break the
        // walk.
        pick->currentTeamOwner = &next;
        next.picks.push_back(pick);
    }
    league.user().picks.clear();

    league.board.Open(league.pny);
    // With no pick left to the user nothing halts the run, so this one call reaches the end.
    league.board.RunCpuPicks(league.pny);
    ASSERT_TRUE(league.board.Done());
    league.board.Finish(league.pny);

    // Giving picks away does not shorten the draft: the board still has 96 slots, just with other
    // owners.
    EXPECT_EQ(league.board.PickCount(), 96);
    EXPECT_EQ(league.fm.state, State::rosterFill);
    EXPECT_EQ(league.HeldPicks(), 0u);  // every pick spent
    // The old stored class is deleted before the new one is stored, and the full save closes the
    // sequence.
    EXPECT_EQ(league.saves.calls.front(), "DeleteSnapshotKey:draftFreeAgents");
    EXPECT_EQ(league.saves.calls[1], "SaveSnapshotKey:draftFreeAgents");
    EXPECT_EQ(league.saves.calls.back(), "SaveGame");
    for (const auto& slot : league.board.Slots()) {
        EXPECT_NE(slot.team, &league.user());
    }
}

TEST(DraftBoard, SkippingAddsTheRewardToTheBalanceAlone)
{
    DraftLeague league;
    league.board.Open(league.pny);
    league.board.RunCpuPicks(league.pny);
    ASSERT_TRUE(league.board.UserOnTheClock(league.pny));
    const int balance = league.pny.bytes.bytes;
    const int earned = league.pny.bytes.bytesEarned;
    // Read before the skip, which moves the board on to the next slot.
    const int index = league.board.PickIndex();

    league.board.SkipForUser(league.pny);

    EXPECT_EQ(league.pny.bytes.bytes, balance + 128);
    EXPECT_EQ(league.pny.bytes.bytesEarned, earned);
    const auto& slot = league.board.Slots()[static_cast<size_t>(index)];
    EXPECT_TRUE(slot.made);
    EXPECT_EQ(slot.player, nullptr);
    EXPECT_EQ(slot.team, &league.user());
    // The skipped turn is over, so a second skip is refused instead of paying the reward again.
    EXPECT_THROW(league.board.SkipForUser(league.pny), std::logic_error);  // a CPU team is on the clock
}

TEST(DraftBoard, TheUsersPickOfASecondCatcherReleasesTheOneHeHas)
{
    DraftLeague league;
    league.board.Open(league.pny);
    league.board.RunCpuPicks(league.pny);
    auto& prospects = league.pny.draftFreeAgents.players;
    const auto catcher = std::find_if(prospects.begin(), prospects.end(), [](const PlayerPtr& p) { return p->position == "C"; });
    ASSERT_NE(catcher, prospects.end());
    // Holds the player himself, because drafting takes him out of prospects and leaves the
    // iterator unusable.
    PlayerPtr draftee = *catcher;
    draftee->salary = 0;
    Player* mine = nullptr;
    for (const PlayerPtr& p : league.user().players) {
        if (p->position == "C") {
            mine = p.get();
        }
    }
    ASSERT_NE(mine, nullptr);

    // A second catcher needs a named player to release; without one the call throws before it
    // touches the class.
    EXPECT_THROW(league.board.DraftForUser(league.pny, *draftee, nullptr), std::invalid_argument);
    EXPECT_TRUE(pennantry::Contains(prospects, draftee.get()));  // nothing changed

    const size_t classSize = prospects.size();
    league.board.DraftForUser(league.pny, *draftee, mine);

    EXPECT_TRUE(pennantry::Contains(league.user().players, draftee.get()));
    EXPECT_FALSE(pennantry::Contains(league.user().players, mine));
    // The released catcher goes neither into the draft class nor into the free agent pool.
    EXPECT_FALSE(pennantry::Contains(prospects, mine));
    EXPECT_FALSE(pennantry::Contains(league.pny.freeAgents.players, mine));
    EXPECT_EQ(prospects.size(), classSize - 1);
    EXPECT_EQ(league.user().players.size(), 15u);
}

TEST(DraftBoard, ADraftTakenUpAgainNeitherMakesANewClassNorRerunsPicks)
{
    DraftLeague league;
    league.board.Open(league.pny);
    league.board.RunCpuPicks(league.pny);
    league.DraftFirst();
    const int made = league.board.PickIndex();
    // A copy, so the comparisons below would notice a class that was replaced or reordered.
    const auto prospects = league.pny.draftFreeAgents.players;
    league.saves.Clear();

    // The same board, opened again (the room left and entered once more).
    league.board.Open(league.pny);
    EXPECT_EQ(league.board.PickIndex(), made);
    EXPECT_EQ(league.pny.draftFreeAgents.players, prospects);
    EXPECT_TRUE(league.saves.calls.empty());

    // A board that knows nothing (the league read back from its save): the
    // spent picks tell where the draft stands.
    DraftBoard fresh;
    fresh.Open(league.pny);
    EXPECT_EQ(fresh.PickIndex(), made);
    EXPECT_EQ(fresh.PickCount(), 96);
    EXPECT_EQ(league.pny.draftFreeAgents.players, prospects);
    // Spent picks give the position but not the story of each slot, so the slots already passed
    // are marked as not known.
    EXPECT_FALSE(fresh.Slots().front().known);
    EXPECT_EQ(fresh.Round(), league.board.Round());
    EXPECT_EQ(fresh.Selection(), league.board.Selection());
    EXPECT_EQ(fresh.Slots()[static_cast<size_t>(made)].pick, league.board.Slots()[static_cast<size_t>(made)].pick);
}

TEST(DraftBoard, AResumedDraftWithoutItsClassAsksTheStoreBeforeMakingOne)
{
    DraftLeague league;
    league.board.Open(league.pny);
    league.board.RunCpuPicks(league.pny);
    // The user's turn is spent as well, so the new board below finds a draft under way and not one
    // about to start.
    league.board.SkipForUser(league.pny);
    league.pny.draftFreeAgents.players.clear();
    league.saves.Clear();

    DraftBoard fresh;
    fresh.Open(league.pny);

    // Unlike at the start of a draft, no stored class is deleted here: the restore is tried first,
    // and then a class of 150 is made and stored.
    EXPECT_EQ(league.saves.calls, (std::vector<std::string>{"RestoreDraftClass", "SaveSnapshotKey:draftFreeAgents"}));
    EXPECT_EQ(league.pny.draftFreeAgents.players.size(), 150u);
}

TEST(DraftBoard, TheFirstPickOfRoundTwoIsRoundTwoPickOne)
{
    DraftLeague league;
    league.board.Open(league.pny);
    while (league.board.PickIndex() < 32) {
        // Makes one pick for whichever team is on the clock, the user's included, whereas
        // RunCpuPicks() would stop there.
        league.board.PickByCpuRule(league.pny);
    }
    // Round and selection count from 0: indexes 0 to 31 are round 0, so index 32 is round 1,
    // selection 0.
    EXPECT_EQ(league.board.Round(), 1);
    EXPECT_EQ(league.board.Selection(), 0);
}

}  // namespace
