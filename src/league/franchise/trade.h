#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "league/franchise/draft_pick.h"
#include "league/player/player.h"

namespace pennantry {

class Team;

// Trades with a CPU club: one player for one player of the same position
// group, with draft picks on either side, judged by the values below.

// What a player is worth in a trade, from his grade and potential: the base
// 5, 15, 25, 40, 55, 75, 120 for 20 to 80 (0 off the scale), plus a bonus by
// potential when it differs from the grade (30 +1, 40 +3, 50 +10, 60 +20,
// 70 +30, 80 +40); grade 80 is worth 120 whatever its potential.
int TradePlayerValue(const Player& p);
// A pick by round: 33, 22, 11; 0 for any other round.
int TradePickValue(int round);

// Whether `candidate` plays in the group of `asked`: SP; RP; the outfield;
// C; SS and 2B; and 1B, 3B, DH with anything else.
bool SameTradeGroup(std::string_view asked, std::string_view candidate);
inline constexpr size_t kMaxTradeCandidates = 3;
// The user's players of the asked player's group, in roster order, at most three.
std::vector<PlayerPtr> TradeCandidates(const Team& user, const Player& asked);

// wins / (wins + losses), 0.5 before the first game.
double TradeWinningPercentage(const Team& t);

struct TradeOffer {
    PlayerPtr asked;    // the CPU team's player
    PlayerPtr offered;  // the user's player; none until one is chosen
    std::vector<DraftPickPtr> userPicks;
    std::vector<DraftPickPtr> cpuPicks;
};

// The asked player's value plus the CPU picks'.
int AskingValue(const TradeOffer& offer);
// The offered player's value plus the user picks'; 0 while none is offered.
int OfferValue(const TradeOffer& offer);
// Offer over asking for the bar; 0 with no player offered. Above 1 when the
// offer exceeds the asking (the bar clamps it to its frame).
float TradeInterest(const TradeOffer& offer);

struct TradeAnswer {
    bool accepted = false;
    std::string message;
};
// The CPU team's answer. Below the asking, a team under 0.43 offered less
// than three quarters of it takes the offer one time in ten (the draw
// "trade.accept", 0 to 99, below 10); at or above the asking a team over
// 0.57 keeps a player graded above 60.
TradeAnswer AnswerTrade(const Team& cpu, const TradeOffer& offer);

// The swap: the two players exchange positions and roster places, the
// derived lists are rebuilt on both teams and the picks change hands.
// Nothing is changed, and std::invalid_argument thrown, when the offered
// player is not the user's, the asked one not the CPU team's, or a pick not
// held by the side that offers it.
void PerformTrade(Team& user, Team& cpu, TradeOffer& offer);

}  // namespace pennantry
