/*
 * Formats a player's season lines as the text of a career table and counts his awards. Each season
 * passes through the same row builder, and the totals row sends one summed line through it too, so
 * seasons and totals follow the same rules for rates. The pitcher or hitter choice is made once
 * per table and decides both header and columns.
 */
#include "league/views/career_stats_view.h"

#include "engine/core/number_format.h"
#include "league/player/player.h"

namespace pennantry {

namespace {

using engine::FormatFixed;

// Goes by the position category, not the position text.
bool IsCardPitcher(const Player& p) { return p.posCat == positionCategory::SP || p.posCat == positionCategory::RP; }

StatRowText Header(bool pitcher)
{
    // The order must match the cells that HitterColumns fills; the last four are the rates at
    // indexes 10 to 13.
    static const std::array<std::string, 14> kHitter = {"AB", "H",  "BB", "1B",  "2B",  "3B",  "HR",
                                                        "RBI", "SB", "CS", "AVG", "OBP", "SLG", "OPS"};
    // Paired in the same way with PitcherColumns, rates again at 10 to 13.
    static const std::array<std::string, 14> kPitcher = {"IP", "K",  "BB", "H",   "2B",   "3B",  "HR",
                                                         "R",  "SV", "BS", "ERA", "WHIP", "K/9", "BB/9"};
    return {"Year", "Age", "G", pitcher ? kPitcher : kHitter};
}

void HitterColumns(const PlayerStats& s, StatRowText& row)
{
    // Singles are not stored but derived: 10 hits with 2 doubles, 1 triple and 1 home run leave 6.
    const int singles = s.H - s.doubles - s.triples - s.HR;
    auto& c = row.columns;
    c = {std::to_string(s.AB), std::to_string(s.H), std::to_string(s.BB), std::to_string(singles),
         std::to_string(s.doubles), std::to_string(s.triples), std::to_string(s.HR), std::to_string(s.RBI),
         std::to_string(s.SB), std::to_string(s.CS), ".000", ".000", ".000", ".000"};
    // Without at-bats the rates keep the ".000" texts set above, even when the player has walks.
    if (s.AB > 0) {
        const double ab = s.AB;
        // On-base over at-bats alone, walks not added to the denominator.
        const double obp = (s.H + s.BB) / ab;
        // Total bases over at-bats: 6 singles, 2 doubles, 1 triple and 1 home run in 20 at-bats
        // give 6 + 4 + 3 + 4 = 17, so 0.85.
        const double slg = (singles + 2.0 * s.doubles + 3.0 * s.triples + 4.0 * s.HR) / ab;
        c[10] = FormatFixed(s.H / ab, 3);
        c[11] = FormatFixed(obp, 3);
        c[12] = FormatFixed(slg, 3);
        c[13] = FormatFixed(obp + slg, 3);
    }
}

// The innings the rates divide by: one out counts 0.3 and two 0.6; from three
// outs on, whole innings with the outs left over dropped.
double InningsForRates(int outs)
{
    // These two cases keep the result above zero; the whole-number division below would give 0 for
    // them and the caller divides by it.
    if (outs == 1) {
        return 0.3;
    }
    if (outs == 2) {
        return 0.6;
    }
    return outs / 3;
}

void PitcherColumns(const PlayerStats& s, StatRowText& row)
{
    auto& c = row.columns;
    c = {InningsText(s.outsRecorded), std::to_string(s.K), std::to_string(s.BB), std::to_string(s.H),
         std::to_string(s.doubles), std::to_string(s.triples), std::to_string(s.HR), std::to_string(s.ER),
         std::to_string(s.SV), std::to_string(s.BS), "", "", "", ""};
    if (s.outsRecorded > 0) {
        // With 9 outs the rates divide by 3, so 2 earned runs give 2 * 9 / 3 = 6.00.
        const double ip = InningsForRates(s.outsRecorded);
        c[10] = FormatFixed(s.ER * 9.0 / ip, 2);
        c[11] = FormatFixed((s.H + s.BB) / ip, 2);
        c[12] = FormatFixed(s.K * 9.0 / ip, 1);
        c[13] = FormatFixed(s.BB * 9.0 / ip, 1);
        return;
    }
    // No outs recorded: a count of zero reads as a zero rate and anything above it as "INF". The
    // zero texts have as many decimals as the formatted rates.
    c[10] = s.ER < 1 ? "0.00" : "INF";
    c[11] = s.H > 0 || s.BB > 0 ? "INF" : "0.00";
    c[12] = s.K < 1 ? "0.0" : "INF";
    c[13] = s.BB < 1 ? "0.0" : "INF";
}

// Leaves year and age empty; the caller fills them for a season, and the totals row stays without
// them.
StatRowText Row(const PlayerStats& s, bool pitcher)
{
    StatRowText row;
    row.games = std::to_string(s.Games);
    if (pitcher) {
        PitcherColumns(s, row);
    } else {
        HitterColumns(s, row);
    }
    return row;
}

// Adds raw counts only, so that the total rates are worked out from the sums and not averaged over
// seasons. Outs are added rather than innings: 2 outs and 2 outs make 4, shown as "1.1". A new
// counter shown in the table has to be added here too, or its total stays at its default.
PlayerStats Sum(const std::vector<PlayerStats>& lines)
{
    PlayerStats sum;
    for (const PlayerStats& s : lines) {
        sum.Games += s.Games;
        sum.AB += s.AB;
        sum.H += s.H;
        sum.BB += s.BB;
        sum.K += s.K;
        sum.doubles += s.doubles;
        sum.triples += s.triples;
        sum.HR += s.HR;
        sum.RBI += s.RBI;
        sum.SB += s.SB;
        sum.CS += s.CS;
        sum.outsRecorded += s.outsRecorded;
        sum.ER += s.ER;
        sum.SV += s.SV;
        sum.BS += s.BS;
    }
    return sum;
}

}  // namespace

std::string InningsText(int outs) { return std::to_string(outs / 3) + "." + std::to_string(outs % 3); }

CareerTable ReadCareerTable(const Player& p, int currentYear)
{
    CareerTable table;
    if (p.myStats.empty()) {
        return table;
    }
    const bool pitcher = IsCardPitcher(p);
    table.hasLines = true;
    table.header = Header(pitcher);
    // Only a lone line is tested: a season without games among several lines still gets its row.
    if (p.myStats.size() == 1 && p.myStats.front().Games == 0) {
        table.blank = true;
        return table;
    }
    for (const PlayerStats& s : p.myStats) {
        StatRowText row = Row(s, pitcher);
        row.year = std::to_string(s.Year);
        // Counts back from the present age: 27 now with a line two seasons old gives 27 - 2 = 25.
        row.age = std::to_string(p.age - (currentYear - s.Year));
        table.rows.push_back(std::move(row));
    }
    table.totals = Row(Sum(p.myStats), pitcher);
    return table;
}

AwardCounts CountAwards(const Player& p)
{
    AwardCounts counts;
    for (const Award& a : p.myAwards) {
        switch (a.type) {
        case AwardType::ROTY:
            ++counts.rookie;
            break;
        case AwardType::HOTY:
            ++counts.hitter;
            break;
        case AwardType::POTY:
            ++counts.pitcher;
            break;
        case AwardType::MVP:
            ++counts.mostValuable;
            break;
        }
    }
    return counts;
}

}  // namespace pennantry
