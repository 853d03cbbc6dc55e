/*
 * Drives the trade panel from a CPU team's card to the answer and back to the roster. Each test
 * asks for a player, sets grades so that the values of both sides are known, chooses a user card
 * and picks, and reads the bar, texts and buttons. `AskFor` has to come before `Candidate`, which
 * looks up the user's players against `asked`. The answer hangs on the values, the CPU team's
 * record and a random draw, so the tests set the record and force the draw where the outcome needs
 * it.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/random.h"
#include "league/franchise/trade.h"
#include "roster_fixture.h"
#include "screens/roster/roster_scene_manager.h"
#include "screens/roster/trade_panel.h"
#include "support/screenshot.h"

namespace pennantry {
namespace {

class RosterTrade : public roster_test::RosterTest {
protected:
    // The next team's card k opened and its Trade pressed; the CPU team.
    Team& AskFor(int k)
    {
        Open(scenes::kRoster);
        driver.Click(roster::kNextTeam);
        Team& cpu = *RosterSceneManager::Instance->currentTeam;
        // `asked` is looked up before the clicks, and `k` counts uninjured players just as the
        // cards do, so it names the same player as the card opened next.
        asked = Ask(cpu, k);
        OpenCard(k);
        driver.Click(roster::kTrade);
        return cpu;
    }
    // Turns the reference from `Shown` into the list's own pointer, which can still be looked for
    // in either team's list after a trade. `Shown` throws when there is no card `k`, so the
    // closing nullptr is not reached.
    PlayerPtr Ask(Team& cpu, int k)
    {
        Player& p = Shown(cpu, k);
        for (const PlayerPtr& q : cpu.players) {
            if (q.get() == &p) {
                return q;
            }
        }
        return nullptr;
    }
    // The user's first candidate for `asked`.
    PlayerPtr Candidate() { return TradeCandidates(user(), *asked).at(0); }
    static void Grade(Player& p, int fv, int potential)
    {
        p.fv = fv;
        p.fv_potential = potential;
    }
    // Compares pointers, so a different player with the same name does not count.
    static bool Has(const std::vector<PlayerPtr>& list, const PlayerPtr& p)
    {
        return std::find(list.begin(), list.end(), p) != list.end();
    }

    PlayerPtr asked;
};

TEST_F(RosterTrade, TheOfferShowsTheCandidatesAndTheBarFollowsTheChoice)
{
    Team& cpu = AskFor(0);
    ASSERT_TRUE(driver.Visible(roster::kTradeOffer));
    EXPECT_EQ(driver.ReadText("Canvas/trade/tradeView/cpuTeamLoc"), cpu.location);
    // The panel has three user cards; with two candidates, say, cards 0 and 1 must show and card 2
    // must not.
    const size_t n = TradeCandidates(user(), *asked).size();
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(driver.Visible(roster::kTradeUserCard(i)), i < static_cast<int>(n)) << i;
    }
    EXPECT_EQ(driver.ReadFill(roster::kTradeBar), 0);
    EXPECT_FALSE(driver.Interactable(roster::kTradeOfferButton));
    EXPECT_FALSE(driver.Interactable(roster::kTradeUserPick(1))) << "until a player is chosen";
    EXPECT_TRUE(driver.Interactable(roster::kTradeCpuPick(1)));

    // The panel is already open when the grades change. The values below still follow them,
    // because they are worked out when a card or pick is clicked.
    Grade(*asked, 70, 70);
    Grade(*Candidate(), 60, 60);
    driver.Click(roster::kTradeUserCardButton(0));
    driver.Click(roster::kTradeUserPick(1));
    EXPECT_FLOAT_EQ(driver.ReadFill(roster::kTradeBar), 1.0f) << "88 against 75, held in the frame";
    EXPECT_EQ(driver.ReadText(roster::kTradeValues), "Offer 88 / asking 75");
    driver.Click(roster::kTradeCpuPick(1));
    // The CPU team's first-round pick lifts the asking side from 75 to 108, so the bar falls from
    // full to 88 / 108, about 0.81. The offer can still be made below a full bar.
    EXPECT_FLOAT_EQ(driver.ReadFill(roster::kTradeBar), 88.0f / 108.0f);
    EXPECT_TRUE(driver.Interactable(roster::kTradeOfferButton));

    // The chosen card again: no player, the user's picks off and the bar empty.
    driver.Click(roster::kTradeUserCardButton(0));
    EXPECT_EQ(driver.ReadFill(roster::kTradeBar), 0);
    EXPECT_FALSE(driver.Interactable(roster::kTradeUserPick(1)));
    EXPECT_FALSE(driver.Interactable(roster::kTradeOfferButton));
}

TEST_F(RosterTrade, AnAcceptedTradeSwapsThePlayersMovesThePicksAndSaves)
{
    Team& cpu = AskFor(0);
    cpu.wins = 40;
    cpu.losses = 60;
    Grade(*asked, 80, 80);
    const PlayerPtr offered = Candidate();
    Grade(*offered, 60, 60);
    // Copied as strings before the trade, since each player takes over the other's position in it.
    const std::string askedPos = asked->position, offeredPos = offered->position;
    // Both picks are fetched while their first owners still hold them; the checks below follow
    // these same objects to their new owners.
    const DraftPickPtr userFirst = user().GetPickForRound(1), cpuThird = cpu.GetPickForRound(3);
    driver.Click(roster::kTradeUserCardButton(0));
    driver.Click(roster::kTradeUserPick(1));
    driver.Click(roster::kTradeCpuPick(3));
    const int saves = league.saves.Count("SaveGame");
    // 88 against 131 from a losing team: the one time in ten.
    engine::RulesRandom().Force("trade.accept", {9});
    // With a 40-60 record a draw of 9 is accepted here and a draw of 10 is refused in the next
    // test, so the two together hold the edge between yes and no.
    driver.Click(roster::kTradeOfferButton);
    EXPECT_EQ(driver.ReadText(roster::kTradeResultHeader), "Accepted!");
    EXPECT_EQ(driver.ReadText(roster::kTradeResultText), cpu.location + " has accepted your trade offer.");
    EXPECT_TRUE(Has(user().players, asked));
    EXPECT_TRUE(Has(cpu.players, offered));
    EXPECT_EQ(asked->position, offeredPos);
    EXPECT_EQ(offered->position, askedPos);
    EXPECT_EQ(userFirst->currentTeamOwner, &cpu);
    EXPECT_EQ(cpuThird->currentTeamOwner, &user());
    EXPECT_EQ(league.saves.Count("SaveGame"), saves + 1);
    EXPECT_FALSE(driver.Visible(roster::kTradeBackToOffer)) << "the same offer cannot be made twice";
    driver.Click(roster::kTradeToRoster);
    EXPECT_EQ(driver.SceneName(), scenes::kRoster);
}

TEST_F(RosterTrade, ARejectionSaysWhyChangesNothingAndLeadsBackToTheOffer)
{
    Team& cpu = AskFor(0);
    Grade(*asked, 80, 80);
    Grade(*Candidate(), 60, 60);
    // A copy of the list, so the comparison at the end notices a player swapped, missing or merely
    // moved.
    const std::vector<PlayerPtr> before = user().players;
    const int saves = league.saves.Count("SaveGame");
    driver.Click(roster::kTradeUserCardButton(0));
    // The record is changed after the card is chosen and still counts, as it is the offer button
    // that asks for the answer.
    cpu.wins = 40;
    cpu.losses = 60;
    engine::RulesRandom().Force("trade.accept", {10});
    driver.Click(roster::kTradeOfferButton);
    EXPECT_EQ(driver.ReadText(roster::kTradeResultHeader), "Rejected!");
    EXPECT_EQ(driver.ReadText(roster::kTradeResultText), cpu.location + " has rejected your trade offer.");
    driver.Click(roster::kTradeBackToOffer);
    EXPECT_TRUE(driver.Visible(roster::kTradeOffer));
    EXPECT_GT(driver.ReadFill(roster::kTradeBar), 0) << "the choices as they were";
    // At 50-50 the team is no longer a losing one: the same offer is turned down with the reason
    // added, and no draw is forced for it.
    cpu.wins = 50;
    cpu.losses = 50;
    driver.Click(roster::kTradeOfferButton);
    EXPECT_EQ(driver.ReadText(roster::kTradeResultText),
              cpu.location + " has rejected your trade offer. They would need more to consider trading this player "
                             "away.");
    EXPECT_EQ(user().players, before);
    EXPECT_EQ(league.saves.Count("SaveGame"), saves);
}

TEST_F(RosterTrade, PastTheDeadlineThePanelOffersNothing)
{
    pny.settings.tradesAllowed = false;
    AskFor(0);
    EXPECT_TRUE(driver.Visible(roster::kTradeView));
    EXPECT_FALSE(driver.Visible(roster::kTradeOffer));
    EXPECT_EQ(driver.ReadText(roster::kTradeNote), "The trade deadline has passed: trades open again in the offseason.");
    EXPECT_FALSE(driver.TryClick(roster::kTradeOfferButton));
    driver.Click(roster::kTradeBack);
    EXPECT_TRUE(driver.Visible(roster::kCard(0)));
}

TEST_F(RosterTrade, WithNoPlayerOfTheGroupTheUsersCardsAreHiddenAndSaySo)
{
    // Ask for the catcher of the next team while the user's catcher is listed elsewhere.
    Open(scenes::kRoster);
    driver.Click(roster::kNextTeam);
    Team& cpu = *RosterSceneManager::Instance->currentTeam;
    int k = 0;
    // Ends at the first card showing a catcher; without one, `Shown` throws past the last card and
    // the test fails instead of looping on.
    while (Shown(cpu, k).position != "C") {
        ++k;
    }
    // Done before the card is opened, so the panel finds nobody in the catcher's group when it
    // gathers the candidates.
    for (const PlayerPtr& p : user().players) {
        if (p->position == "C") {
            p->position = "DH";
        }
    }
    OpenCard(k);
    driver.Click(roster::kTrade);
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(driver.Visible(roster::kTradeUserCard(i)));
    }
    EXPECT_EQ(driver.ReadText(roster::kTradeNote), "You have no C or player of that group to offer for him.");
    // TryClick returns false where a click cannot land, which lets the test demand that the button
    // is out of reach.
    EXPECT_FALSE(driver.TryClick(roster::kTradeOfferButton));
    EXPECT_FALSE(driver.TryClick(roster::kTradeUserCardButton(0)));
}

TEST_F(RosterTrade, Screenshots)
{
    Team& cpu = AskFor(0);
    Grade(*asked, 60, 60);
    Grade(*Candidate(), 60, 60);
    driver.Click(roster::kTradeUserCardButton(0));
    driver.Click(roster::kTradeUserPick(2));
    driver.Frames(1);
    screen_test::Screenshot shot;
    shot.Shoot(app, "trade-offer.png");
    EXPECT_GT(shot.Drawn({60, 250, 120, 120}), 100) << "the first user card's portrait";
    // Grades are equal and the user adds a second-round pick, so at 0-0 the offer is accepted
    // without a forced draw.
    cpu.wins = cpu.losses = 0;
    driver.Click(roster::kTradeOfferButton);
    ASSERT_EQ(driver.ReadText(roster::kTradeResultHeader), "Accepted!");
    driver.Frames(1);
    shot.Shoot(app, "trade-accepted.png");

    driver.Click(roster::kTradeToRoster);
    driver.Frames(1);
    // Closed before the second `AskFor`, which opens the roster anew and so shows the panel in its
    // deadline state.
    pny.settings.tradesAllowed = false;
    AskFor(1);
    driver.Frames(1);
    shot.Shoot(app, "trade-deadline.png");
}

}  // namespace
}  // namespace pennantry
