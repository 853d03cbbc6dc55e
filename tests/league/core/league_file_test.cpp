/*
 * Tests the path from league text to a built league: lines are parsed into a LeagueFile, and
 * BuildLeague turns that into the linked leagues, divisions and teams of a Pennantry. One test
 * loads the default file and checks its shape and back pointers. The others start from a generated
 * valid file and damage it in one place, so that the error, its line number and its file name can
 * be traced to that one change.
 */
#include "league/core/league_file.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include "engine/core/text_resources.h"
#include "league/core/pennantry.h"

namespace pennantry {
namespace {

// The counts follow from 2 leagues x 4 divisions x 4 teams = 32. A teamsDict of the same size
// means that no two teams share a key.
TEST(LeagueFile, TheShippedLeagueHasTwoLeaguesOfFourDivisionsOfFourTeams)
{
    Pennantry pny;
    LoadLeagueFile(pny);
    ASSERT_EQ(pny.teams.size(), 32u);
    EXPECT_EQ(pny.teamsDict.size(), 32u);
    // Collects the codes over both leagues, since a code must be unique in the whole file and not
    // just within its division.
    std::set<std::string> codes;
    size_t index = 0;
    for (League* league : {&pny.EVR, &pny.WVR}) {
        ASSERT_EQ(league->divisions.size(), 4u);
        for (Division* division : league->divisions) {
            EXPECT_EQ(division->league, league);
            EXPECT_FALSE(division->division_name.empty());
            ASSERT_EQ(division->teams.size(), 4u);
            for (Team* team : division->teams) {
                // `teams` walks the leagues, divisions and teams in file order.
                EXPECT_EQ(pny.teams[index++], team);
                EXPECT_EQ(team->league, league);
                EXPECT_EQ(team->division, division);
                EXPECT_GE(team->ogLocCode.size(), 2u);
                EXPECT_LE(team->ogLocCode.size(), 4u);
                EXPECT_EQ(team->ogLocCode.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ"), std::string::npos);
                EXPECT_TRUE(codes.insert(team->ogLocCode).second) << team->ogLocCode;
                // Right after loading, the editable location, code and primary colour equal the
                // fixed originals; a later rename makes them differ.
                EXPECT_EQ(team->location, team->OgLocation);
                EXPECT_EQ(team->location_code, team->ogLocCode);
                EXPECT_EQ(team->editPrimary, team->ogPrimary);
                EXPECT_GE(team->UniformIdx, 0);
                EXPECT_LE(team->UniformIdx, Team::MAX_UNI_IDX);
                EXPECT_TRUE(team->Uniform.GetColor("_TargetJerseyBase").has_value());
            }
        }
    }
    EXPECT_EQ(pny.EVR.league_name, "EVR");
    EXPECT_EQ(pny.WVR.league_name, "WVR");
}

// A valid file in lines, for breaking one line at a time.
std::vector<std::string> ValidLines()
{
    // Builds 43 lines: this comment, then per league one heading and four divisions of five lines
    // each, 1 + 2 x 21. Tests below address lines by number, so adding or removing one here shifts
    // their expected error lines.
    std::vector<std::string> lines = {"# test league"};
    int n = 0;
    int divisions = 0;
    for (const char* league : {"EVR", "WVR"}) {
        lines.push_back(std::string("league ") + league);
        for (int d = 0; d < 4; ++d) {
            lines.push_back("division D" + std::to_string(divisions++));
            for (int t = 0; t < 4; ++t, ++n) {
                // The code counts in base 26 after a fixed T, which keeps all 32 distinct: team 0
                // is TAA, team 25 is TAZ and team 26 is TBA.
                const std::string code = {'T', static_cast<char>('A' + n / 26), static_cast<char>('A' + n % 26)};
                // The style cycles through 0 to 5, the whole valid range, and the trailing remark
                // makes every team line also test that comments are cut off.
                lines.push_back("team " + code + ", Place " + std::to_string(n) + ", 102030, A0B0C0, FFFFFF, " +
                                std::to_string(n % 6) + "  # comment");
            }
        }
    }
    return lines;
}

TEST(LeagueFile, ParsesNamesColoursAndStyles)
{
    const LeagueFile file = ParseLeagueFile(ValidLines(), "test.txt");
    ASSERT_EQ(file.leagues.size(), 2u);
    // The last team but one has number 16 + 3 x 4 + 2 = 30, which gives the code T, B (30 / 26 =
    // 1), E (30 % 26 = 4) and the style 30 % 6 = 0.
    const LeagueFileTeam& team = file.leagues[1].divisions[3].teams[2];
    EXPECT_EQ(team.code, "TBE");
    EXPECT_EQ(team.location, "Place 30");
    EXPECT_EQ(team.primary, (engine::Color32{0x10, 0x20, 0x30, 255}));
    EXPECT_EQ(team.secondary, (engine::Color32{0xA0, 0xB0, 0xC0, 255}));
    EXPECT_EQ(team.uniformStyle, 0);
}

TEST(LeagueFile, ABrokenFileNamesItsLine)
{
    struct Case {
        const char* what;
        size_t line;  // 1-based line to replace, 0 to append
        std::string text;
        int errorLine;
    };
    // Line 1 is the comment, 2 "league EVR", 3 "division D0", 4 to 7 its teams;
    // the file has 43 lines.
    const std::vector<Case> cases = {
        {"lower-case code", 4, "team Tab, X, 102030, 102030, 102030, 1", 4},
        {"five-letter code", 4, "team ABCDE, X, 102030, 102030, 102030, 1", 4},
        {"one-letter code", 4, "team A, X, 102030, 102030, 102030, 1", 4},
        {"repeated code", 5, "team TAA, X, 102030, 102030, 102030, 1", 5},
        {"missing field", 5, "team QQ, X, 102030, 102030, 1", 5},
        {"bad colour", 6, "team QQ, X, 10203G, 102030, 102030, 1", 6},
        {"short colour", 6, "team QQ, X, 10203, 102030, 102030, 1", 6},
        {"style past 5", 7, "team QQ, X, 102030, 102030, 102030, 6", 7},
        {"style not a number", 7, "team QQ, X, 102030, 102030, 102030, two", 7},
        {"empty location", 7, "team QQ, , 102030, 102030, 102030, 2", 7},
        {"unknown statement", 3, "divison D0", 3},
        {"league out of order", 2, "league WVR", 2},
        {"team before a division", 3, "# no division", 4},
        {"a fifth team", 0, "team QQ, X, 102030, 102030, 102030, 1", 44},
        {"a third league", 0, "league XVR", 44},
    };
    for (const Case& c : cases) {
        std::vector<std::string> lines = ValidLines();
        if (c.line == 0) {
            lines.push_back(c.text);
        } else {
            lines[c.line - 1] = c.text;
        }
        try {
            ParseLeagueFile(lines, "teams.txt");
            // Reached only if parsing accepted the broken text; without it such a case would pass
            // unnoticed.
            ADD_FAILURE() << c.what << ": no error";
        } catch (const LeagueFileError& e) {
            EXPECT_EQ(e.line(), c.errorLine) << c.what << ": " << e.what();
            EXPECT_EQ(e.file(), "teams.txt");
            // Searching backwards from position 0 can match only at the start, so this asks that
            // the message begin with file and line, as in "teams.txt:4: ".
            EXPECT_EQ(std::string(e.what()).rfind("teams.txt:" + std::to_string(c.errorLine) + ": ", 0), 0u)
                << e.what();
        }
    }
}

TEST(LeagueFile, MissingTeamsDivisionsOrLeaguesAreReportedWhereTheyShouldBe)
{
    std::vector<std::string> lines = ValidLines();
    lines.erase(lines.begin() + 4);  // division D0 (line 3) loses a team
    EXPECT_THROW(
        {
            try {
                ParseLeagueFile(lines, "f");
            } catch (const LeagueFileError& e) {
                EXPECT_EQ(e.line(), 3);
                // Thrown again so that EXPECT_THROW sees it; a parse without an error then fails
                // as well.
                throw;
            }
        },
        LeagueFileError);

    lines = ValidLines();
    lines.resize(22);  // the first league, and nothing else
    try {
        ParseLeagueFile(lines, "f");
        ADD_FAILURE() << "no error";
    } catch (const LeagueFileError& e) {
        EXPECT_EQ(e.line(), 22) << e.what();
    }
}

TEST(LeagueFile, AnUnreadableFileIsAnErrorNamingIt)
{
    Pennantry pny;
    const auto path = std::filesystem::temp_directory_path() / "pennantry_no_such_league_file.txt";
    try {
        LoadLeagueFile(pny, path);
        ADD_FAILURE() << "no error";
    } catch (const LeagueFileError& e) {
        EXPECT_NE(std::string(e.what()).find("pennantry_no_such_league_file.txt"), std::string::npos);
    }
    // The failed load must leave the league as empty as it was, with no teams half built.
    EXPECT_TRUE(pny.teams.empty());
}

// Building adds to a league that must be empty, so a second call throws and leaves the 32 teams as
// they are.
TEST(LeagueFile, BuildingTwiceIsRefused)
{
    Pennantry pny;
    const LeagueFile file = ParseLeagueFile(ValidLines(), "f");
    BuildLeague(pny, file);
    EXPECT_THROW(BuildLeague(pny, file), std::logic_error);
    EXPECT_EQ(pny.teams.size(), 32u);
}

}  // namespace
}  // namespace pennantry
