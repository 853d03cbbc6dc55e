#pragma once

#include <string>

namespace pennantry {

class Player;

// The texts of the cheque that free agency makes out to a player it signs.
struct ChequeView {
    std::string name;           // "First Last"
    std::string date;           // always "May 12, 2022"
    std::string numericTotal;   // salary 12: "12,000,000"
    std::string spelledTotal;   // salary 12: "Twelve Million and 00/100"
};

ChequeView ReadCheque(const Player& p);

// A salary in millions as the cheque spells it: "One" to "Nineteen", the
// tens "Twenty" and "Thirty" alone or with a unit after one space ("Twenty
// One"), and "Forty". Anything outside 1 to 40 is the empty word.
std::string SalaryInWords(int millions);

}  // namespace pennantry
