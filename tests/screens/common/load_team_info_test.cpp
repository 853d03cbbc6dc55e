/*
 * Checks the summary panel of the user's team: the line with the manager's name and year, and the
 * bars for support, morale, payroll and strength. The fixture loads the league file, picks a user
 * team and builds the panel on a canvas. The tests change the league's data, call ReloadTeamInfo
 * and read the texts and fills back through the driver.
 */
#include <gtest/gtest.h>

#include "engine/scene/app.h"
#include "engine/ui/image.h"
#include "engine/ui/test_driver.h"
#include "engine/ui/widgets.h"
#include "league/core/league_file.h"
#include "league/generation/new_league.h"
#include "league/core/pennantry.h"
#include "league/team/team.h"
#include "screens/common/common_widgets.h"
#include "screens/common/load_team_info.h"

namespace {

class TeamSummary : public ::testing::Test {
protected:
    TeamSummary() : driver(app)
    {
        // The league has to be loaded first, since the next line picks the user's team out of its
        // list.
        pennantry::LoadLeagueFile(pny);
        pennantry::SetUserTeam(pny, *pny.teams.at(3));
        // The accented initial takes two bytes in UTF-8, so cutting the name after one byte would
        // break the expected "É".
        pny.GM.SetName("Éva", "Lindqvist");
        pny.franchiseManager.year = 2051;
        info = app.Instantiate([&] {
            return pennantry::AddTeamSummary(*engine::ui::AddCanvas(app.scene().root(), "Canvas"), "Summary",
                                             {0, 0, 400, 300}, pny);
        });
    }
    float Fill(const char* bar) { return driver.ReadFill(std::string("Canvas/Summary/") + bar + "/Fill"); }

    // Declared before app, so it is destroyed after it and outlives the panel that reads from it.
    pennantry::Pennantry pny;
    engine::App app;
    engine::TestDriver driver;
    pennantry::LoadTeamInfo* info = nullptr;
};

TEST_F(TeamSummary, ManagerLineIsInitialNameAndYear)
{
    info->ReloadTeamInfo();
    EXPECT_EQ(driver.ReadText("Canvas/Summary/userManager"), "É Lindqvist - 2051");
    // A missing part of the name goes with its space.
    struct Case {
        const char* fname;
        const char* lname;
        const char* line;
    };
    // The dash goes as well when both names are empty, leaving the year alone.
    for (const Case c : {Case{"", "Lindqvist", "Lindqvist - 2051"}, Case{"Éva", "", "É - 2051"}, Case{"", "", "2051"}}) {
        pny.GM.SetName(c.fname, c.lname);
        info->ReloadTeamInfo();
        EXPECT_EQ(driver.ReadText("Canvas/Summary/userManager"), c.line);
    }
}

TEST_F(TeamSummary, PostGameLeavesTheManagerLineAlone)
{
    info->isPostgame = true;
    // A marker text: if the reload wrote the line, it would be gone.
    info->userManager->text = "kept";
    info->ReloadTeamInfo();
    EXPECT_EQ(driver.ReadText("Canvas/Summary/userManager"), "kept");
}

TEST_F(TeamSummary, BarsAreTheMetersOverTheirScalesClampedToFull)
{
    pennantry::Team& team = *pny.userTeam;
    struct Case {
        int owner;
        int payroll;
        int budget;
        float ownerFill;
        float salaryFill;
    };
    // Payroll is shown as a share of the owner's budget: 90 / 150 = 0.6, while 300 / 150 = 2 is
    // cut to a full bar. The morale meters run to 100, so 25 fills a quarter.
    for (const Case c : {Case{100, 90, 150, 1.0f, 0.6f}, Case{0, 150, 150, 0.0f, 1.0f}, Case{50, 300, 150, 0.5f, 1.0f}}) {
        team.owner.morale = c.owner;
        team.payroll = c.payroll;
        team.owner.payroll = c.budget;
        team.fanbase.morale = 25;
        team.morale.morale = 75;
        info->ReloadTeamInfo();
        EXPECT_FLOAT_EQ(Fill("ownerSupportFill"), c.ownerFill);
        EXPECT_FLOAT_EQ(Fill("salaryFill"), c.salaryFill);
        EXPECT_FLOAT_EQ(Fill("fanSupportFill"), 0.25f);
        EXPECT_FLOAT_EQ(Fill("teamMoraleFill"), 0.75f);
    }
    // Team strength has its own scales, 180 for offense and 240 for pitching. The totals come from
    // the loaded league, so the expected fills are computed here.
    EXPECT_FLOAT_EQ(Fill("offenseFill"), static_cast<float>(team.OverallOffense) / 180.0f);
    EXPECT_FLOAT_EQ(Fill("pitchingFill"), std::min(1.0f, static_cast<float>(team.OverallPitching) / 240.0f));
}

TEST_F(TeamSummary, PublishesItselfWhenCreated)
{
    // No frame has run yet: the panel publishes itself as it is created, not at its first frame.
    EXPECT_EQ(pennantry::LoadTeamInfo::Instance.get(), info);
}

}  // namespace
