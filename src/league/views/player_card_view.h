#pragma once

#include <array>
#include <string>
#include <string_view>

namespace pennantry {

class Player;

// The four ratings a player card shows, in row order: velocity, movement,
// control and stamina for a pitcher ("SP" or "RP"); hit, power, speed and
// defense for everyone else. Rows are numbered 1 to 4 by the cards' buttons.
struct CardRating {
    std::string_view caption;  // "VEL:", "HIT:", ...
    int Player::*rating;
    int Player::*potential;
};
const std::array<CardRating, 4>& CardRatings(const Player& p);

// One rating row as a card draws it.
struct CardRatingRow {
    std::string caption;
    int rating = 0;
    int potential = 0;
    float fill = 0;           // rating / 10
    float potentialFill = 0;  // potential / 10
    // Below its potential, so a point can still go there.
    bool canRise = false;
};

// The texts and rows that the level-up card and the training card share.
struct PlayerCardView {
    std::string posName;   // "SP - First Last"
    std::string age;       // "Age: 27"
    std::string batThrow;  // "Bat/Throw: right"
    std::string fv;        // "FV: 50/60"
    std::string contract;  // "Contract: $4M (2Y)"
    std::array<CardRatingRow, 4> ratings;

    // No rating can rise any more.
    bool AllAtPotential() const;
};

PlayerCardView ReadPlayerCard(const Player& p);
// The player's own salary and years: "Contract: $4M (2Y)".
std::string ContractText(const Player& p);

}  // namespace pennantry
