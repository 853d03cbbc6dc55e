/*
 * Tests how a typed name is made fit for storing: CleanTypedName treats a whole UTF-8 string, and
 * AcceptsNameChar judges a single code point. Both refuse commas, bars, control characters and
 * invisible characters.
 */
#include <gtest/gtest.h>

#include <string>

#include "league/core/user_text.h"

namespace pennantry {
namespace {

struct NameCase {
    const char* typed;
    const char* stored;
};

TEST(CleanTypedName, KeepsWhatASaveCanHoldAndShowsAsItLooks)
{
    // Some literals are split in two because a hex escape takes in every hex digit that follows:
    // without the break, the e of "ez" would join \xB1. The accented case has 21 two-byte
    // characters and keeps 20, which is 40 bytes. In the last case the cut after 20 characters
    // leaves a space at the end, which is then trimmed to 19.
    const NameCase cases[] = {
        {"Ada", "Ada"},
        {"  Ada Lane  ", "Ada Lane"},
        {"O'Neil, Jr.", "O'Neil Jr."},
        {"Ann|SAVE_SEPERATOR|", "AnnSAVE_SEPERATOR"},
        {"Line\nbreak\ttab\r", "Linebreaktab"},
        {"Zo\xC3\xAB \xC3\x91\xC3\xBA\xC3\xB1" "ez", "Zo\xC3\xAB \xC3\x91\xC3\xBA\xC3\xB1" "ez"},
        // Nothing but what shows as nothing is no name.
        {"", ""},
        {"   ", ""},
        {"\xE2\x80\x8B", ""},                    // zero-width space
        {"\xEF\xBB\xBF\xE2\x80\x8D\xC2\xAD", ""},  // byte-order mark, joiner, soft hyphen
        {"\xC2\xA0\xE3\x80\x80", ""},            // no-break and ideographic spaces
        {"A\xE2\x80\x8B" "da", "Ada"},
        {"\xC2\xA0" "Ada\xC2\xA0" "Lane", "Ada Lane"},
        {"\xFF\xFE" "Ada", "Ada"},  // broken bytes
        // Twenty characters at most, counted as characters, trimmed after the cut.
        {"Abcdefghijklmnopqrstuvwxyz", "Abcdefghijklmnopqrst"},
        {"\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9"
         "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9",
         "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9"
         "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9"},
        {"Abcdefghijklmnopqrs tuv", "Abcdefghijklmnopqrs"},
    };
    for (const NameCase& c : cases) {
        EXPECT_EQ(CleanTypedName(c.typed), c.stored) << '"' << c.typed << '"';
    }
}

TEST(AcceptsNameChar, RefusesWhatTheSaveOrTheEyeWouldLose)
{
    // A space is accepted here because the character is judged without its neighbours; trimming
    // the ends is left to CleanTypedName.
    for (const char32_t c : {U'a', U'Z', U'\'', U'-', U' ', U'\u00EB', U'\u4E2D'}) {
        EXPECT_TRUE(AcceptsNameChar(c)) << static_cast<unsigned>(c);
    }
    // Besides separators and controls, the list holds characters that draw nothing, such as
    // joiners, direction marks and a tag character beyond 16 bits.
    for (const char32_t c : {U',', U'|', U'\n', U'\t', U'\x7F', U'\u0085', U'\u200B', U'\u200D', U'\u200E',
                             U'\uFEFF', U'\u00AD', U'\u2066', U'\U000E0041'}) {
        EXPECT_FALSE(AcceptsNameChar(c)) << static_cast<unsigned>(c);
    }
}

}  // namespace
}  // namespace pennantry
