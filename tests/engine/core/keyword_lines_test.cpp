/*
 * Checks the reader that splits data file lines into a keyword and the rest, the trimming it goes
 * with, and the error text that points at a file and line.
 */
#include "engine/core/keyword_lines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(KeywordLines, CommentsAndBlankLinesAreSkippedAndLinesKeepTheirNumbers)
{
    const std::vector<std::string> lines = {
        "# a whole-line comment",
        "",
        "  league   EVR  # a trailing comment",
        "\tdivision\tNorth Shore\t",
        "   ",
        "fence",
        "   # indented comment",
        "team#glued comment",
    };
    const std::vector<engine::KeywordLine> statements = engine::ReadKeywordLines(lines);
    ASSERT_EQ(statements.size(), 4u);
    const struct {
        int line;
        const char* keyword;
        // Spaces inside the rest survive, as in "North Shore". A keyword alone gives an empty
        // rest, and a # ends the text even without a space before it: "team#glued comment" yields
        // "team".
        const char* rest;
    } expected[] = {{3, "league", "EVR"}, {4, "division", "North Shore"}, {6, "fence", ""}, {8, "team", ""}};
    for (size_t i = 0; i < statements.size(); ++i) {
        EXPECT_EQ(statements[i].line, expected[i].line) << i;
        EXPECT_EQ(statements[i].keyword, expected[i].keyword) << i;
        EXPECT_EQ(statements[i].rest, expected[i].rest) << i;
    }
}

TEST(KeywordLines, TrimmingTakesSpacesAndTabsFromBothEndsOnly)
{
    // The two spaces between a and b stay.
    EXPECT_EQ(engine::TrimSpaces(" \t a  b \t "), "a  b");
    EXPECT_EQ(engine::TrimSpaces(" \t "), "");
    EXPECT_EQ(engine::TrimSpaces(""), "");
}

TEST(KeywordLines, ADataFileErrorNamesTheFileAndTheLine)
{
    const engine::DataFileError error("teams.txt", 12, "team code 'x' must be 2 to 4 capital letters");
    EXPECT_STREQ(error.what(), "teams.txt:12: team code 'x' must be 2 to 4 capital letters");
    EXPECT_EQ(error.file(), "teams.txt");
    EXPECT_EQ(error.line(), 12);
}

}  // namespace
