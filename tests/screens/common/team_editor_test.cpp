/*
 * Drives the team editor through its text fields, colour picker and buttons, with a real franchise
 * saved on disk. The fixture creates the franchise in slot 1 and hosts the editor in a small scene
 * of its own; its callbacks record which team was saved and how often the editor closed. Tests
 * open a team, type or pick colours, press a button, then compare the team record, the preview
 * figures and the save files in the folder. Much depends on whether the editor was opened in
 * season or at team selection.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "engine/ui/color_picker.h"
#include "flow/game_session.h"
#include "league/core/league_file.h"
#include "league/core/pennantry.h"
#include "league/franchise/season_driver.h"
#include "league/save/save_system.h"
#include "screens/common/panels.h"
#include "screens/common/team_editor/color_preview.h"
#include "screens/common/team_editor/edit_team_manager.h"
#include "screens/common/team_editor/team_editor_panel.h"
#include "support/app_on_disk.h"
#include "support/screenshot.h"

namespace pennantry {
namespace {

constexpr const char* kHost = "team editor host";

// "Canvas/" and a path of the editor.
std::string At(const std::string& path) { return "Canvas/" + path; }

// A franchise saved in slot 1 and a screen that holds the team editor, in
// season or at team selection.
class TeamEditorTest : public ::testing::Test, protected screen_test::AppOnDisk {
protected:
    TeamEditorTest() : AppOnDisk(13)
    {
        // Set before the franchise is created, since the slot number becomes the first part of the
        // save's file name, as in "1_NEW_2048.txt".
        pny.saveNumber = 1;
        CreateNewFranchise(pny, *pny.teams.at(2));
    }

    // Returns the live editor with the team loaded. The scene must be loaded first, because that
    // is what brings EditTeamManager::Instance into being. The builder takes inSeason by value, as
    // the app keeps the builder after this call has returned.
    EditTeamManager& Open(Team& team, bool inSeason = true)
    {
        app.RegisterScene(kHost, [this, inSeason](engine::Scene& scene) {
            AddTeamEditor(AddScreenCanvas(scene), pny, {inSeason, [this](Team& t) { saved = &t; },
                                                        [this] { ++closed; }});
        });
        app.LoadSceneNow(kHost);
        driver.Frames(1);
        EditTeamManager::Instance->LoadTeam(team);
        driver.Frames(1);
        return *EditTeamManager::Instance;
    }

    // Names of the .txt files in the save folder. A set makes the comparison independent of the
    // order in which the directory is listed.
    std::set<std::string> SaveFiles() const
    {
        std::set<std::string> files;
        for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
            const std::string name = entry.path().filename().string();
            if (name.ends_with(".txt")) {
                files.insert(name);
            }
        }
        return files;
    }

    Team& user() const { return *pny.userTeam; }

    Team* saved = nullptr;
    int closed = 0;
};

TEST_F(TeamEditorTest, TheUserTeamsNewCodeInSeasonLeavesOneFileAndOneBackupUnderItAndTheSlotLoads)
{
    // The new franchise starts with a save and its backup. The rename must end with two files
    // again, so the pair under the old code may not stay behind.
    ASSERT_EQ(SaveFiles().size(), 2u);
    Open(user());
    EXPECT_EQ(driver.ReadText(At(team_editor::kCode)), user().location_code);
    ASSERT_TRUE(driver.TryReplaceText(At(team_editor::kCode), "NEW"));
    ASSERT_TRUE(driver.TryReplaceText(At(team_editor::kLocation), "Lantern Bay"));
    driver.Click(At(team_editor::kSave));
    EXPECT_FALSE(driver.Visible(At(team_editor::kPanel)));
    EXPECT_EQ(saved, &user());
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(SaveFiles(), (std::set<std::string>{"1_NEW_2048.txt", "BAK_1_NEW_2048.txt"}));
    EXPECT_EQ(pny.currentSave, "1_NEW_2048.txt");
    // A fresh session shares no memory with the edited league, so the new code and location can
    // only have come from the file.
    GameSession reloaded;
    LoadLeagueFile(reloaded.league());
    SaveSystem().LoadGame(reloaded.league(), "1", "1_NEW_2048.txt");
    EXPECT_EQ(reloaded.league().userTeam->location_code, "NEW");
    EXPECT_EQ(reloaded.league().userTeam->location, "Lantern Bay");
    EXPECT_TRUE(reloaded.league().userTeam->customTeam);
}

TEST_F(TeamEditorTest, AnotherTeamsNewCodeRenamesNoFile)
{
    const std::set<std::string> before = SaveFiles();
    // Not the user's team, which is number 2. File names carry the user team's code, so this edit
    // changes the record and leaves the folder as it was.
    Team& other = *pny.teams.at(7);
    Open(other);
    ASSERT_TRUE(driver.TryReplaceText(At(team_editor::kCode), "OTH"));
    driver.Click(At(team_editor::kSave));
    EXPECT_EQ(other.location_code, "OTH");
    EXPECT_EQ(SaveFiles(), before);
}

TEST_F(TeamEditorTest, ARefusedCodeChangesNothingAndSaysWhy)
{
    const std::string code = user().location_code;
    const std::string clash = pny.teams.at(5)->location_code;
    Open(user());
    // One code is too short, the other already belongs to team 5. Both must keep the panel open
    // with a note and leave the team unmarked as custom.
    for (const std::string& typed : {std::string("Q"), clash}) {
        ASSERT_TRUE(driver.TryReplaceText(At(team_editor::kCode), typed));
        driver.Click(At(team_editor::kSave));
        EXPECT_TRUE(driver.Visible(At(team_editor::kPanel))) << typed;
        EXPECT_FALSE(driver.ReadText(At(team_editor::kNote)).empty()) << typed;
        EXPECT_EQ(user().location_code, code) << typed;
        EXPECT_FALSE(user().customTeam) << typed;
    }
    // The code field takes letters and digits only, four at most.
    ASSERT_TRUE(driver.TryReplaceText(At(team_editor::kCode), "a-b c,d9e"));
    // Dropping the dash, space and comma leaves "abcd9e", which is then cut to four characters.
    // Letter case is kept.
    EXPECT_EQ(driver.ReadText(At(team_editor::kCode)), "abcd");
}

TEST_F(TeamEditorTest, PickerColoursBecomeBytesWithHalvesToEvenAndFollowToThePreviews)
{
    EditTeamManager& editor = Open(user());
    driver.Click(At(team_editor::kSecondary));
    ASSERT_TRUE(driver.Visible(At(team_editor::kColorPicker)));
    EXPECT_EQ(driver.ReadText(At(team_editor::kPickerCaption)), "Secondary");
    // Goes straight to the handler to feed exact values. Red is 0.5 * 255 = 127.5, which rounds to
    // the even 128; green 1.5 is clamped to 255 and blue -0.25 to 0.
    editor.colorPreview->OnColorChanged({0.5f, 1.5f, -0.25f, 1});
    EXPECT_EQ(user().editSecondary, (engine::Color32{128, 255, 0, 255}));
    // Style 3 (the third figure) wears the secondary colour on its chest.
    EXPECT_EQ(editor.previewMaterials[2].GetColor("_TargetChest"), engine::Color::From(user().editSecondary));
    // The button keeps the picker's unrounded float. Reading it back from the byte would give 128
    // / 255, about 0.502.
    EXPECT_EQ(driver.ReadColor(At(team_editor::kSecondary)).r, 0.5f);
    // A move of the picker itself reaches the team and the figures too.
    const engine::Rect square = editor.colorPreview->colorPicker->SquareRect();
    // Two pixels inside the corner of the colour square, well away from the colour set above, so
    // the picked value must differ.
    driver.PointerDown({square.x + 2, square.y + 2});
    driver.PointerUp({square.x + 2, square.y + 2});
    const engine::Color32 picked = user().editSecondary;
    EXPECT_NE(picked, (engine::Color32{128, 255, 0, 255}));
    EXPECT_EQ(editor.previewMaterials[2].GetColor("_TargetChest"), engine::Color::From(picked));
    // The first figure has a white chest whatever the secondary colour is, which shows that the
    // change reaches just the parts that wear it.
    EXPECT_EQ(editor.previewMaterials[0].GetColor("_TargetChest"), (engine::Color{1, 1, 1, 1}));
    // Done merely closes the picker; the colour was already written to the team while it was being
    // picked.
    driver.Click(At(team_editor::kPickerDone));
    EXPECT_FALSE(driver.Visible(At(team_editor::kColorPicker)));
    EXPECT_EQ(user().editSecondary, picked);
}

TEST_F(TeamEditorTest, ThePickersCancelPutsAllThreeColoursBackToTheDefaultsEvenOnACustomTeam)
{
    user().customTeam = true;
    // Neither of these is touched in the picker, yet its Cancel resets them as well: it goes back
    // to the og colours and not to those the editor was opened with.
    user().editPrimary = {1, 2, 3, 255};
    user().editAlternate = {4, 5, 6, 255};
    EditTeamManager& editor = Open(user());
    driver.Click(At(team_editor::kSecondary));
    editor.colorPreview->OnColorChanged({0.2f, 0.2f, 0.2f, 1});
    driver.Click(At(team_editor::kPickerCancel));
    EXPECT_FALSE(driver.Visible(At(team_editor::kColorPicker)));
    EXPECT_EQ(user().editPrimary, user().ogPrimary);
    EXPECT_EQ(user().editSecondary, user().ogSecondary);
    EXPECT_EQ(user().editAlternate, user().ogAlternate);
    EXPECT_EQ(driver.ReadColor(At(team_editor::kPrimary)), engine::Color::From(user().ogPrimary));
}

TEST_F(TeamEditorTest, CancelDropsTheTypedTextsAndTheColoursOfATeamNotYetCustom)
{
    const std::string name = user().location;
    EditTeamManager& editor = Open(user(), false);
    driver.Click(At(team_editor::kPrimary));
    // The pick is written to the team at once, so the editor's own Cancel has to undo it. The
    // typed location reaches the team only on Save and is simply dropped.
    editor.colorPreview->OnColorChanged({0.1f, 0.9f, 0.1f, 1});
    ASSERT_TRUE(driver.TryReplaceText(At(team_editor::kLocation), "Elsewhere"));
    driver.Click(At(team_editor::kCancel));
    EXPECT_EQ(user().location, name);
    EXPECT_EQ(user().editPrimary, user().ogPrimary);
    // Cancel reports through the closed callback alone; Save calls both.
    EXPECT_EQ(saved, nullptr);
    EXPECT_EQ(closed, 1);
}

TEST_F(TeamEditorTest, AtTeamSelectionSaveChangesTheRecordAndWritesNothing)
{
    const std::set<std::string> before = SaveFiles();
    Open(user(), false);
    // Two characters are enough for a code, while the single "Q" above is refused.
    ASSERT_TRUE(driver.TryReplaceText(At(team_editor::kCode), "TS"));
    driver.Click(At(team_editor::kSave));
    EXPECT_EQ(user().location_code, "TS");
    EXPECT_TRUE(user().customTeam);
    EXPECT_EQ(saved, &user());
    // With inSeason false, Save still marks the team custom and calls back, but the folder keeps
    // the files it had, under the old code.
    EXPECT_EQ(SaveFiles(), before);
}

TEST_F(TeamEditorTest, ThePanelWithItsPickerOpenIsDrawn)
{
    Open(user());
    driver.Click(At(team_editor::kPrimary));
    screen_test::Screenshot shot;
    shot.Shoot(app, "team_editor.png");
    // The six figures and the picker.
    EXPECT_GT(shot.Drawn({690, 130, 440, 440}), 500);
    EXPECT_GT(shot.Drawn({280, 410, 220, 180}), 500);
}

}  // namespace
}  // namespace pennantry
