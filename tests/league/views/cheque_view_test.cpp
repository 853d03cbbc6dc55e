/*
 * Checks the text on a player's salary cheque. SalaryInWords spells whole millions from 1 to 40
 * and gives an empty string outside that range; ReadCheque puts those words beside the payee, a
 * fixed date and the amount in digits.
 */
#include "league/views/cheque_view.h"

#include <gtest/gtest.h>

#include "league/player/player.h"

namespace pennantry {
namespace {

TEST(ChequeViewTest, SpellsTheSalaryFromOneToFortyAndNothingOutsideIt)
{
    struct Case {
        int millions;
        const char* words;
    };
    // The cases sit on the edges where the wording changes: 19 is one word, 20 a bare ten, 21 a
    // ten and a unit, and 40 the last value spelled.
    for (const Case c : {Case{1, "One"}, Case{12, "Twelve"}, Case{19, "Nineteen"}, Case{20, "Twenty"},
                         Case{21, "Twenty One"}, Case{30, "Thirty"}, Case{39, "Thirty Nine"}, Case{40, "Forty"},
                         Case{41, ""}, Case{45, ""}, Case{0, ""}, Case{-3, ""}}) {
        EXPECT_EQ(SalaryInWords(c.millions), c.words) << c.millions;
    }
}

TEST(ChequeViewTest, WritesThePayeeTheFixedDateAndBothTotals)
{
    Player p;
    p.fname = "Ada";
    p.lname = "Quill";
    struct Case {
        int salary;
        const char* numeric;
        const char* spelled;
    };
    // 45 is past the spelled range, so its words are empty and the line begins with a space, while
    // the digits are still written in full.
    for (const Case c : {Case{12, "12,000,000", "Twelve Million and 00/100"},
                         Case{45, "45,000,000", " Million and 00/100"}}) {
        p.salary = c.salary;
        const ChequeView cheque = ReadCheque(p);
        EXPECT_EQ(cheque.name, "Ada Quill");
        EXPECT_EQ(cheque.date, "May 12, 2022");
        EXPECT_EQ(cheque.numericTotal, c.numeric);
        EXPECT_EQ(cheque.spelledTotal, c.spelled);
    }
}

}  // namespace
}  // namespace pennantry
