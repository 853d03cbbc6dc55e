#pragma once

#include <array>
#include <string>
#include <vector>

namespace pennantry {

class Player;
struct PlayerStats;

// The career table of the large player card: a header, one row per season
// line and a totals row, batting columns for hitters and pitching columns for
// pitchers (position category SP or RP). Rates are written in fixed formats;
// a rate over nothing reads ".000", "0.00", "0.0" or "INF", never a division.
struct StatRowText {
    std::string year;
    std::string age;
    std::string games;
    // Columns "1" to "14" of the row objects.
    std::array<std::string, 14> columns;
};

struct CareerTable {
    // False when the player has no season line: every row stays hidden.
    bool hasLines = false;
    // A single line without games: the header shows, the rows and totals are empty.
    bool blank = false;
    StatRowText header;
    std::vector<StatRowText> rows;
    StatRowText totals;
};

// `currentYear` is the franchise's season; a line of an earlier season gives
// the player's age then, one year younger per season back.
CareerTable ReadCareerTable(const Player& p, int currentYear);

// Innings pitched as the card shows them: whole innings, ".", the outs left (17 outs: "5.2").
std::string InningsText(int outs);

// The player's awards by kind.
struct AwardCounts {
    int rookie = 0;
    int hitter = 0;
    int pitcher = 0;
    int mostValuable = 0;
};
AwardCounts CountAwards(const Player& p);

}  // namespace pennantry
