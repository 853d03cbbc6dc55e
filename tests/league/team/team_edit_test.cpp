/*
 * Checks the two-step edit of a team's name and code: CheckTeamIdentity turns typed text into a
 * TeamIdentityEdit holding cleaned values or a problem, and ApplyTeamIdentity or
 * SaveTeamIdentityInSeason then acts on that edit. The first tests look at the checked edit alone,
 * the later ones at what reaches the team and which save calls follow. The in-season tests install
 * their own save service for the length of the test, so calls can be counted or made to fail.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "league/core/pennantry.h"
#include "league/core/user_text.h"
#include "league/save/save_service.h"
#include "league/team/team_edit.h"
#include "support/save_test_league.h"

namespace pennantry {
namespace {

class TeamEditRules : public ::testing::Test {
protected:
    // The rename test relies on this: team() is the user's team and other() is not, so the two
    // differ in whether a new code touches the save's name.
    TeamEditRules() { pny->userTeam = pny->teams.at(0); }

    Team& team() const { return *pny->teams.at(0); }
    Team& other() const { return *pny->teams.at(1); }

    save_test::SessionLeague pny;
};

TEST_F(TeamEditRules, TypedCodesAreCheckedWholeBeforeAnythingChanges)
{
    struct Case {
        std::string typed;
        std::string code;  // what the edit takes; empty: the old code stays
        bool refused;
    };
    // Outer blanks go and case is kept, so " xy9 " gives "xy9". Two to four characters pass; one,
    // five, an inner space, punctuation or a non-ASCII letter is refused. Blank input is no
    // refusal: `code` and `problem` both stay empty.
    const Case cases[] = {
        {"", "", false},        {"   ", "", false},       {"AB", "AB", false},     {" xy9 ", "xy9", false},
        {"ABCD", "ABCD", false}, {"A", "", true},         {"ABCDE", "", true},     {"A-B", "", true},
        {"A B", "", true},      {"ÄB", "", true},         {"A,B", "", true},
    };
    for (const Case& c : cases) {
        const TeamIdentityEdit edit = CheckTeamIdentity(*pny, team(), "", c.typed);
        EXPECT_EQ(edit.location_code, c.code) << "'" << c.typed << "'";
        EXPECT_EQ(!edit.problem.empty(), c.refused) << "'" << c.typed << "'";
    }
}

TEST_F(TeamEditRules, AnotherTeamsCodeIsRefusedInAnyCaseButTheTeamsOwnIsTaken)
{
    // Stored in capitals and typed in small letters, so the clash shows up only if the comparison
    // ignores case.
    other().location_code = "ZQ";
    const TeamIdentityEdit clash = CheckTeamIdentity(*pny, team(), "", "zq");
    EXPECT_NE(clash.problem.find(other().location), std::string::npos) << clash.problem;
    EXPECT_TRUE(CheckTeamIdentity(*pny, team(), "", team().location_code).problem.empty());
}

TEST_F(TeamEditRules, TypedNamesLoseWhatTheSaveCannotHoldAndAreTrimmedAndCapped)
{
    const auto name = [this](std::string_view typed) { return CheckTeamIdentity(*pny, team(), typed, "").location; };
    EXPECT_EQ(name("  Port, Calder|\t "), "Port Calder");
    EXPECT_EQ(name(" ,| "), "");
    EXPECT_EQ(name(std::string(30, 'x')), std::string(kMaxTeamNameLength, 'x'));
    // The cap counts characters, and never splits one.
    std::string accented;
    for (int i = 0; i < 30; ++i) {
        accented += "é";
    }
    // In UTF-8 "é" takes two bytes, so a cap counted in characters leaves twice that many bytes.
    EXPECT_EQ(name(accented).size(), kMaxTeamNameLength * 2);
}

TEST_F(TeamEditRules, AnEmptyNameAndCodeMarkTheTeamCustomAndChangeNothingElse)
{
    const std::string name = team().location;
    const std::string code = team().location_code;
    ApplyTeamIdentity(*pny, team(), CheckTeamIdentity(*pny, team(), "", ""));
    EXPECT_TRUE(team().customTeam);
    EXPECT_EQ(team().location, name);
    EXPECT_EQ(team().location_code, code);
}

// A save service whose rename fails, as a full or read-only folder would.
class RenameFails : public CountingSaveService {
public:
    void UpdateFileName(Pennantry&) override { throw std::runtime_error("the data folder is read-only"); }
};

TEST_F(TeamEditRules, AFailedRenameKeepsTheOldCodeAndSaysWhy)
{
    RenameFails saves;
    SaveService::Scoped installed(saves);
    const std::string code = team().location_code;
    // The exception must not escape this call: its text comes back in the returned message, next
    // to the code that remains in force.
    const std::string told =
        SaveTeamIdentityInSeason(*pny, team(), CheckTeamIdentity(*pny, team(), "Harbor Lights", "HBL"));
    EXPECT_EQ(team().location_code, code);
    EXPECT_EQ(team().location, "Harbor Lights");
    EXPECT_NE(told.find("read-only"), std::string::npos) << told;
    EXPECT_NE(told.find(code), std::string::npos) << told;
    // The rest of the edit is still saved, under the old name.
    EXPECT_EQ(saves.Count("SaveGame"), 1);
}

TEST_F(TeamEditRules, OnlyTheUserTeamsNewCodeRenamesTheSave)
{
    CountingSaveService saves;
    SaveService::Scoped installed(saves);
    EXPECT_EQ(SaveTeamIdentityInSeason(*pny, other(), CheckTeamIdentity(*pny, other(), "", "OTH")), "");
    EXPECT_EQ(saves.Count("UpdateFileName"), 0);
    EXPECT_EQ(SaveTeamIdentityInSeason(*pny, team(), CheckTeamIdentity(*pny, team(), "", "USR")), "");
    // The list is not cleared between the two edits, so it spans both. The user team's rename
    // comes before the last save.
    EXPECT_EQ(saves.calls, (std::vector<std::string>{"SaveGame", "UpdateFileName", "SaveGame"}));
}

}  // namespace
}  // namespace pennantry
