/*
 * Prices a one-for-one player trade with optional draft picks, decides the CPU team's answer and
 * carries the swap out. Players and picks become points through a grade table and a round switch;
 * AskingValue and OfferValue add them up for their sides, and AnswerTrade weighs the sums together
 * with the CPU team's record. AnswerTrade changes neither the teams nor the offer, so a caller has
 * to run PerformTrade to complete an accepted trade. PerformTrade checks who holds what before it
 * changes either team.
 */
#include "league/franchise/trade.h"

#include <algorithm>
#include <array>
#include <span>
#include <stdexcept>

#include "engine/core/random.h"
#include "league/team/team.h"

namespace pennantry {
namespace {

struct GradeValue {
    int grade;
    int base;
    int potentialBonus;
};
constexpr std::array<GradeValue, 7> kGradeValues{{
    {20, 5, 0}, {30, 15, 1}, {40, 25, 3}, {50, 40, 10}, {60, 55, 20}, {70, 75, 30}, {80, 120, 40},
}};

// Matches exact grades: 55, say, is not in the table and gives 0. The member pointer selects the
// column, so base values and potential bonuses share one search.
int Lookup(int grade, int GradeValue::*field)
{
    for (const GradeValue& g : kGradeValues) {
        if (g.grade == grade) {
            return g.*field;
        }
    }
    return 0;
}

std::span<const std::string_view> GroupOf(std::string_view pos)
{
    // Static storage is required: the returned span still refers to these arrays after the
    // function has ended.
    static constexpr std::string_view sp[] = {"SP"}, rp[] = {"RP"}, of[] = {"LF", "CF", "RF"}, c[] = {"C"},
                                      mif[] = {"SS", "2B"}, cif[] = {"1B", "3B", "DH"};
    if (pos == "SP") return sp;
    if (pos == "RP") return rp;
    if (pos == "LF" || pos == "CF" || pos == "RF") return of;
    if (pos == "C") return c;
    if (pos == "SS" || pos == "2B") return mif;
    return cif;
}

bool Holds(const std::vector<PlayerPtr>& players, const PlayerPtr& p)
{
    return p != nullptr && std::find(players.begin(), players.end(), p) != players.end();
}

// PerformTrade runs AllHeld before this, because erase needs an element that find has found.
void MovePicks(std::vector<DraftPickPtr>& picks, Team& from, Team& to)
{
    for (const DraftPickPtr& pick : picks) {
        pick->currentTeamOwner = &to;
        from.picks.erase(std::find(from.picks.begin(), from.picks.end(), pick));
        to.picks.push_back(pick);
    }
    picks.clear();
}

bool AllHeld(const std::vector<DraftPickPtr>& offered, const Team& holder)
{
    return std::all_of(offered.begin(), offered.end(), [&holder](const DraftPickPtr& pick) {
        return pick != nullptr && std::find(holder.picks.begin(), holder.picks.end(), pick) != holder.picks.end();
    });
}

}  // namespace

int TradePlayerValue(const Player& p)
{
    const int base = Lookup(p.fv, &GradeValue::base);
    if (p.fv == 80 || p.fv_potential == p.fv) {
        return base;
    }
    // A 50 with potential 60 is worth 40 + 20 = 60.
    return base + Lookup(p.fv_potential, &GradeValue::potentialBonus);
}

int TradePickValue(int round)
{
    switch (round) {
    case 1: return 33;
    case 2: return 22;
    case 3: return 11;
    default: return 0;
    }
}

bool SameTradeGroup(std::string_view asked, std::string_view candidate)
{
    const auto group = GroupOf(asked);
    return std::find(group.begin(), group.end(), candidate) != group.end();
}

std::vector<PlayerPtr> TradeCandidates(const Team& user, const Player& asked)
{
    std::vector<PlayerPtr> out;
    for (const PlayerPtr& p : user.players) {
        if (out.size() < kMaxTradeCandidates && SameTradeGroup(asked.position, p->position)) {
            out.push_back(p);
        }
    }
    return out;
}

double TradeWinningPercentage(const Team& t)
{
    const int games = t.wins + t.losses;
    return games > 0 ? static_cast<double>(t.wins) / games : 0.5;
}

int AskingValue(const TradeOffer& offer)
{
    int v = offer.asked != nullptr ? TradePlayerValue(*offer.asked) : 0;
    for (const DraftPickPtr& pick : offer.cpuPicks) {
        v += TradePickValue(pick->Round);
    }
    return v;
}

int OfferValue(const TradeOffer& offer)
{
    if (offer.offered == nullptr) {
        return 0;
    }
    int v = TradePlayerValue(*offer.offered);
    for (const DraftPickPtr& pick : offer.userPicks) {
        v += TradePickValue(pick->Round);
    }
    return v;
}

float TradeInterest(const TradeOffer& offer)
{
    const int asking = AskingValue(offer);
    const int value = OfferValue(offer);
    if (value == 0) {
        return 0;
    }
    // A player worth nothing asked for alone: any offer covers him.
    return asking > 0 ? static_cast<float>(value) / static_cast<float>(asking) : 1.0f;
}

TradeAnswer AnswerTrade(const Team& cpu, const TradeOffer& offer)
{
    const std::string rejected = cpu.location + " has rejected your trade offer.";
    if (offer.asked == nullptr || offer.offered == nullptr) {
        return {false, rejected};
    }
    const int asking = AskingValue(offer);
    const int value = OfferValue(offer);
    const double pct = TradeWinningPercentage(cpu);
    if (value < asking) {
        // Example: a 60 with potential 70 asks 55 + 30 = 85, three quarters of which is 63.75. An
        // offer of 62 gets the draw if the team's percentage is below 0.43; an offer of 73 gets
        // the reply that more is needed. The random number is drawn in this branch alone, so the
        // other answers leave the rules' random sequence untouched.
        if (asking * 0.75 > value && pct < 0.43) {
            if (engine::RulesRandom().Range(0, 100, "trade.accept") < 10) {
                return {true, cpu.location + " has accepted your trade offer."};
            }
            return {false, rejected};
        }
        return {false, rejected + " They would need more to consider trading this player away."};
    }
    if (offer.asked->fv > 60 && pct > 0.57) {
        return {false, rejected + " They're in the playoff hunt and need this player down the stretch."};
    }
    return {true, cpu.location + " has accepted your trade offer."};
}

void PerformTrade(Team& user, Team& cpu, TradeOffer& offer)
{
    if (!Holds(user.players, offer.offered) || !Holds(cpu.players, offer.asked) || !AllHeld(offer.userPicks, user) ||
        !AllHeld(offer.cpuPicks, cpu)) {
        throw std::invalid_argument("trade: a player or pick is no longer where the offer found it");
    }
    // Positions are swapped before SetPosCat and the roster rebuilds, so both players already hold
    // the position they take over.
    std::swap(offer.offered->position, offer.asked->position);
    offer.offered->SetPosCat();
    offer.asked->SetPosCat();
    *std::find(user.players.begin(), user.players.end(), offer.offered) = offer.asked;
    *std::find(cpu.players.begin(), cpu.players.end(), offer.asked) = offer.offered;
    user.UpdateRosterPostTrade();
    cpu.UpdateRosterPostTrade();
    // The payrolls follow the players at once, so the trade's save holds them.
    user.UpdateSalary();
    cpu.UpdateSalary();
    MovePicks(offer.userPicks, user, cpu);
    // MovePicks empties the offer's pick lists, so an offer that held picks no longer has its full
    // value once the trade is done.
    MovePicks(offer.cpuPicks, cpu, user);
}

}  // namespace pennantry
