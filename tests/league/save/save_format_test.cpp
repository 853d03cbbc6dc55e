/*
 * Checks the small text tools that a save is built from: splitting on separators, joining items
 * and fields, strict reading of numbers and booleans, and cleaning names and team codes. The
 * writers append to a string the caller owns, while FieldReader hands out fields in order and
 * turns a bad one into a SaveFormatError that names its section and field. Cleaning and splitting
 * depend on each other, since text that kept a comma or a bar would come back as extra pieces.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "league/save/save_format.h"
#include "league/core/user_text.h"

namespace pennantry::save {
namespace {

TEST(SaveFormat, SplitKeepsEmptyPiecesButItemsOfNothingAreNone)
{
    EXPECT_EQ(Split("", "|"), std::vector<std::string_view>{""});
    EXPECT_EQ(Split("a||b|", "|"), (std::vector<std::string_view>{"a", "", "b", ""}));
    EXPECT_TRUE(SplitItems("", "|?|").empty());
    EXPECT_EQ(SplitItems("x|?|y", "|?|"), (std::vector<std::string_view>{"x", "y"}));
    // The longer separators never match inside each other.
    EXPECT_EQ(Split("a|PLAYER_BREAK|b|PLAYERS|c", kPlayerSep).size(), 1u);
}

TEST(SaveFormat, ListWriterDropsOnlyTheLastSeparatorAndWritesNothingForNoItems)
{
    std::string out = "head,";
    // Creating the writer appends nothing, and Next puts the separator before each item but the
    // first. The text is therefore complete after the last item, with no closing call.
    ListWriter none(out, "|?|");
    EXPECT_EQ(out, "head,");
    ListWriter list(out, "|?|");
    for (const char* item : {"a", "b", "c"}) {
        list.Next();
        out += item;
    }
    EXPECT_EQ(out, "head,a|?|b|?|c");
}

TEST(SaveFormat, FieldWriterJoinsWithCommasAndCleansText)
{
    std::string out;
    FieldWriter(out).Bool(true).Bool(false).Int(-12).Text("Ana, the|best\n").Name("male");
    EXPECT_EQ(out, "True,False,-12,Ana thebest,male");
}

TEST(SaveFormat, IntegersAreStrictDecimals)
{
    const SavePlace place = SectionPlace(kCurrencySection);
    EXPECT_EQ(ParseInt("0", place), 0);
    EXPECT_EQ(ParseInt("-2147483648", place), -2147483648);
    // The last value is one past the largest int, so a number that does not fit throws instead of
    // wrapping.
    for (const char* bad : {"", "-", "+1", " 1", "1 ", "1.0", "0x10", "12a", "2147483648"}) {
        EXPECT_THROW(ParseInt(bad, place), SaveFormatError) << "'" << bad << "'";
    }
}

TEST(SaveFormat, FieldReaderNeedsTheExactCountAndNamesThePlace)
{
    SavePlace place = SectionPlace(kOwnerSection);
    // The count is checked on construction, for too few and too many, before a field is read.
    EXPECT_THROW(FieldReader("1,2", place, 3), SaveFormatError);
    EXPECT_THROW(FieldReader("1,2,3,4", place, 3), SaveFormatError);

    FieldReader r("50,x,True", place, 3);
    EXPECT_EQ(r.Int("support"), 50);
    try {
        r.Int("daysSinceLastPayrollRequest");
        FAIL() << "a bad number was read";
    } catch (const SaveFormatError& e) {
        EXPECT_EQ(e.place().sectionIndex, kOwnerSection);
        EXPECT_EQ(e.place().field, "daysSinceLastPayrollRequest");
        EXPECT_EQ(std::string(e.what()),
                  "section 9 (owner), field daysSinceLastPayrollRequest: 'x' is not a whole number");
    }
    // The failed Int has already moved past 'x', so this read gets the third field.
    EXPECT_TRUE(r.Bool("payrollHasIncreasedThisSeason"));
}

// The writer spells booleans "True" and "False" only; anything else is damage,
// which would otherwise read as false (text appended to a file's last field, say).
TEST(SaveFormat, ABooleanIsExactlyTrueOrFalse)
{
    FieldReader r("True,False,true,,False garbage", SectionPlace(kSettingsSection), 5);
    EXPECT_TRUE(r.Bool("a"));
    EXPECT_FALSE(r.Bool("b"));
    for (const char* field : {"c", "d", "e"}) {
        try {
            r.Bool(field);
            ADD_FAILURE() << field << " was read";
        } catch (const SaveFormatError& e) {
            EXPECT_EQ(e.place().field, field);
        }
    }
}

TEST(UserText, NamesLoseSeparatorsAndControlCharacters)
{
    // Without its bars the separator's name is plain text that Split no longer matches.
    EXPECT_EQ(FilterNameText("O'Neil, Jr.|SAVE_SEPERATOR|\t\x7f"), "O'Neil Jr.SAVE_SEPERATOR");
    EXPECT_EQ(FilterNameText("Zoë Ñúñez"), "Zoë Ñúñez");
}

TEST(UserText, TeamCodesAreOneToFourLettersOrDigits)
{
    struct Case {
        const char* typed;
        const char* filtered;
        bool valid;
    };
    const Case cases[] = {
        {"KSR", "KSR", true},   {"ab12", "ab12", true}, {"A_B C", "ABC", false}, {"../x", "x", false},
        {"ABCDE", "ABCD", false}, {"", "", false},       {"Ñ9", "9", false},       {"Z", "Z", true},
    };
    for (const Case& c : cases) {
        // "ABCDE" is not valid as typed but is cut to four and then is; the filter's result is
        // either a valid code or empty.
        EXPECT_EQ(FilterTeamCode(c.typed), c.filtered) << c.typed;
        EXPECT_EQ(IsValidTeamCode(c.typed), c.valid) << c.typed;
        EXPECT_TRUE(IsValidTeamCode(FilterTeamCode(c.typed)) || FilterTeamCode(c.typed).empty()) << c.typed;
    }
}

}  // namespace
}  // namespace pennantry::save
