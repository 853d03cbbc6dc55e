/*
 * Writes a player's salary, held in whole millions, as the name, date, figure and words of a
 * cheque. The words come from two small lookup tables, one for numbers below twenty and one for
 * the tens.
 */
#include "league/views/cheque_view.h"

#include <array>

#include "league/player/player.h"
#include "league/views/view_text.h"

namespace pennantry {

namespace {
// The index is the number itself; entry 0 only keeps the others in place.
constexpr std::array<const char*, 20> kUnits = {
    "",        "One",     "Two",       "Three",    "Four",     "Five",    "Six",
    "Seven",   "Eight",   "Nine",      "Ten",      "Eleven",   "Twelve",  "Thirteen",
    "Fourteen", "Fifteen", "Sixteen",  "Seventeen", "Eighteen", "Nineteen"};
// Indexed by the tens digit; the first two are blank because numbers below 20 use kUnits.
constexpr std::array<const char*, 5> kTens = {"", "", "Twenty", "Thirty", "Forty"};
}  // namespace

std::string SalaryInWords(int millions)
{
    // Also keeps the lookups below inside their tables, so a higher limit needs more entries in
    // kTens.
    if (millions < 1 || millions > 40) {
        return "";
    }
    if (millions < 20) {
        return kUnits[static_cast<size_t>(millions)];
    }
    std::string words = kTens[static_cast<size_t>(millions / 10)];
    // Round tens get no trailing space: 30 stays "Thirty", while 34 adds kUnits[4] for "Thirty
    // Four".
    if (millions % 10 != 0) {
        words += std::string(" ") + kUnits[static_cast<size_t>(millions % 10)];
    }
    return words;
}

ChequeView ReadCheque(const Player& p)
{
    return {.name = FullName(&p),
            .date = "May 12, 2022",
            .numericTotal = std::to_string(p.salary) + ",000,000",
            .spelledTotal = SalaryInWords(p.salary) + " Million and 00/100"};
}

}  // namespace pennantry
