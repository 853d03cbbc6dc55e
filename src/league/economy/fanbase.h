#pragma once

#include <string>

namespace pennantry {

class Pennantry;
class Team;

// Fan support of one team, driven by ticket and concession prices, the
// record and the stadium. The formulas read the user team (see MeterTeam).
class Fanbase {
public:
    // Its part of the text save (league/save).
    std::string GetSaveString() const;
    static constexpr int threshold_1 = 25;
    static constexpr int threshold_2 = 50;
    static constexpr int threshold_3 = 75;

    /* rules as plain numbers */
    // Fan points of a price level 1 to 10; std::out_of_range outside it.
    static int PriceValue(int level);
    // s = trunc((q + P) x 0.8) + trunc((stadium - 5) x 1.2).
    static int SupportScore(int q, int pricePoints, int stadiumLevel);
    // Fan support 0 to 100 for a score s.
    static int SupportForScore(int s);
    static float ByteMultForScore(int s);

    /* the meter */
    // Prices 5, 2, 3, 5, then the support.
    void FanbaseInit();
    void CalculateFanbaseSupport();
    void CalculateFanbaseByteMult();
    // Fan points of all four prices, of the ticket, of the three concessions.
    int GetTotal() const;
    int GetPricesTotal() const;
    int GetConcessionTotal() const;

    Pennantry* pny = nullptr;
    // The team this meter belongs to; the formulas fall back to it while no
    // user team is chosen (a new league's first teams).
    Team* team = nullptr;
    int morale_max = 100;
    int morale_min = 0;
    int morale = 0;
    int ticketPrices = 5;
    int sodaPrices = 2;
    int hotdogPrices = 3;
    int beerPrices = 5;
    float byteMult = 1.0f;

private:
    int CurrentScore() const;
};

}  // namespace pennantry
