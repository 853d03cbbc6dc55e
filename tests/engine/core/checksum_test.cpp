/*
 * Checks that the checksum of a text reacts to any single changed byte tried and to a changed
 * length, and pins two known results so that its values stay fixed.
 */
#include "engine/core/checksum.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

TEST(Checksum, EveryChangeOfOneByteOrOfTheLengthChangesIt)
{
    const std::string text = "100000,100000,0,0|SAVE_SEPERATOR|False,2048,3,regularSeason,pregame|SAVE_SEPERATOR|";
    const std::string sum = engine::ChecksumText(text);
    std::set<std::string> seen{sum};
    for (size_t i = 0; i < text.size(); ++i) {
        // Each mask is nonzero, so the byte really changes: the lowest bit, the bit that swaps the
        // case of ASCII letters, the top bit, then all eight.
        for (const int flip : {0x01, 0x20, 0x80, 0xff}) {
            std::string changed = text;
            changed[i] = static_cast<char>(changed[i] ^ flip);
            EXPECT_NE(engine::ChecksumText(changed), sum) << i << " ^ " << flip;
            seen.insert(engine::ChecksumText(changed));
        }
    }
    // Stronger than differing from the original: all the altered texts differ from each other too.
    EXPECT_EQ(seen.size(), 1 + text.size() * 4);
    EXPECT_NE(engine::ChecksumText(text.substr(0, text.size() - 1)), sum);
    EXPECT_NE(engine::ChecksumText(text + std::string(1, '\0')), sum);
    EXPECT_NE(engine::ChecksumText(""), engine::ChecksumText(std::string(1, '\0')));
}

TEST(Checksum, IsTheSameOnEveryMachine)
{
    // Saves keep these values: a change of the function would make every
    // saved league look damaged.
    EXPECT_EQ(engine::ChecksumText(""), "f563005165408546");
    EXPECT_EQ(engine::ChecksumText("1_KP_2048.txt"), "1f2cfc121cacc003");
}

}  // namespace
