/*
 * Checks the texts and the four rating bars that ReadPlayerCard makes from a Player. The position
 * decides which four ratings appear, and the summary of whether a player can still improve looks
 * at those four alone.
 */
#include "league/views/player_card_view.h"

#include <gtest/gtest.h>

#include "league/player/player.h"

namespace pennantry {
namespace {

TEST(PlayerCardView, APitcherShowsHisFourPitchingRatingsAndHisOwnContract)
{
    Player p;
    p.position = "RP";
    p.fname = "Ana";
    p.lname = "Reyes";
    p.age = 29;
    p.handedness = Handedness::left;
    p.fv = 50;
    p.fv_potential = 60;
    p.salary = 12;
    p.contract_years = 2;
    p.velo = 7;
    p.velo_potential = 9;
    // Rating and potential are level here, so this is the one bar that cannot rise.
    p.movement = p.movement_potential = 4;
    p.control = 5;
    p.control_potential = 6;
    p.stamina = 2;
    p.stamina_potential = 8;
    p.hit = 1;
    p.hit_potential = 9;  // a hitting rating does not show on a pitcher's card

    const PlayerCardView card = ReadPlayerCard(p);

    EXPECT_EQ(card.posName, "RP - Ana Reyes");
    EXPECT_EQ(card.age, "Age: 29");
    EXPECT_EQ(card.batThrow, "Bat/Throw: left");
    EXPECT_EQ(card.fv, "FV: 50/60");
    EXPECT_EQ(card.contract, "Contract: $12M (2Y)");
    const char* captions[] = {"VEL:", "MVT:", "CTL:", "STM:"};
    const int ratings[] = {7, 4, 5, 2};
    // True where the potential is above the rating: 7 of 9, 5 of 6 and 2 of 8, but not 4 of 4.
    const bool rise[] = {true, false, true, true};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(card.ratings[i].caption, captions[i]);
        EXPECT_EQ(card.ratings[i].rating, ratings[i]);
        EXPECT_FLOAT_EQ(card.ratings[i].fill, static_cast<float>(ratings[i]) / 10.0f);
        EXPECT_EQ(card.ratings[i].canRise, rise[i]) << captions[i];
    }
    // Potential uses the same scale of ten as the rating: 8 / 10.
    EXPECT_FLOAT_EQ(card.ratings[3].potentialFill, 0.8f);
    EXPECT_FALSE(card.AllAtPotential());
}

TEST(PlayerCardView, AHitterShowsHitPowerSpeedAndDefense)
{
    Player p;
    p.position = "SS";
    p.hit = p.hit_potential = 3;
    p.power = p.power_potential = 4;
    p.speed = p.speed_potential = 5;
    p.defense = p.defense_potential = 6;
    // Velocity is far below its potential but is not on a hitter's card, so AllAtPotential must
    // still be true.
    p.velo = 1;
    p.velo_potential = 9;

    const PlayerCardView card = ReadPlayerCard(p);

    EXPECT_EQ(card.ratings[0].caption, "HIT:");
    EXPECT_EQ(card.ratings[3].caption, "DEF:");
    EXPECT_EQ(card.ratings[2].rating, 5);
    // No handedness was set, so this is the text for a Player's default.
    EXPECT_EQ(card.batThrow, "Bat/Throw: right");
    EXPECT_TRUE(card.AllAtPotential());
    // CardRatings names the rating by a pointer to the Player's field, so slot 2 can be tied to
    // speed itself and not just to an equal value.
    EXPECT_EQ(&Player::speed, CardRatings(p)[2].rating);
}

}  // namespace
}  // namespace pennantry
