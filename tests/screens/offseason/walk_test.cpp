/*
 * Drives the off-season screen through its steps and out of it, by Continue, by Back and through a
 * player's card. The tests hold three things against each other: the panel on screen, the step
 * stored in the franchise manager, and the league's rosters and lists. A test starts either where
 * the played season left the franchise or at a step set through OpenOn, and lists it wants changed
 * are changed before their panel is entered.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "league/core/pennantry.h"
#include "league/player/player_list.h"
#include "screens/offseason/offseason_fixture.h"

namespace pennantry {
namespace {

using offseason_test::OffseasonTest;
using offseason_test::State;
using offseason_test::SubState;
namespace os = offseason;

// ShownPanel looks at these alone, so a step's panel has to be listed here for an overlap with it
// to be noticed.
const char* const kStepPanels[] = {os::kChampionPanel, os::kAwardsPanel, os::kRetirePanel, os::kFreeAgentPanel};

// The one step panel shown, or "" when none or several are.
std::string ShownPanel(engine::TestDriver& driver)
{
    std::string shown;
    for (const char* panel : kStepPanels) {
        if (driver.Visible(panel)) {
            if (!shown.empty()) {
                return "";
            }
            shown = panel;
        }
    }
    return shown;
}

class OffseasonWalk : public OffseasonTest {};

TEST_F(OffseasonWalk, EachStepOpensOnItsOwnPanel)
{
    const struct {
        SubState step;
        const char* panel;
    } cases[] = {
        {SubState::championship, os::kChampionPanel},
        {SubState::awards, os::kAwardsPanel},
        {SubState::retiredPlayers, os::kRetirePanel},
        {SubState::freeAgents, os::kFreeAgentPanel},
    };
    for (const auto& c : cases) {
        // The step is set directly, without walking there, so the panel has to follow from the
        // stored step alone.
        OpenOn(c.step);
        EXPECT_EQ(ShownPanel(driver), c.panel) << FranchiseManager::SubStateName(c.step);
        EXPECT_FALSE(driver.Visible(os::kPlayerCard));
        EXPECT_FALSE(driver.Visible(os::kResignPrompt));
        EXPECT_TRUE(driver.Visible(os::kContinue));
    }
}

TEST_F(OffseasonWalk, ContinueStepsFromTheChampionToTheDraftAndTheHub)
{
    // Copied before the walk, which clears the retiring lists and takes the pending players off
    // the roster; the later checks still need both groups.
    const std::vector<PlayerPtr> retiring = user.retiringPlayers;
    const std::vector<PlayerPtr> pending = user.freeAgents;
    ASSERT_FALSE(pending.empty()) << "a season always ends some contracts";
    Open(scenes::kOffseason);
    // OpenOn is not used here, so the played season itself must have left the franchise at this
    // step.
    ASSERT_EQ(fm.substate, SubState::championship);
    EXPECT_EQ(driver.ReadText(os::kChampionText),
              "Congratulations to " + pny.playoffs.champion->location + " for winning the Pennantry League Championship!");

    Continue();
    EXPECT_EQ(fm.substate, SubState::awards);
    EXPECT_EQ(ShownPanel(driver), os::kAwardsPanel);
    for (const char* award : {"evrROTY", "evrHOTY", "evrPOTY", "evrMVP", "wvrROTY", "wvrHOTY", "wvrPOTY", "wvrMVP"}) {
        EXPECT_NE(driver.ReadText(std::string(os::kAwardPrefix) + award), "") << award;
    }

    Continue();
    EXPECT_EQ(fm.substate, SubState::retiredPlayers);
    EXPECT_EQ(ShownPanel(driver), os::kRetirePanel);
    // ShownCards looks at the indices 0 to 14, so this comparison is meant for lists of at most 15
    // players.
    EXPECT_EQ(ShownCards(os::kRetireCardPrefix), static_cast<int>(retiring.size()));
    // A season may bring no retirement; then no card is expected and the notice takes their place.
    EXPECT_EQ(driver.Visible(os::kRetireEmpty), retiring.empty());

    Continue();
    EXPECT_EQ(fm.substate, SubState::freeAgents);
    EXPECT_EQ(ShownPanel(driver), os::kFreeAgentPanel);
    // Every team's retirees are gone by now, the user's among them.
    for (const Team* team : pny.teams) {
        EXPECT_TRUE(team->retiringPlayers.empty()) << team->location_code;
    }
    for (const PlayerPtr& p : retiring) {
        EXPECT_FALSE(Contains(user.players, p.get())) << p->lname;
    }
    EXPECT_EQ(ShownCards(os::kFreeAgentCardPrefix), static_cast<int>(pending.size()));
    user.RecalculatePayroll();
    EXPECT_EQ(driver.ReadText(os::kPayroll),
              std::to_string(user.payroll) + "M / " + std::to_string(user.owner.payroll) + "M");

    Continue();
    EXPECT_EQ(fm.state, State::draft);
    EXPECT_EQ(driver.SceneName(), scenes::kFranchiseHome);
    // Nobody was re-signed on the way, so not one of them may still be on the roster.
    for (const PlayerPtr& p : pending) {
        EXPECT_FALSE(Contains(user.players, p.get())) << p->lname;
    }
}

TEST_F(OffseasonWalk, EmptyListsSayItAndContinueStillStepsOn)
{
    user.retiringPlayers.clear();
    OpenOn(SubState::retiredPlayers);
    EXPECT_EQ(ShownCards(os::kRetireCardPrefix), 0);
    EXPECT_TRUE(driver.Visible(os::kRetireEmpty));
    // Emptied while the retiring step is still shown, so that Continue enters the next step with
    // nothing pending.
    user.freeAgents.clear();
    Continue();
    EXPECT_EQ(ShownCards(os::kFreeAgentCardPrefix), 0);
    EXPECT_TRUE(driver.Visible(os::kFreeAgentEmpty));
    Continue();
    EXPECT_EQ(fm.state, State::draft);
}

TEST_F(OffseasonWalk, ARetiringPlayersCardOffersNoReSigningAndGoesBackToItsList)
{
    ASSERT_FALSE(user.freeAgents.empty());
    // He is now on both lists, so the disabled re-sign button below cannot come from his missing
    // among the pending players.
    user.retiringPlayers = {user.freeAgents.front()};
    OpenOn(SubState::retiredPlayers);
    driver.Click(std::string(os::kRetireCardPrefix) + "0" + os::kCardButton);
    EXPECT_TRUE(driver.Visible(os::kPlayerCard));
    // The card takes the place of the step's panel and hides Continue too, so the step cannot be
    // left until the card is closed.
    EXPECT_EQ(ShownPanel(driver), "");
    EXPECT_FALSE(driver.Visible(os::kContinue));
    EXPECT_EQ(driver.ReadText(os::kPlayerCardName), user.retiringPlayers.front()->fname + " " +
                                                        user.retiringPlayers.front()->lname);
    EXPECT_FALSE(driver.Interactable(os::kResign));
    driver.Click(os::kCardBack);
    EXPECT_EQ(ShownPanel(driver), os::kRetirePanel);
    EXPECT_FALSE(driver.Visible(os::kPlayerCard));
}

TEST_F(OffseasonWalk, ThePendingPlayersLeaveTheRosterBeforeTheSaveThatEntersTheDraft)
{
    OpenOn(SubState::freeAgents);
    const std::vector<PlayerPtr> pending = user.freeAgents;
    ASSERT_FALSE(pending.empty());
    // -1 stands for no save seen in the draft state. The callback sets both counts to 0 before it
    // adds to them, so the 0 expected on the roster cannot be met by a save that never came.
    int onRosterAtSave = -1;
    int inPoolAtSave = -1;
    // The league is inspected at the moment of the save, since a check after Continue could not
    // tell whether the players left before or after it. Each matching save counts afresh, so the
    // last one is judged.
    league.saves.onCall = [&](Pennantry& saved, const std::string& call) {
        if (call == "SaveGame" && saved.franchiseManager.state == State::draft) {
            onRosterAtSave = inPoolAtSave = 0;
            for (const PlayerPtr& p : pending) {
                onRosterAtSave += Contains(saved.userTeam->players, p.get()) ? 1 : 0;
                inPoolAtSave += Contains(saved.freeAgents.players, p.get()) ? 1 : 0;
            }
        }
    };
    Continue();
    EXPECT_EQ(fm.state, State::draft);
    EXPECT_EQ(onRosterAtSave, 0);
    // Some of them have to be in the pool, not necessarily all, while none may remain on the
    // roster.
    EXPECT_GT(inPoolAtSave, 0);
}

TEST_F(OffseasonWalk, BackLeavesForTheHubAndKeepsTheStep)
{
    // The second step is used, so that a fall back to the first one would be noticed.
    OpenOn(SubState::awards);
    driver.Click(os::kBack);
    driver.Frames(1);
    EXPECT_EQ(driver.SceneName(), scenes::kFranchiseHome);
    EXPECT_EQ(fm.substate, SubState::awards);
}

}  // namespace
}  // namespace pennantry
