/*
 * Checks the level-up cards that come after the line score and the results. The fixture finishes a
 * game without opening its screen; a test then sets experience, thresholds and ratings on the
 * players, and only after that calls OpenCards, which pages to the first card. From there the
 * tests spend points through the attribute buttons and follow the cards to the event card.
 */
#include <gtest/gtest.h>

#include <string>

#include "league/game/matchup.h"
#include "postgame_fixture.h"

namespace pennantry {
namespace {

class PostGameLevelUp : public postgame_test::PostGameTest {
protected:
    PostGameLevelUp()
    {
        franchise_test::FinishGame(league, 4, 2);
        user = pny.userTeam;
    }
    // Refers to the matchup's own line, so writing through it changes what the screen will read.
    // The player must have a line in this game.
    PlayerGameStats& Line(const PlayerPtr& p) { return *pny.matchup.GetPlayerGameStats(p.get()); }
    std::string Attr(int i, const char* suffix) const { return CardPath("attr" + std::to_string(i) + suffix); }
    // Opens the screen and goes on from the line score and the results.
    void OpenCards()
    {
        Open(scenes::kPostGame);
        driver.Click(postgame::kBoxscoreContinue);
        driver.Click(postgame::kResultsContinue);
    }

    Team* user = nullptr;
};

TEST_F(PostGameLevelUp, APlayerPastTwoThresholdsLevelsOnceAndKeepsTheRest)
{
    // Looked up while the current day is still the day of the game, before the screen closes it.
    const PlayerPtr starter = StarterForDay(*user, league.fm.currentDay);
    Line(starter).outsRecorded = 27;  // 45 experience
    starter->level_up_xp = 20;
    starter->current_xp = 0;
    starter->movement = 3;
    starter->movement_potential = 6;
    starter->salary = 4;
    starter->contract_years = 2;
    OpenCards();

    ASSERT_TRUE(driver.Visible(postgame::kLevelUpCard));
    EXPECT_FALSE(driver.Visible(postgame::kGameResults));
    EXPECT_EQ(Card("cardCount"), "Level up 1 of 1");
    EXPECT_EQ(Card("posName"), "SP - " + starter->fname + " " + starter->lname);
    EXPECT_EQ(Card("contract"), "Contract: $4M (2Y)") << "the player's own salary and years";
    EXPECT_EQ(Card("attr2_text"), "MVT:");
    // The bars fill in tenths: a rating of 3 gives 0.3 and its potential of 6 gives 0.6.
    EXPECT_FLOAT_EQ(driver.ReadFill(Attr(2, "/Fill")), 0.3f);
    EXPECT_FLOAT_EQ(driver.ReadFill(Attr(2, "pot/Fill")), 0.6f);
    EXPECT_FALSE(driver.Interactable(postgame::kLevelUpContinue)) << "the point is not spent yet";

    driver.Click(Attr(2, "Button"));

    EXPECT_EQ(starter->movement, 4);
    // 45 earned less the threshold of 20 leaves 25; the threshold itself then grows from 20 to 26,
    // so he ends one short of it.
    EXPECT_EQ(starter->current_xp, 25);
    EXPECT_EQ(starter->level_up_xp, 26);
    EXPECT_FLOAT_EQ(driver.ReadFill(Attr(2, "/Fill")), 0.4f);
    // Movement is now 4 with a potential of 6, so its button is off because the point is spent,
    // not because the rating is at its ceiling.
    for (int i = 1; i <= 4; ++i) {
        EXPECT_FALSE(driver.Interactable(Attr(i, "Button"))) << "one level per player per game";
    }
    driver.Click(postgame::kLevelUpContinue);
    EXPECT_EQ(driver.SceneName(), scenes::kFranchiseEvent);
    // Leaving the card must not apply the rise a second time.
    EXPECT_EQ(starter->movement, 4);
}

TEST_F(PostGameLevelUp, ACardWhereNoRatingCanRiseContinuesAtOnce)
{
    const PlayerPtr& p = user->lineup[0];
    franchise_test::RatingsAtPotential(*p);
    // Reaching the threshold exactly is enough to get a card.
    p->current_xp = p->level_up_xp;
    const int xp = p->current_xp;
    OpenCards();

    ASSERT_TRUE(driver.Visible(postgame::kLevelUpCard));
    EXPECT_EQ(Card("attr1_text"), "HIT:");
    for (int i = 1; i <= 4; ++i) {
        EXPECT_FALSE(driver.TryClick(Attr(i, "Button")));
    }
    // The threshold is taken off only when a rating rises, so his experience stays whole.
    EXPECT_EQ(p->current_xp, xp);
    driver.Click(postgame::kLevelUpContinue);
    EXPECT_EQ(driver.SceneName(), scenes::kFranchiseEvent);
}

TEST_F(PostGameLevelUp, EachPlayerAtHisLevelGetsHisCardInTheOrderFound)
{
    // Prepared as 4, then 1, but the cards are expected as 1, then 4: they follow the lineup.
    for (size_t i : {size_t{4}, size_t{1}}) {
        const PlayerPtr& p = user->lineup[i];
        p->current_xp = p->level_up_xp;
        p->hit = 1;
        p->hit_potential = 9;
    }
    OpenCards();
    EXPECT_EQ(Card("cardCount"), "Level up 1 of 2");
    EXPECT_EQ(Card("posName"), user->lineup[1]->position + " - " + user->lineup[1]->fname + " " + user->lineup[1]->lname);
    driver.Click(Attr(1, "Button"));
    driver.Click(postgame::kLevelUpContinue);
    EXPECT_EQ(Card("cardCount"), "Level up 2 of 2");
    EXPECT_EQ(Card("posName"), user->lineup[4]->position + " - " + user->lineup[4]->fname + " " + user->lineup[4]->lname);
    EXPECT_TRUE(driver.Interactable(Attr(1, "Button"))) << "a new card, a new point";
    driver.Click(Attr(1, "Button"));
    driver.Click(postgame::kLevelUpContinue);
    EXPECT_EQ(driver.SceneName(), scenes::kFranchiseEvent);
    EXPECT_EQ(user->lineup[1]->hit, 2);
    EXPECT_EQ(user->lineup[4]->hit, 2);
}

}  // namespace
}  // namespace pennantry
