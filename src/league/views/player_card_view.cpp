/*
 * Prepares the texts and rating rows of a player card. A table chosen by the player's role names
 * the four ratings through member pointers, and the card reader walks it to fill the rows. Whether
 * a rating can still rise is settled when the card is read, so a card must be read again after the
 * player changes.
 */
#include "league/views/player_card_view.h"

#include <algorithm>

#include "league/player/player.h"
#include "league/views/view_text.h"

namespace pennantry {

namespace {

// Turns a rating into a share of its bar, 10 being a full one.
constexpr float kRatingScale = 10.0f;

std::string_view HandednessName(Handedness h) { return h == Handedness::left ? "left" : "right"; }

}  // namespace

// The tables hold member pointers and no player's values, so both are built once, shared by all
// players, and the returned reference stays valid.
const std::array<CardRating, 4>& CardRatings(const Player& p)
{
    static const std::array<CardRating, 4> kPitcher = {{{"VEL:", &Player::velo, &Player::velo_potential},
                                                        {"MVT:", &Player::movement, &Player::movement_potential},
                                                        {"CTL:", &Player::control, &Player::control_potential},
                                                        {"STM:", &Player::stamina, &Player::stamina_potential}}};
    static const std::array<CardRating, 4> kHitter = {{{"HIT:", &Player::hit, &Player::hit_potential},
                                                       {"PWR:", &Player::power, &Player::power_potential},
                                                       {"SPD:", &Player::speed, &Player::speed_potential},
                                                       {"DEF:", &Player::defense, &Player::defense_potential}}};
    // Everyone who is not a pitcher gets the hitter's table.
    return p.IsPitcher() ? kPitcher : kHitter;
}

bool PlayerCardView::AllAtPotential() const
{
    // One row below its potential is enough to make this false.
    return std::none_of(ratings.begin(), ratings.end(), [](const CardRatingRow& row) { return row.canRise; });
}

std::string ContractText(const Player& p)
{
    return "Contract: $" + std::to_string(p.salary) + "M (" + std::to_string(p.contract_years) + "Y)";
}

PlayerCardView ReadPlayerCard(const Player& p)
{
    PlayerCardView card{.posName = p.position + " - " + FullName(&p),
                        .age = "Age: " + std::to_string(p.age),
                        .batThrow = "Bat/Throw: " + std::string(HandednessName(p.handedness)),
                        .fv = "FV: " + std::to_string(p.fv) + "/" + std::to_string(p.fv_potential),
                        .contract = ContractText(p),
                        .ratings = {}};
    // The row order of this table is kept in the card, so index 0 here is the card's first row.
    const auto& ratings = CardRatings(p);
    for (size_t i = 0; i < ratings.size(); ++i) {
        const int rating = p.*ratings[i].rating;
        const int potential = p.*ratings[i].potential;
        // A rating of 7 with a potential of 9 gives fills of 0.7 and 0.9 and can rise; at 9 of 9
        // it cannot. The fills are not clamped, so a rating above 10 would give more than 1.
        card.ratings[i] = {.caption = std::string(ratings[i].caption),
                           .rating = rating,
                           .potential = potential,
                           .fill = static_cast<float>(rating) / kRatingScale,
                           .potentialFill = static_cast<float>(potential) / kRatingScale,
                           .canRise = rating < potential};
    }
    return card;
}

}  // namespace pennantry
