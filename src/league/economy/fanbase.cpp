/*
 * Turns prices, results and the stadium into fan support and a reward multiplier. The four price
 * levels become points, CurrentScore joins them with the team's win quantifier and stadium level,
 * and that score feeds both SupportForScore and ByteMultForScore. The prices are plain fields, so
 * a change to one shows only after CalculateFanbaseSupport is called.
 */
#include "league/economy/fanbase.h"

#include <array>
#include <cmath>
#include <stdexcept>
#include <string>

#include "league/economy/meter_bands.h"
#include "league/economy/meter_team.h"
#include "league/core/pennantry.h"

namespace pennantry {

int Fanbase::PriceValue(int level)
{
    static constexpr std::array<int, 10> kPoints = {8, 6, 4, 2, 1, -1, -2, -4, -6, -8};
    if (level < 1 || level > 10) {
        throw std::out_of_range("price level " + std::to_string(level) + " is outside 1 to 10");
    }
    return kPoints[static_cast<size_t>(level - 1)];
}

int Fanbase::SupportScore(int q, int pricePoints, int stadiumLevel)
{
    // Each part is cut toward zero on its own. With the opening prices (12 points), `q` 0 and
    // stadium level 2, 9.6 gives 9 and -3.6 gives -3: score 6.
    return static_cast<int>(std::trunc((q + pricePoints) * 0.8)) +
           static_cast<int>(std::trunc((stadiumLevel - 5) * 1.2));
}

int Fanbase::SupportForScore(int s)
{
    // Score 6 gives 4000 / 66 = 60; scores from 32 up give 100, and from -34 down 0.
    const int v = s * 100 + 3400;
    const int support = v < 6666 ? v / 66 : 100;
    return support < 0 ? 0 : support;
}

float Fanbase::ByteMultForScore(int s)
{
    static constexpr MultiplierBand kBands[] = {
        {INT_MIN, -21, 0.125f}, {-20, -8, 0.166f}, {-7, -5, 0.25f}, {-4, -3, 0.5f}, {-2, -1, 0.75f}, {0, 0, 1.0f},
        {1, 5, 1.25f},          {6, 8, 2.0f},      {9, 13, 4.0f},   {14, 20, 6.0f}, {21, INT_MAX, 8.0f},
    };
    return FindBand<float>(kBands, s).value_or(1.0f);
}

void Fanbase::FanbaseInit()
{
    ticketPrices = 5;
    sodaPrices = 2;
    hotdogPrices = 3;
    beerPrices = 5;
    CalculateFanbaseSupport();
}

int Fanbase::CurrentScore() const
{
    const Team& t = MeterTeam(pny, team);
    return SupportScore(t.GetTeamWinPercentageQuantifier(), GetTotal(), t.morale.stadium_facilities);
}

void Fanbase::CalculateFanbaseSupport()
{
    morale = SupportForScore(CurrentScore());
    CalculateFanbaseByteMult();
    if (pny != nullptr) {
        // Must follow the new `byteMult`, which the stored product reads when this is the user
        // team's meter.
        pny->bytes.GetByteMultiplier();
    }
}

void Fanbase::CalculateFanbaseByteMult() { byteMult = ByteMultForScore(CurrentScore()); }

int Fanbase::GetTotal() const { return GetPricesTotal() + GetConcessionTotal(); }

int Fanbase::GetPricesTotal() const { return PriceValue(ticketPrices); }

int Fanbase::GetConcessionTotal() const
{
    return PriceValue(sodaPrices) + PriceValue(hotdogPrices) + PriceValue(beerPrices);
}

}  // namespace pennantry
