#pragma once

#include "engine/scene/component.h"

namespace engine {
class Text;
}

namespace pennantry {

class buttonPressed;
class Pennantry;
class PennantrySettings;

// The settings screen: innings, difficulty, sound, music, trades, injuries
// and quick counts of the league in play, changed at once on the shared
// settings record; Save writes the whole league. Each setting is a pair or a
// row of buttons of which the one of its value shows pressed. Its builder
// sets every handle.
class SettingsManager : public engine::Component {
public:
    // The buttons of the settings' current values pressed.
    void Start() override;

    /* HANDLERS */
    // Each flips its flag and shows the pair for the new value; music also
    // starts or stops the menu music.
    void ToggleSound();
    void ToggleMusic();
    void ToggleTrades();
    void ToggleQuickCounts();
    void ToggleInjuries();
    // 1 easy, 2 normal, 3 hard, 4 harder; any other value does nothing.
    void SetDifficulty(int i);
    // 6 or 9; any other value does nothing.
    void SetInngings(int i);
    // The whole league to its slot; says whether it worked.
    void SaveGame();
    void Back();

    /* a pair's "on" or "off" button: the flag takes that value (a press on
       the button already shown pressed changes nothing) */
    void SetSound(bool on);
    void SetMusic(bool on);
    void SetTrades(bool on);
    void SetQuickCounts(bool on);
    void SetInjuries(bool on);

    Pennantry* pny = nullptr;
    PennantrySettings* settings = nullptr;
    buttonPressed* Innings6 = nullptr;
    buttonPressed* Innings9 = nullptr;
    buttonPressed* musicOn = nullptr;
    buttonPressed* musicOff = nullptr;
    buttonPressed* soundOn = nullptr;
    buttonPressed* soundOff = nullptr;
    buttonPressed* diffEasy = nullptr;
    buttonPressed* diffNormal = nullptr;
    buttonPressed* diffHard = nullptr;
    buttonPressed* diffHarder = nullptr;
    buttonPressed* tradesOn = nullptr;
    buttonPressed* tradesOff = nullptr;
    buttonPressed* injuriesOn = nullptr;
    buttonPressed* injuriesOff = nullptr;
    buttonPressed* qcOn = nullptr;
    buttonPressed* qcOff = nullptr;
    // What the last save did.
    engine::Text* note = nullptr;

private:
    void ShowAll();
    static void ShowPair(buttonPressed* on, buttonPressed* off, bool value);
    static void Flip(bool& flag, buttonPressed* on, buttonPressed* off);
    // The pair's value `value`: flipped by `toggle` when it differs, else shown again.
    void Set(bool flag, bool value, void (SettingsManager::*toggle)(), buttonPressed* on, buttonPressed* off);
};

}  // namespace pennantry
