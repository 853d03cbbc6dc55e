#pragma once

#include <string_view>

namespace pennantry {

class Player;

// The half-inning of a played game: in the top the away team bats.
enum class Inn { top, bottom };

// What the game record and the quick simulator ask of a played game while one
// is running: its half and inning, its error totals, the batter on screen, its
// score, sounds and the simulation panel. The league core never sees the field;
// the played game installs its implementation with SetPlayedGameHooks when its
// scene starts and removes it when the scene closes. Outside a played game the
// idle implementation answers, and every call does nothing.
class PlayedGameHooks {
public:
    virtual ~PlayedGameHooks() = default;

    /* game controller */
    // Whether a played game is running (the idle hooks say no).
    virtual bool Running() const { return false; }
    virtual Inn Half() const { return Inn::top; }
    // The live inning, from 1.
    virtual int CurrentInning() const { return 1; }
    // The fielding side's error total + 1 (home in the top half, away in the bottom).
    virtual void AddFieldingError() {}
    // A run and a hit of the simulated batting side, for the played game's score.
    virtual void AddRun() {}
    virtual void AddHit() {}

    /* batter */
    virtual void SetBatter(Player* /*batter*/) {}

    /* sounds */
    virtual void PlayAudioHomerOpp() {}
    virtual void PlayAudioOut() {}

    /* simulation panel */
    // The third out of a simulated fielding half.
    virtual void EndSim() {}
    // A steal attempt's runner and result ("stole 2nd base", "caught stealing").
    virtual void ShowStealResult(const Player& /*runner*/, std::string_view /*result*/) {}
};

// The hooks now in force: the played game's, or the idle ones.
PlayedGameHooks& PlayedGame();
// Installs a played game's hooks; null restores the idle ones.
void SetPlayedGameHooks(PlayedGameHooks* hooks);

}  // namespace pennantry
