/*
 * Drives the settings screen by clicks and checks that the buttons shown as pressed agree with the
 * stored settings. Rows pairs each row's buttons with a function from the settings to the index of
 * the button for their value, and ExpectShown compares the whole screen with that table. A test
 * that needs certain starting values writes them to pny.settings before Open.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "league/core/pennantry_settings.h"
#include "screens/common/menu_song_manager.h"
#include "settings_fixture.h"

namespace pennantry::settings_test {
namespace {

using namespace settings_screen;
using Difficulty = PennantrySettings::Difficulty;

// Each row: its buttons in order, and which of them the settings press.
struct Row {
    std::string name;
    std::vector<std::string> buttons;
    // Gives an index into `buttons`, so reordering the buttons of a row means changing this
    // function too.
    std::function<size_t(const PennantrySettings&)> chosen;
};

std::vector<Row> Rows()
{
    // Makes `chosen` for a two-button row from a pointer to a bool member: true gives index 0 and
    // false index 1, so the "on" button has to come first in such a row.
    const auto onOff = [](bool PennantrySettings::*flag) {
        return [flag](const PennantrySettings& s) { return s.*flag ? size_t{0} : size_t{1}; };
    };
    // The difficulty row casts the enum straight to an index, so its buttons must stand in the
    // order of the enum's values. Innings of 9 gives index 1, any other number index 0.
    return {
        {"innings", {"Innings6", "Innings9"}, [](const auto& s) { return s.Innings == 9 ? size_t{1} : size_t{0}; }},
        {"difficulty",
         {"diffEasy", "diffNormal", "diffHard", "diffHarder"},
         [](const auto& s) { return static_cast<size_t>(s.difficulty); }},
        {"sound", {"soundOn", "soundOff"}, onOff(&PennantrySettings::Sound)},
        {"music", {"musicOn", "musicOff"}, onOff(&PennantrySettings::Music)},
        {"trades", {"tradesOn", "tradesOff"}, onOff(&PennantrySettings::tradesAllowed)},
        {"injuries", {"injuriesOn", "injuriesOff"}, onOff(&PennantrySettings::Injuries)},
        {"quickCounts", {"qcOn", "qcOff"}, onOff(&PennantrySettings::quickCounts)},
    };
}

// Exactly the button of each setting's value pressed.
void ExpectShown(const Settings& test, const PennantrySettings& s, const std::string& when)
{
    for (const Row& row : Rows()) {
        for (size_t i = 0; i < row.buttons.size(); ++i) {
            // Checks the released buttons as well as the pressed one: with 6 innings, "Innings6"
            // must be pressed and "Innings9" must not.
            EXPECT_EQ(test.Pressed(row.name, row.buttons[i]), i == row.chosen(s))
                << when << ": " << row.name << "/" << row.buttons[i];
        }
    }
}

}  // namespace

TEST_F(Settings, OpensWithTheButtonOfEverySettingsValuePressed)
{
    PennantrySettings& s = pny.settings;
    s.Innings = 9;
    s.difficulty = Difficulty::harder;
    s.Sound = false;
    s.Music = true;
    s.tradesAllowed = false;
    s.Injuries = true;
    s.quickCounts = true;
    Open();
    ExpectShown(*this, s, "opened");
}

// Every button pressed, the chosen one again too, sets its value and leaves
// only its own button pressed in the row.
TEST_F(Settings, EachButtonSetsItsValueAndStaysTheOnlyOnePressedInItsRow)
{
    Open();
    for (const Row& row : Rows()) {
        for (size_t i = 0; i < row.buttons.size(); ++i) {
            // On the second press the button is already chosen, so a row that toggled its value
            // would fail here.
            for (int press = 0; press < 2; ++press) {
                driver.Click(Choice(row.name, row.buttons[i]));
                EXPECT_EQ(row.chosen(pny.settings), i) << row.name << "/" << row.buttons[i] << " press " << press;
                ExpectShown(*this, pny.settings, row.name + "/" + row.buttons[i]);
            }
        }
    }
}

TEST_F(Settings, FromHarderToEasyLeavesOnlyEasyPressed)
{
    pny.settings.difficulty = Difficulty::harder;
    Open();
    driver.Click(Choice("difficulty", "diffEasy"));
    EXPECT_EQ(pny.settings.difficulty, Difficulty::easy);
    ExpectShown(*this, pny.settings, "easy");
}

TEST_F(Settings, TheMusicButtonsStopAndStartTheMenuMusic)
{
    pny.settings.Music = true;
    Open();
    engine::AudioSource* music = MenuSongManager::Instance->audiosource;
    // Without music playing at the start, the silence checked after the click would prove nothing.
    ASSERT_TRUE(music->isPlaying());
    driver.Click(Choice("music", "musicOff"));
    EXPECT_FALSE(music->isPlaying());
    EXPECT_FALSE(pny.settings.Music);
    driver.Click(Choice("music", "musicOff"));
    EXPECT_FALSE(music->isPlaying());
    driver.Click(Choice("music", "musicOn"));
    EXPECT_TRUE(music->isPlaying());
    EXPECT_TRUE(pny.settings.Music);
}

TEST_F(Settings, SaveWritesTheLeagueAndEscapeGoesBackToTheHub)
{
    Open();
    // Drops the calls recorded up to here, so that the count of 1 below belongs to the click
    // alone.
    league.saves.Clear();
    driver.Click(kSave);
    EXPECT_EQ(league.saves.Count("SaveGame"), 1);
    EXPECT_EQ(driver.ReadText(kNote), "Saved.");
    driver.PressKey(engine::TestDriver::Key::Escape);
    EXPECT_EQ(driver.SceneName(), scenes::kFranchiseHome);
}

}  // namespace pennantry::settings_test
