/*
 * Loads the league file into a fresh Pennantry and checks the JSON that TeamsJson builds from it,
 * then checks the text of HexColor by itself.
 */
#include "tools/cli/teams_json.h"

#include <gtest/gtest.h>

#include <set>

#include "league/core/league_file.h"

namespace pennantry::cli {
namespace {

TEST(TeamsJson, ListsTwoLeaguesOfFourDivisionsOfFourTeams)
{
    Pennantry pny;
    LoadLeagueFile(pny);
    const auto json = TeamsJson(pny);
    ASSERT_EQ(json["leagues"].size(), 2u);
    EXPECT_EQ(json["leagues"][0]["name"], "EVR");
    EXPECT_EQ(json["leagues"][1]["name"], "WVR");
    // A set drops duplicates, so the 32 codes expected below (2 leagues of 4 divisions of 4 teams)
    // also prove that no two teams share one.
    std::set<std::string> codes;
    for (const auto& league : json["leagues"]) {
        ASSERT_EQ(league["divisions"].size(), 4u);
        for (const auto& division : league["divisions"]) {
            ASSERT_EQ(division["teams"].size(), 4u);
            for (const auto& team : division["teams"]) {
                codes.insert(team["code"].get<std::string>());
                EXPECT_FALSE(team["name"].get<std::string>().empty());
                EXPECT_EQ(team["primary"].get<std::string>().size(), 7u);
                EXPECT_LE(team["uniformStyle"].get<int>(), 5);
            }
        }
    }
    EXPECT_EQ(codes.size(), 32u);
    EXPECT_EQ(json["leagues"][0]["divisions"][0]["teams"][0]["primary"],
              HexColor(pny.teams[0]->editPrimary));
}

TEST(TeamsJson, HexColourIsHashAndSixCapitalDigits)
{
    // The fourth component, 128, leaves no trace in the text, and 0x0A keeps its leading zero.
    EXPECT_EQ(HexColor({0x0A, 0xFF, 0x10, 128}), "#0AFF10");
}

}  // namespace
}  // namespace pennantry::cli
