/*
 * Tests the two things Bytes buy on a player card: a rating point and a longer contract. Each test
 * fixes the grade, and for contracts also age and years, because the prices and the rise follow
 * from the player; balance and payroll are then set exactly at a limit or one unit past it. A
 * purchase must change player, balance and save count together, and a refusal must leave its
 * confirm button out of reach.
 */
#include <gtest/gtest.h>

#include "league/economy/roster_prices.h"
#include "roster_fixture.h"

namespace pennantry {
namespace {

class RosterTraining : public roster_test::RosterTest {
protected:
    // Card 0's player with room to grow in his first rating row, at grade 50.
    Player& Trainee()
    {
        Player& p = Shown(user(), 0);
        p.fv = 50;
        // Pitchers and hitters have different first rows, so pointers let the same two assignments
        // serve both. A rating of 4 under a potential of 6 keeps row 1 open; at 4 of 4 it is
        // closed, as a later test shows.
        int* rating = p.IsPitcher() ? &p.velo : &p.hit;
        int* potential = p.IsPitcher() ? &p.velo_potential : &p.hit_potential;
        *rating = 4;
        *potential = 6;
        return p;
    }
    int& FirstRating(Player& p) { return p.IsPitcher() ? p.velo : p.hit; }
};

TEST_F(RosterTraining, ABalanceAtThePriceBuysOnePointSavesAndOpensTheScreenAgain)
{
    Player& p = Trainee();
    // The balance equals the price, 2048 at grade 50, so it must end at exactly 0: having just
    // enough is enough.
    pny.bytes.bytes = TrainingPrice(50);
    Open(scenes::kRoster);
    OpenCard(0);
    driver.Click(roster::kTrain);
    EXPECT_EQ(driver.ReadText(roster::kTrainingPrice), "2048");
    driver.Click(roster::kTrainingRow(1));
    EXPECT_EQ(driver.ReadText(roster::kTrainingConfirmText), "Training will cost 2048 Bytes. Do you want to continue?");
    const int saves = league.saves.Count("SaveGame");
    driver.Click(roster::kTrainingConfirm);
    EXPECT_EQ(FirstRating(p), 5);
    EXPECT_EQ(pny.bytes.bytes, 0);
    EXPECT_EQ(pny.bytes.bytesSpent, 2048);
    EXPECT_EQ(league.saves.Count("SaveGame"), saves + 1);
    EXPECT_EQ(driver.SceneName(), scenes::kRoster);
    EXPECT_TRUE(driver.Visible(roster::kCard(0))) << "the screen starts again on the grid";
    EXPECT_FALSE(driver.Visible(roster::kTraining));
}

TEST_F(RosterTraining, OneByteShortIsToldAndChangesNothing)
{
    Player& p = Trainee();
    // 2048 - 1 = 2047, the largest balance that must be refused.
    pny.bytes.bytes = TrainingPrice(50) - 1;
    const int saves = league.saves.Count("SaveGame");
    Open(scenes::kRoster);
    OpenCard(0);
    driver.Click(roster::kTrain);
    driver.Click(roster::kTrainingRow(1));
    EXPECT_EQ(driver.ReadText(roster::kTrainingConfirmText),
              "Training will cost 2048 Bytes. Unfortunately you do not have enough Bytes to purchase this upgrade.");
    EXPECT_FALSE(driver.TryClick(roster::kTrainingConfirm));
    driver.Click(roster::kTrainingCancel);
    EXPECT_TRUE(driver.Visible(roster::kTrainingCard));
    EXPECT_EQ(FirstRating(p), 4);
    EXPECT_EQ(pny.bytes.bytes, 2047);
    EXPECT_EQ(league.saves.Count("SaveGame"), saves);
}

TEST_F(RosterTraining, ARatingAtItsPotentialCannotBeChosen)
{
    Player& p = Trainee();
    (p.IsPitcher() ? p.velo_potential : p.hit_potential) = 4;
    Open(scenes::kRoster);
    OpenCard(0);
    driver.Click(roster::kTrain);
    EXPECT_FALSE(driver.Interactable(roster::kTrainingRow(1)));
}

TEST_F(RosterTraining, ResigningAtTheBudgetIsAllowedAndOneMillionMoreIsNot)
{
    Player& p = Shown(user(), 1);
    p.fv = 40;
    p.age = 25;
    p.contract_years = 2;
    p.salary = 5;
    Team& team = user();
    pny.bytes.bytes = 1024;
    // The owner's payroll is the limit and the team's payroll is what counts against it. With a
    // rise of 1, 150 becomes 151 and is refused, while 149 becomes 150 and passes.
    team.owner.payroll = 150;

    team.payroll = 150;  // one million over once the rise is added
    const int saves = league.saves.Count("SaveGame");
    Open(scenes::kRoster);
    OpenCard(1);
    ASSERT_TRUE(driver.Interactable(roster::kResign));
    driver.Click(roster::kResign);
    EXPECT_EQ(driver.ReadText(roster::kResignText),
              "It will cost 1024 Bytes to re-sign this player, and their salary will increase by $1M. "
              "Unfortunately, you cannot afford to re-sign this player.");
    EXPECT_FALSE(driver.Interactable(roster::kResignConfirm));
    driver.Click(roster::kResignCancel);
    driver.Click(roster::kPlayerBack);

    // Changed with the card closed; opening it again and pressing Re-sign gives the new answer
    // without reloading the scene.
    team.payroll = 149;
    OpenCard(1);
    driver.Click(roster::kResign);
    EXPECT_EQ(driver.ReadText(roster::kResignText),
              "It will cost 1024 Bytes to re-sign this player, and their salary will increase by $1M. "
              "Do you want to re-sign them?");
    driver.Click(roster::kResignConfirm);
    EXPECT_EQ(p.contract_years, 3);
    EXPECT_EQ(p.salary, 6);
    EXPECT_EQ(pny.bytes.bytes, 0);
    EXPECT_EQ(league.saves.Count("SaveGame"), saves + 1);
    EXPECT_EQ(driver.SceneName(), scenes::kRoster);
    OpenCard(1);
    EXPECT_FALSE(driver.Interactable(roster::kResign)) << "once re-signed, not again until a reload";
}

TEST_F(RosterTraining, ARaiseCountsAgainstTheBudgetForTheNextResigning)
{
    Team& team = user();
    for (int k : {1, 2}) {
        Player& p = Shown(team, k);
        p.fv = 40;
        p.age = 25;
        p.contract_years = 2;
    }
    // Brings the payroll up to date with the salaries first, as the limit on the next line is
    // built on it.
    team.UpdateSalary();
    // Room for one rise of $1M.
    team.owner.payroll = team.payroll + 1;
    // Four times the 1024 Bytes charged above for the same grade, age and contract, so the second
    // refusal comes from the budget and not from the balance.
    pny.bytes.bytes = 4096;
    Open(scenes::kRoster);
    OpenCard(1);
    driver.Click(roster::kResign);
    driver.Click(roster::kResignConfirm);
    EXPECT_EQ(team.payroll, team.owner.payroll);
    OpenCard(2);
    driver.Click(roster::kResign);
    EXPECT_FALSE(driver.Interactable(roster::kResignConfirm)) << "the budget is used up";
}

TEST_F(RosterTraining, ResigningNeedsTheWholePrice)
{
    Player& p = Shown(user(), 1);
    p.fv = 40;
    p.age = 25;
    p.contract_years = 2;
    // One Byte under the price of 1024, with 50 of payroll room left, so only the balance can stop
    // the re-signing.
    pny.bytes.bytes = 1023;
    user().owner.payroll = 150;
    user().payroll = 100;
    Open(scenes::kRoster);
    OpenCard(1);
    driver.Click(roster::kResign);
    EXPECT_FALSE(driver.Interactable(roster::kResignConfirm));
}

}  // namespace
}  // namespace pennantry
