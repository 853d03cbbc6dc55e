/*
 * Handles the settings screen's buttons by writing to the league's shared settings record and then
 * pressing the buttons that match it. An on/off press goes through Set, which calls the matching
 * toggle only when the value differs; the toggle flips the flag and shows the pair. Innings and
 * difficulty are stored directly and the whole screen is shown again. Changes stay in memory until
 * SaveGame writes the league, and the handles must be set before Start runs.
 */
#include "screens/settings/settings_manager.h"

#include <exception>
#include <string>

#include "engine/core/log.h"
#include "engine/ui/text.h"
#include "flow/load_scene.h"
#include "flow/scene_names.h"
#include "league/core/pennantry.h"
#include "league/core/pennantry_settings.h"
#include "screens/common/button_pressed.h"
#include "screens/common/menu_song_manager.h"

namespace pennantry {

void SettingsManager::Start() { ShowAll(); }

void SettingsManager::ShowPair(buttonPressed* on, buttonPressed* off, bool value)
{
    PressOnly({on, off}, value ? on : off);
}

void SettingsManager::ShowAll()
{
    // Anything other than 9 shows as 6 innings.
    PressOnly({Innings6, Innings9}, settings->Innings == 9 ? Innings9 : Innings6);
    buttonPressed* difficulty[] = {diffEasy, diffNormal, diffHard, diffHarder};
    // The enum's value is the index, so the array must keep the enum's order and the value must
    // lie in 0 to 3.
    PressOnly({diffEasy, diffNormal, diffHard, diffHarder}, difficulty[static_cast<int>(settings->difficulty)]);
    ShowPair(soundOn, soundOff, settings->Sound);
    ShowPair(musicOn, musicOff, settings->Music);
    ShowPair(tradesOn, tradesOff, settings->tradesAllowed);
    ShowPair(injuriesOn, injuriesOff, settings->Injuries);
    ShowPair(qcOn, qcOff, settings->quickCounts);
}

void SettingsManager::Flip(bool& flag, buttonPressed* on, buttonPressed* off)
{
    flag = !flag;
    ShowPair(on, off, flag);
}

void SettingsManager::ToggleSound() { Flip(settings->Sound, soundOn, soundOff); }
void SettingsManager::ToggleTrades() { Flip(settings->tradesAllowed, tradesOn, tradesOff); }
void SettingsManager::ToggleQuickCounts() { Flip(settings->quickCounts, qcOn, qcOff); }
void SettingsManager::ToggleInjuries() { Flip(settings->Injuries, injuriesOn, injuriesOff); }

void SettingsManager::ToggleMusic()
{
    // The flip comes first, so the test below reads the new value. Without a song manager the
    // setting still changes.
    Flip(settings->Music, musicOn, musicOff);
    if (MenuSongManager::Instance) {
        if (settings->Music) {
            MenuSongManager::Instance->StartMusic();
        } else {
            MenuSongManager::Instance->StopMusic();
        }
    }
}

// A press on either button of a pair flips the toggle under it first; the
// pair is shown again from the flag whether or not the flag changes.
void SettingsManager::Set(bool flag, bool value, void (SettingsManager::*toggle)(), buttonPressed* on,
                          buttonPressed* off)
{
    // With the music on, a press on On finds both values equal and only shows the pair again, so
    // the song is not started a second time. A press on Off goes through the toggle, which also
    // stops it.
    if (flag != value) {
        (this->*toggle)();
    } else {
        ShowPair(on, off, value);
    }
}

void SettingsManager::SetSound(bool on) { Set(settings->Sound, on, &SettingsManager::ToggleSound, soundOn, soundOff); }
void SettingsManager::SetMusic(bool on) { Set(settings->Music, on, &SettingsManager::ToggleMusic, musicOn, musicOff); }
void SettingsManager::SetTrades(bool on)
{
    Set(settings->tradesAllowed, on, &SettingsManager::ToggleTrades, tradesOn, tradesOff);
}
void SettingsManager::SetQuickCounts(bool on)
{
    Set(settings->quickCounts, on, &SettingsManager::ToggleQuickCounts, qcOn, qcOff);
}
void SettingsManager::SetInjuries(bool on)
{
    Set(settings->Injuries, on, &SettingsManager::ToggleInjuries, injuriesOn, injuriesOff);
}

void SettingsManager::SetDifficulty(int i)
{
    if (i >= 1 && i <= 4) {
        // Buttons count from 1 and the enum from 0: Hard sends 3 and is stored as 2.
        settings->difficulty = static_cast<PennantrySettings::Difficulty>(i - 1);
    }
    // Shown again in every case: the press flipped the toggle it landed on.
    ShowAll();
}

void SettingsManager::SetInngings(int i)
{
    if (i == 6 || i == 9) {
        settings->Innings = i;
    }
    ShowAll();
}

void SettingsManager::SaveGame()
{
    // A failed save is logged and told in the note, and the player stays on the screen with the
    // changed settings still in memory.
    try {
        pny->SaveGame();
        note->text = "Saved.";
    } catch (const std::exception& e) {
        engine::Log(std::string("settings: the league was not saved: ") + e.what());
        note->text = std::string("Not saved: ") + e.what();
    }
}

// Saves nothing itself; the changes remain in the shared record.
void SettingsManager::Back() { LoadSceneIfRegistered(scenes::kFranchiseHome); }

}  // namespace pennantry
