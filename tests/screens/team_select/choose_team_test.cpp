/*
 * Checks how a club is chosen on the team selection screen, and how the choice is changed, edited
 * or dropped. Each test opens the screen, acts through the driver, and compares what is shown with
 * the flags in the league data. Buttons are addressed by league name and the club's original code,
 * so their paths stay the same when a club is renamed.
 */
#include <gtest/gtest.h>

#include "league/core/division.h"
#include "league/core/league.h"
#include "screens/common/team_editor/team_editor_panel.h"
#include "team_select_fixture.h"

namespace pennantry::team_select_test {
namespace {

using namespace team_select;

TEST_F(TeamSelect, OpensOnTheSecondLeagueWithNoClubChosen)
{
    Open();
    EXPECT_TRUE(driver.Visible(kWVR));
    EXPECT_FALSE(driver.Visible(kEVR));
    EXPECT_TRUE(Pressed(kWVRTab));
    EXPECT_FALSE(Pressed(kEVRTab));
    EXPECT_FALSE(driver.Interactable(kContinue));
    EXPECT_FALSE(driver.Interactable(kEdit));
    for (const Team* team : pny.teams) {
        EXPECT_FALSE(team->is_user_controlled) << team->location;
    }
}

// Every club of both leagues has its button, named and coloured as the league file has it.
TEST_F(TeamSelect, ShowsAllThirtyTwoClubsInTheirColours)
{
    Open();
    int shown = 0;
    for (const League* league : {&pny.EVR, &pny.WVR}) {
        // Only the league of the pressed tab is visible, so its tab comes first or the visibility
        // checks below would fail.
        driver.Click(league == &pny.EVR ? kEVRTab : kWVRTab);
        for (const Division* division : league->divisions) {
            for (const Team* team : division->teams) {
                // The path and the expected texts and colours come from the club's original
                // values, not from those the team editor can change.
                const std::string path = TeamButton(league->league_name, team->GetOGLocationCode());
                EXPECT_TRUE(driver.Visible(path)) << path;
                EXPECT_EQ(driver.ReadText(path + "/teamName"), team->GetOGLocation());
                EXPECT_EQ(driver.ReadText(path + "/Badge/Code"), team->GetOGLocationCode());
                EXPECT_EQ(driver.ReadColor(path + "/Badge"), engine::Color::From(team->ogPrimary));
                EXPECT_EQ(driver.ReadColor(path + "/Secondary/Fill"), engine::Color::From(team->ogSecondary));
                ++shown;
            }
        }
    }
    // The count catches leagues or divisions that came up empty, for which the loops above would
    // pass without checking a thing.
    EXPECT_EQ(shown, 32);
}

TEST_F(TeamSelect, TappingAClubChoosesItAndTappingItAgainLetsItGo)
{
    Open();
    const std::string emb = TeamButton("WVR", "EMB");
    const std::string sab = TeamButton("WVR", "SAB");
    driver.Click(emb);
    // Held as a reference, so the checks after the next click see what happened to this same club.
    Team& emberton = TeamOf("EMB");
    EXPECT_EQ(pny.userTeam, &emberton);
    EXPECT_TRUE(emberton.is_user_controlled);
    // The choice is marked on three levels: the club, its division and its league.
    EXPECT_TRUE(emberton.division->isUserDivison);
    EXPECT_TRUE(emberton.division->league->isUserLeague);
    EXPECT_TRUE(driver.Interactable(kContinue));
    EXPECT_EQ(driver.ReadText(kChosenName), "Emberton");
    EXPECT_EQ(driver.ReadText(kChosenDivision), "WVR league, Sunreach division");

    // Another club in its place.
    driver.Click(sab);
    // Emberton is let go without a click of its own, and Continue stays enabled because a club is
    // still chosen.
    EXPECT_EQ(pny.userTeam, &TeamOf("SAB"));
    EXPECT_FALSE(emberton.is_user_controlled);
    EXPECT_TRUE(TeamOf("SAB").division->isUserDivison);
    EXPECT_TRUE(driver.Interactable(kContinue));

    // The same click that chose the club now undoes it: the user team is null again, and the flags
    // on club and division are cleared.
    driver.Click(sab);
    EXPECT_EQ(pny.userTeam, nullptr);
    EXPECT_FALSE(TeamOf("SAB").is_user_controlled);
    EXPECT_FALSE(TeamOf("SAB").division->isUserDivison);
    EXPECT_FALSE(driver.Interactable(kContinue));
}

TEST_F(TeamSelect, SwitchingLeaguesLetsTheChosenClubGo)
{
    Open();
    // This club is in the league the screen opens on, so no tab has to be clicked first.
    driver.Click(TeamButton("WVR", "EMB"));
    driver.Click(kEVRTab);
    EXPECT_TRUE(driver.Visible(kEVR));
    EXPECT_FALSE(driver.Visible(kWVR));
    EXPECT_TRUE(Pressed(kEVRTab));
    EXPECT_FALSE(Pressed(kWVRTab));
    // The club is let go although its button was not clicked, so Continue and the edit button must
    // both be off until another is chosen.
    EXPECT_FALSE(TeamOf("EMB").is_user_controlled);
    EXPECT_FALSE(driver.Interactable(kContinue));
    EXPECT_FALSE(driver.Interactable(kEdit));
    // The tab pressed again stays pressed.
    driver.Click(kEVRTab);
    EXPECT_TRUE(Pressed(kEVRTab));
    EXPECT_FALSE(Pressed(kWVRTab));
}

// The edit button opens the team editor on the chosen club; its Save renames
// the club's button and writes nothing (the league's first save does).
TEST_F(TeamSelect, TheEditButtonOpensTheTeamEditorOnTheChosenClub)
{
    Open();
    driver.Click(TeamButton("WVR", "DV"));
    driver.Click(kEdit);
    // The editor's constants are paths below the canvas, so "Canvas/" goes before each. The test
    // stops here if the panel is closed, as the typing below needs its fields.
    ASSERT_TRUE(driver.Visible(std::string("Canvas/") + team_editor::kPanel));
    EXPECT_EQ(driver.ReadText(std::string("Canvas/") + team_editor::kLocation), "Dustvale");
    ASSERT_TRUE(driver.TryReplaceText(std::string("Canvas/") + team_editor::kLocation, "Dune Harbor"));
    ASSERT_TRUE(driver.TryReplaceText(std::string("Canvas/") + team_editor::kCode, "DNH"));
    driver.Click(std::string("Canvas/") + team_editor::kSave);
    EXPECT_FALSE(driver.Visible(std::string("Canvas/") + team_editor::kPanel));
    // "DV" still finds the club after its code became "DNH", so the lookup does not depend on the
    // current location_code. The button's path below keeps "DV" too.
    const Team& dustvale = TeamOf("DV");
    EXPECT_EQ(dustvale.location_code, "DNH");
    EXPECT_TRUE(dustvale.customTeam);
    EXPECT_EQ(driver.ReadText(TeamButton("WVR", "DV") + "/teamName"), "Dune Harbor");
    EXPECT_EQ(driver.ReadText(kChosenName), "Dune Harbor");
    // Looks at every recorded call, not just "SaveGame", so a backup made by the editor would fail
    // here as well.
    EXPECT_TRUE(league.saves.calls.empty());
}

TEST_F(TeamSelect, EscapeClosesTheTeamEditorBeforeItLeavesTheScreen)
{
    Open();
    driver.Click(TeamButton("WVR", "DV"));
    driver.Click(kEdit);
    driver.PressKey(engine::TestDriver::Key::Escape);
    // One Escape closes the panel and no more; with no panel open, as in the next test, the same
    // key leaves the screen.
    EXPECT_FALSE(driver.Visible(std::string("Canvas/") + team_editor::kPanel));
    EXPECT_EQ(driver.SceneName(), scenes::kTeamSelect);
}

TEST_F(TeamSelect, EscapeGoesBackToLeagueSetup)
{
    Open();
    driver.PressKey(engine::TestDriver::Key::Escape);
    EXPECT_EQ(driver.SceneName(), scenes::kLeagueSetup);
}

}  // namespace
}  // namespace pennantry::team_select_test
