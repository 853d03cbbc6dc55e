/*
 * Clicks seven choices on the settings screen, saves them to disk and loads the file into a
 * second, separate session. The loaded settings are checked first as values and then as pressed
 * buttons on a screen built from that session. A failure among the values thus points to saving or
 * loading, and one among the buttons to how the screen shows them.
 */
#include <gtest/gtest.h>

#include <memory>

#include "flow/scene_names.h"
#include "league/core/league_file.h"
#include "league/franchise/season_driver.h"
#include "league/save/save_system.h"
#include "screens/common/button_pressed.h"
#include "screens/settings/settings_scene.h"
#include "support/app_on_disk.h"

namespace pennantry::settings_test {
namespace {

using namespace settings_screen;

bool Pressed(const engine::TestDriver& driver, const char* row, const char* button)
{
    return driver.Get(Choice(row, button)).GetComponent<buttonPressed>()->isPressed;
}

// What the settings screen saves is what a later start of the game reads
// back from the slot and shows.
TEST(SettingsOnDisk, ChoicesSurviveASaveAndAReload)
{
    screen_test::AppOnDisk game(5);
    CreateNewFranchise(game.pny, *game.pny.teams.at(2));
    game.app.RegisterScene(scenes::kSettings, [&](engine::Scene& scene) { BuildSettingsScene(scene, game.session); });
    game.app.LoadSceneNow(scenes::kSettings);
    game.driver.Frames(1);
    // The first entry names std::pair so that the list's element type can be deduced; a bare
    // braced pair gives nothing to deduce from.
    for (const auto& [row, button] : {std::pair{"innings", "Innings9"}, {"difficulty", "diffHard"},
                                      {"sound", "soundOff"}, {"music", "musicOff"}, {"trades", "tradesOff"},
                                      {"injuries", "injuriesOn"}, {"quickCounts", "qcOn"}}) {
        game.driver.Click(Choice(row, button));
    }
    game.driver.Click(kSave);
    // Read after the save, as the load below needs the name of the file just written.
    const std::string file = game.pny.currentSave;

    GameSession reloaded(std::make_unique<SaveSystem>());
    LoadLeagueFile(reloaded.league());
    reloaded.saves<SaveSystem>().LoadGame(reloaded.league(), "1", file);
    const PennantrySettings& s = reloaded.league().settings;
    EXPECT_EQ(s.Innings, 9);
    EXPECT_EQ(s.difficulty, PennantrySettings::Difficulty::hard);
    EXPECT_FALSE(s.Sound);
    EXPECT_FALSE(s.Music);
    EXPECT_FALSE(s.tradesAllowed);
    EXPECT_TRUE(s.Injuries);
    EXPECT_TRUE(s.quickCounts);

    // A second scene name is needed because the first one builds its screen from the old session,
    // which would show the choices without any reload.
    game.app.RegisterScene("reloaded", [&](engine::Scene& scene) { BuildSettingsScene(scene, reloaded); });
    game.app.LoadSceneNow("reloaded");
    game.driver.Frames(1);
    EXPECT_TRUE(Pressed(game.driver, "innings", "Innings9"));
    EXPECT_TRUE(Pressed(game.driver, "difficulty", "diffHard"));
    // The neighbouring button must be up as well, or a row with both buttons pressed would pass.
    EXPECT_FALSE(Pressed(game.driver, "difficulty", "diffNormal"));
    EXPECT_TRUE(Pressed(game.driver, "sound", "soundOff"));
    EXPECT_TRUE(Pressed(game.driver, "music", "musicOff"));
    EXPECT_TRUE(Pressed(game.driver, "trades", "tradesOff"));
    EXPECT_TRUE(Pressed(game.driver, "injuries", "injuriesOn"));
    EXPECT_TRUE(Pressed(game.driver, "quickCounts", "qcOn"));
    EXPECT_FALSE(Pressed(game.driver, "quickCounts", "qcOff"));
}

}  // namespace
}  // namespace pennantry::settings_test
