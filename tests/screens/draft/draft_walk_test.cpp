/*
 * Drives the draft room by taps and checks the league behind it: picks with and without a cut,
 * skips, the results, paging and the budget lock. One tap that drafts or skips also runs the CPU
 * picks up to the user's next turn, or to the end of the draft, so the tests never step a CPU pick
 * themselves. Several tests change the league directly; when the room is already open they turn a
 * page afterwards, so that the cards are drawn from the new values.
 */
#include <gtest/gtest.h>

#include "draft_fixture.h"
#include "league/player/player_list.h"

namespace pennantry {
namespace {

using DraftWalk = draft_test::DraftTest;
using State = FranchiseManager::FranchiseState;

// The user team holds the first pick of every round (no team has won yet):
// a pick without a cut, one with the chooser, a skip, then the results and
// on to the roster.
TEST_F(DraftWalk, ThreeRoundsByTapsEndInRosterFillAndTheRoster)
{
    // Done before the room opens, so that the first pick can go through without the chooser; the
    // second pick then finds the roster full again.
    MakeRoomIn(positionCategory::RP);
    Open(scenes::kDraft);
    ASSERT_TRUE(driver.Visible(draft::kList));
    EXPECT_EQ(driver.ReadText(draft::kRoundText), "Round 1");
    EXPECT_EQ(driver.ReadText(draft::kPickText), "Pick 1 (1 overall)");
    EXPECT_EQ(prospects().size(), 150u);

    // IndexOf(false) finds a prospect who can be taken without a cut, IndexOf(true) below one
    // whose pick brings up the chooser.
    const int k = IndexOf(false);
    Player& first = *prospects()[static_cast<size_t>(k)];
    OpenCard(k);
    EXPECT_EQ(driver.ReadText(draft::kPosName), first.position + " - " + first.fname + " " + first.lname);
    driver.Click(draft::kDraftPlayer);
    EXPECT_FALSE(driver.Visible(draft::kChooser));
    EXPECT_TRUE(Contains(user().players, &first));

    // 31 CPU picks later the user is on the clock again, at the first pick of round 2.
    EXPECT_EQ(driver.ReadText(draft::kRoundText), "Round 2");
    EXPECT_EQ(driver.ReadText(draft::kPickText), "Pick 1 (33 overall)");
    const int c = IndexOf(true);
    Player& second = *prospects()[static_cast<size_t>(c)];
    OpenCard(c);
    driver.Click(draft::kDraftPlayer);
    ASSERT_TRUE(driver.Visible(draft::kChooser));
    // Continue stays locked until a card to cut is chosen.
    EXPECT_FALSE(driver.Interactable(draft::kCutContinue));
    driver.Click(draft::kCutCard(0));
    driver.Click(draft::kCutContinue);
    EXPECT_TRUE(Contains(user().players, &second));
    EXPECT_EQ(user().players.size(), 15u);  // the first draftee filled the room, the second took a place

    EXPECT_EQ(driver.ReadText(draft::kRoundText), "Round 3");
    // The balance before the prompt: answering No must leave it alone, answering Yes must add
    // exactly 128.
    const int bytes = pny.bytes.bytes;
    driver.Click(draft::kSkip);
    driver.Click(draft::kSkipNo);  // changed his mind
    EXPECT_EQ(pny.bytes.bytes, bytes);
    driver.Click(draft::kSkip);
    driver.Click(draft::kSkipYes);
    EXPECT_EQ(pny.bytes.bytes, bytes + 128);

    // The rest of round 3 ran: the results of round 1 show.
    ASSERT_TRUE(driver.Visible(draft::kResults));
    EXPECT_EQ(pny.franchiseManager.state, State::rosterFill);
    // The last call on record has to be the save, so nothing else reaches the save system after
    // the draft has ended.
    EXPECT_EQ(league.saves.calls.back(), "SaveGame");
    EXPECT_EQ(driver.ReadText(draft::kResultsTitle), "Draft results: round 1");
    EXPECT_EQ(driver.ReadText(draft::kResultText(0, 0)), "1. " + user().location_code);
    EXPECT_EQ(driver.ReadText(draft::kResultText(0, 1)),
              first.position + " - " + first.fname.substr(0, 1) + ". " + first.lname);
    // Column 0 holds the overall number and team, column 1 the player, column 2 his FV; a skipped
    // pick leaves column 2 blank.
    EXPECT_EQ(driver.ReadText(draft::kResultText(0, 2)), "FV: " + std::to_string(first.fv));
    EXPECT_EQ(driver.ReadText(draft::kResultText(31, 0)).substr(0, 4), "32. ");
    EXPECT_FALSE(driver.Visible(draft::kPrevRound));
    driver.Click(draft::kNextRound);
    driver.Click(draft::kNextRound);
    EXPECT_FALSE(driver.Visible(draft::kNextRound));
    // Two rounds of 32 come before it, so the first pick of round 3 is 2 * 32 + 1 = 65.
    EXPECT_EQ(driver.ReadText(draft::kResultText(0, 0)), "65. " + user().location_code);
    EXPECT_EQ(driver.ReadText(draft::kResultText(0, 1)), "Pick Skipped");
    EXPECT_EQ(driver.ReadText(draft::kResultText(0, 2)), "");

    driver.Click(draft::kLeave);
    EXPECT_EQ(driver.SceneName(), scenes::kRoster);
}

TEST_F(DraftWalk, ACpuPickThatFindsNobodyShowsPickSkipped)
{
    Open(scenes::kDraft);
    // The next team's full roster wants its last entry's position, which nobody of the class has now.
    const std::string wanted = pny.teams[1]->players.back()->position;
    std::erase_if(prospects(), [&](const PlayerPtr& p) { return p->position == wanted; });
    driver.Click(draft::kNextPage);  // the page drawn again from the class as it is now
    DraftIndex(IndexOf(true));
    // Run the draft out by skipping.
    for (int i = 0; i < 2; ++i) {
        driver.Click(draft::kSkip);
        driver.Click(draft::kSkipYes);
    }
    ASSERT_TRUE(driver.Visible(draft::kResults));
    EXPECT_EQ(driver.ReadText(draft::kResultText(1, 0)), "2. " + pny.teams[1]->location_code);
    EXPECT_EQ(driver.ReadText(draft::kResultText(1, 1)), "Pick Skipped");
}

TEST_F(DraftWalk, AUserWithoutPicksLandsOnTheResults)
{
    GiveAwayUserPicks();
    Open(scenes::kDraft);
    // No tap is needed: with no user pick to stop at, opening the room runs the whole draft.
    EXPECT_TRUE(driver.Visible(draft::kResults));
    EXPECT_FALSE(driver.Visible(draft::kList));
    EXPECT_EQ(pny.franchiseManager.state, State::rosterFill);
    EXPECT_EQ(driver.ReadText(draft::kResultText(0, 0)), "1. " + pny.teams[1]->location_code);
    // The same team stands first and second, once with the pick the user gave away and once with
    // its own.
    EXPECT_EQ(driver.ReadText(draft::kResultText(1, 0)), "2. " + pny.teams[1]->location_code);
}

TEST_F(DraftWalk, OutsideTheDraftStateTheRoomSendsBackToTheHub)
{
    for (const State s : {State::regularSeason, State::offSeason, State::rosterFill}) {
        pny.franchiseManager.state = s;
        // Cleared for each state, so that the check below covers this entry alone.
        league.saves.Clear();
        Open(scenes::kDraft);
        driver.Frames(1);
        EXPECT_EQ(driver.SceneName(), scenes::kFranchiseHome);
        EXPECT_TRUE(league.saves.calls.empty());
        EXPECT_EQ(pny.franchiseManager.state, s);
    }
}

TEST_F(DraftWalk, EnteredAgainMidDraftItGoesOnWithTheSameClass)
{
    Open(scenes::kDraft);
    DraftIndex(IndexOf(true));
    // A copy of the list, not a reference, so the later comparison asks for the same player
    // objects in the same order.
    const auto classNow = prospects();
    const int index = pny.draftBoard.PickIndex();
    driver.Click(draft::kBack);
    ASSERT_EQ(driver.SceneName(), scenes::kFranchiseHome);
    league.saves.Clear();

    Open(scenes::kDraft);

    EXPECT_EQ(prospects(), classNow);
    EXPECT_EQ(pny.draftBoard.PickIndex(), index);
    EXPECT_EQ(driver.ReadText(draft::kPickText), "Pick 1 (33 overall)");
    EXPECT_EQ(league.saves.Count("DeleteSnapshotKey:draftFreeAgents"), 0);
}

TEST_F(DraftWalk, PagesComeFromTheClassSizeAndTheLastHidesItsEmptyCards)
{
    Open(scenes::kDraft);
    EXPECT_EQ(driver.ReadText(draft::kPageText), "Page 1 of 10");
    EXPECT_FALSE(driver.Visible(draft::kPrevPage));
    // The class of 150 filled 10 pages of 15. With 142, nine full pages take 135 and the tenth
    // holds 7, cards 0 to 6.
    prospects().resize(142);
    for (int i = 0; i < 12; ++i) {
        // Twelve tries are more than the nine turns needed; TryClick is used because the button is
        // gone on the last page.
        driver.TryClick(draft::kNextPage);
    }
    EXPECT_EQ(driver.ReadText(draft::kPageText), "Page 10 of 10");
    EXPECT_FALSE(driver.Visible(draft::kNextPage));
    EXPECT_TRUE(driver.Visible(draft::kCard(6)));
    EXPECT_FALSE(driver.Visible(draft::kCard(7)));
    EXPECT_FALSE(driver.Visible(draft::kCard(14)));
}

TEST_F(DraftWalk, ACardTheBudgetCannotTakeIsLocked)
{
    Open(scenes::kDraft);
    // One short of the price: with a payroll of 100 and a salary of 5 the budget is 104, and 105
    // does not fit. At 105 it does.
    user().owner.payroll = user().payroll + prospects().front()->salary - 1;
    driver.Click(draft::kNextPage);
    driver.Click(draft::kPrevPage);
    EXPECT_FALSE(driver.Interactable(draft::kCardButton(0)));
    user().owner.payroll += 1;  // exactly at the budget
    driver.Click(draft::kNextPage);
    driver.Click(draft::kPrevPage);
    EXPECT_TRUE(driver.Interactable(draft::kCardButton(0)));
}

}  // namespace
}  // namespace pennantry
