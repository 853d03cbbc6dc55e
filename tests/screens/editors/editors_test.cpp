/*
 * Taps through the lineup, rotation and defense editors and checks that each swap reaches the
 * players, the cards and, where a test reloads, the slot's file. The editors share one pattern:
 * the first tap marks a card, the second either swaps the two or, on the same card, clears the
 * mark. No test presses a save button, so the swap itself has to write the save that Reloaded()
 * reads. Flags and franchise states are set before a screen is opened, and a player is found again
 * after a load by name, since the reloaded league has its own objects.
 */
#include <set>
#include <string>
#include <vector>

#include "editors_fixture.h"
#include "support/screenshot.h"

namespace pennantry::editors_test {
namespace {

using State = FranchiseManager::FranchiseState;

// The hitter of the user team at a position, in this league or a reloaded one.
Player* At(const Team& team, const std::string& position)
{
    // Gives the first match, or null when nobody plays there. The team keeps ownership, so a
    // pointer from a reloaded league is good only while that GameSession lives.
    for (const PlayerPtr& h : team.hitters) {
        if (h->position == position) {
            return h.get();
        }
    }
    return nullptr;
}

TEST_F(EditorsTest, SwappingTheFirstAndLastBattersSurvivesAReload)
{
    Open(scenes::kLineup);
    // Names are copied before the taps, because the slots hold other players afterwards.
    const std::string first = Who(user().lineup[0].get());
    const std::string last = Who(user().lineup[8].get());
    driver.Click(editors::LineupCardButton(0));
    // The mark is the button's own tint: alpha 125/255, about 0.49, while chosen and 0 otherwise.
    EXPECT_EQ(driver.ReadColor(editors::LineupCardButton(0)).a, 125.0f / 255.0f);
    driver.Click(editors::LineupCardButton(8));
    EXPECT_EQ(Who(user().lineup[0].get()), last);
    EXPECT_EQ(Who(user().lineup[8].get()), first);
    // battingOrder has to follow the slot, counted from 0, so the man moved up from slot 8 now
    // carries 0.
    EXPECT_EQ(user().lineup[0]->battingOrder, 0);
    EXPECT_EQ(user().lineup[8]->battingOrder, 8);
    EXPECT_EQ(driver.ReadText(editors::LineupCard(0) + "/Name"), user().lineup[0]->lname);
    EXPECT_EQ(driver.ReadColor(editors::LineupCardButton(0)).a, 0.0f);
    auto reloaded = Reloaded();
    // A reference into the reloaded league, so the session above has to stay alive for the checks.
    const Team& team = *reloaded->league().userTeam;
    EXPECT_EQ(Who(team.lineup[0].get()), last);
    EXPECT_EQ(Who(team.lineup[8].get()), first);
}

TEST_F(EditorsTest, TappingOneBatterTwiceMovesNobodyAndClearsTheMark)
{
    Open(scenes::kLineup);
    const std::string third = Who(user().lineup[2].get());
    driver.Click(editors::LineupCardButton(2));
    // The second tap on the same card takes the choice back instead of swapping.
    driver.Click(editors::LineupCardButton(2));
    EXPECT_EQ(Who(user().lineup[2].get()), third);
    EXPECT_EQ(driver.ReadColor(editors::LineupCardButton(2)).a, 0.0f);
}

TEST_F(EditorsTest, AStarterAndARelieverExchangeRolesAndKeepThemAfterAReload)
{
    Open(scenes::kRotation);
    // Pointers to the men, not the slots, because the swap changes which list each of them is in.
    Player* starter = user().rotation.at(0).get();
    Player* reliever = user().bullpen.at(0).get();
    ASSERT_EQ(driver.ReadText(editors::RotationCard(0) + "/Name"), starter->lname);
    // Cards 0 to 2 are the starters and 3 to 5 the relievers, so card 3 is bullpen entry 0.
    ASSERT_EQ(driver.ReadText(editors::RotationCard(3) + "/Name"), reliever->lname);
    driver.Click(editors::RotationCardButton(0));
    driver.Click(editors::RotationCardButton(3));
    EXPECT_EQ(starter->position, "RP");
    EXPECT_EQ(reliever->position, "SP");
    EXPECT_EQ(starter->posCat, positionCategory::RP);
    // The former starter now shows among the relievers, the reliever among the starters.
    std::set<std::string> relieverNames;
    std::set<std::string> starterNames;
    // Collected as sets, since the test asks only which group a pitcher is in and not his place
    // within it.
    for (int i = 0; i < 3; ++i) {
        starterNames.insert(driver.ReadText(editors::RotationCard(i) + "/Name"));
        relieverNames.insert(driver.ReadText(editors::RotationCard(i + 3) + "/Name"));
    }
    EXPECT_TRUE(relieverNames.contains(starter->lname));
    EXPECT_TRUE(starterNames.contains(reliever->lname));
    EXPECT_EQ(user().rotation.size(), 3u);
    EXPECT_EQ(user().bullpen.size(), 3u);
    auto reloaded = Reloaded();
    std::set<std::string> savedStarters;
    for (const PlayerPtr& p : reloaded->league().userTeam->rotation) {
        savedStarters.insert(Who(p.get()));
    }
    // Both directions are checked: the reliever has to be saved as a starter, and the old starter
    // must be out of the saved rotation.
    EXPECT_TRUE(savedStarters.contains(Who(reliever)));
    EXPECT_FALSE(savedStarters.contains(Who(starter)));
}

TEST_F(EditorsTest, TwoStartersChosenChangeNoRole)
{
    Open(scenes::kRotation);
    const std::vector<PlayerPtr> rotation = user().rotation;
    driver.Click(editors::RotationCardButton(0));
    driver.Click(editors::RotationCardButton(1));
    // Compares the same player objects in the same order, so a mere reordering of the starters
    // would fail too.
    EXPECT_EQ(user().rotation, rotation);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(driver.ReadColor(editors::RotationCardButton(i)).a, 0.0f) << i;
    }
}

TEST_F(EditorsTest, TheInfoPanelTakesThePlaceOfThePitchersAndGivesItBack)
{
    Open(scenes::kRotation);
    EXPECT_FALSE(driver.Visible(editors::kInfo));
    driver.Click(editors::kShowInfo);
    EXPECT_TRUE(driver.Visible(editors::kInfo));
    // The two panels exclude each other; showing one without hiding the other would fail here.
    EXPECT_FALSE(driver.Visible(editors::kPitchers));
    driver.Click(editors::kCloseInfo);
    EXPECT_TRUE(driver.Visible(editors::kPitchers));
    EXPECT_FALSE(driver.Visible(editors::kInfo));
}

TEST_F(EditorsTest, ChoosingTheLeftFielderLocksTheInfieldThenTheCentreFielderSwaps)
{
    Open(scenes::kDefense);
    Player* left = At(user(), "LF");
    Player* centre = At(user(), "CF");
    ASSERT_NE(left, nullptr);
    ASSERT_NE(centre, nullptr);
    driver.Click(editors::DefenseCardButton("LF"));
    for (const char* pos : {"C", "SS", "2B", "1B", "3B", "DH"}) {
        EXPECT_FALSE(driver.Interactable(editors::DefenseCardButton(pos))) << pos;
    }
    driver.Click(editors::DefenseCardButton("CF"));
    EXPECT_EQ(left->position, "CF");
    EXPECT_EQ(centre->position, "LF");
    // A card belongs to a position and not to a player, so the LF card now shows the former centre
    // fielder.
    EXPECT_EQ(driver.ReadText(editors::DefenseCard("LF") + "/Name"), centre->lname);
    // The swap lifts every lock.
    for (const char* pos : {"SS", "2B", "1B", "3B", "DH", "RF"}) {
        // C is missing from this list because the catcher's card is locked even when nobody is
        // chosen.
        EXPECT_TRUE(driver.Interactable(editors::DefenseCardButton(pos))) << pos;
    }
    auto reloaded = Reloaded();
    EXPECT_EQ(Who(At(*reloaded->league().userTeam, "CF")), Who(left));
    EXPECT_EQ(Who(At(*reloaded->league().userTeam, "LF")), Who(centre));
}

TEST_F(EditorsTest, AChosenFielderLeavesOnlyHisGroupChoosable)
{
    struct Case {
        const char* chosen;
        std::set<std::string> choosable;
    };
    // The cases spell out three groups whose members may trade places: LF, CF and RF; SS and 2B;
    // 1B, 3B and DH.
    const Case cases[] = {
        {"CF", {"LF", "RF"}},
        {"SS", {"2B"}},
        {"2B", {"SS"}},
        {"DH", {"1B", "3B"}},
        {"3B", {"1B", "DH"}},
    };
    for (const Case& c : cases) {
        // Opened anew for each case, so that every one starts with no card chosen.
        Open(scenes::kDefense);
        driver.Click(editors::DefenseCardButton(c.chosen));
        for (const char* pos : DefensePositioning::kPositions) {
            // The std::string makes this compare the text and not two pointers. The chosen card is
            // skipped because it stays tappable, to take the choice back.
            if (pos == std::string(c.chosen)) {
                continue;
            }
            EXPECT_EQ(driver.Interactable(editors::DefenseCardButton(pos)), c.choosable.contains(pos))
                << c.chosen << " chosen, " << pos;
        }
        // Un-choosing lifts the locks again.
        driver.Click(editors::DefenseCardButton(c.chosen));
        // LF and SS are in different groups, so in each case at least one of them was locked
        // before this tap.
        EXPECT_TRUE(driver.Interactable(editors::DefenseCardButton("LF"))) << c.chosen;
        EXPECT_TRUE(driver.Interactable(editors::DefenseCardButton("SS"))) << c.chosen;
    }
}

TEST_F(EditorsTest, TheCatcherAndInjuryReplacementsCannotBeChosen)
{
    // One replacement for each of the two screens opened below; the neighbouring LF and starter 0
    // stay choosable, which shows that the lock is per player.
    At(user(), "RF")->isReplacement = true;
    user().rotation.at(1)->isReplacement = true;
    Open(scenes::kDefense);
    EXPECT_FALSE(driver.Interactable(editors::DefenseCardButton("C")));
    EXPECT_FALSE(driver.Interactable(editors::DefenseCardButton("RF")));
    EXPECT_TRUE(driver.Interactable(editors::DefenseCardButton("LF")));
    Open(scenes::kRotation);
    EXPECT_FALSE(driver.Interactable(editors::RotationCardButton(1)));
    // A replacement's card also looks different: its red channel is 195/255, about 0.76.
    EXPECT_EQ(driver.ReadColor(editors::RotationCardButton(1)).r, 195.0f / 255.0f);
    EXPECT_TRUE(driver.Interactable(editors::RotationCardButton(0)));
}

TEST_F(EditorsTest, NothingCanBeChosenWhileRostersAreFilled)
{
    pny.franchiseManager.state = State::rosterFill;
    Open(scenes::kLineup);
    for (int i = 0; i < 9; ++i) {
        EXPECT_FALSE(driver.Interactable(editors::LineupCardButton(i))) << i;
    }
    Open(scenes::kRotation);
    for (int i = 0; i < 6; ++i) {
        EXPECT_FALSE(driver.Interactable(editors::RotationCardButton(i))) << i;
    }
    Open(scenes::kDefense);
    for (const char* pos : DefensePositioning::kPositions) {
        EXPECT_FALSE(driver.Interactable(editors::DefenseCardButton(pos))) << pos;
    }
    // The screen has to say something about the lock; the wording is left open.
    EXPECT_FALSE(driver.ReadText(editor_page::kNote).empty());
    // The team is still shown.
    EXPECT_EQ(driver.ReadText(editors::DefenseCard("C") + "/Name"), At(user(), "C")->lname);
}

TEST_F(EditorsTest, FromTheHubToTheLineupASwapAndBackIsSaved)
{
    Open(scenes::kFranchiseHome);
    driver.Click("Canvas/Lineup");
    ASSERT_EQ(driver.SceneName(), scenes::kLineup);
    // Slots count from 0, so 1 and 4 are the second and fifth batters.
    const std::string second = Who(user().lineup[1].get());
    const std::string fifth = Who(user().lineup[4].get());
    driver.Click(editors::LineupCardButton(1));
    driver.Click(editors::LineupCardButton(4));
    driver.Click(editor_page::kBack);
    EXPECT_EQ(driver.SceneName(), scenes::kFranchiseHome);
    // Read only after the way back to the hub, so leaving the editor must not undo or overwrite
    // the swap.
    auto reloaded = Reloaded();
    EXPECT_EQ(Who(reloaded->league().userTeam->lineup[1].get()), fifth);
    EXPECT_EQ(Who(reloaded->league().userTeam->lineup[4].get()), second);
}

TEST_F(EditorsTest, ScreenshotsWithACardChosen)
{
    screen_test::Screenshot shot;
    Open(scenes::kDefense);
    driver.Click(editors::DefenseCardButton("LF"));
    shot.Shoot(app, "defense_chosen.png");
    EXPECT_GT(shot.Drawn({120, 170, 230, 104}), 200);
    // Puts a replacement's card, a chosen card and ordinary ones into the same picture.
    user().rotation.at(2)->isReplacement = true;
    Open(scenes::kRotation);
    driver.Click(editors::RotationCardButton(0));
    shot.Shoot(app, "rotation_chosen.png");
    EXPECT_GT(shot.Drawn({24, 136, 1232, 78}), 200);
}

}  // namespace
}  // namespace pennantry::editors_test
