/*
 * Carries the league core's requests into the running game: some act on the game manager or its
 * scene parts, and sounds and steal results go out as cues. Batter and panel requests do nothing
 * when that part is absent.
 */
#include "field/game/game_hooks.h"

#include <string>

#include "field/game/game_cues.h"
#include "field/game/game_manager.h"
#include "field/sim_panel/simulation_panel.h"

namespace pennantry {

Inn GameHooks::Half() const { return game_.i; }

int GameHooks::CurrentInning() const { return game_.inning; }

void GameHooks::AddFieldingError() { game_.AddFieldingError(); }

void GameHooks::AddRun()
{
    // While this is set, CreditedBatter and CreditedPitcher pick the model's players. It must drop
    // again right after the call, or later plays at the plate would be credited to them.
    game_.simCredit_ = true;
    game_.AddRun();
    game_.simCredit_ = false;
}

void GameHooks::AddHit()
{
    game_.simCredit_ = true;
    game_.AddHit();
    game_.simCredit_ = false;
}

void GameHooks::SetBatter(Player* batter)
{
    if (game_.batter != nullptr) {
        game_.batter->SetBatter(batter);
    }
}

void GameHooks::PlayAudioHomerOpp() { RaiseCue(CueKind::Sound, "PlayAudioHomerOpp"); }

void GameHooks::PlayAudioOut() { RaiseCue(CueKind::Sound, "PlayAudioOut"); }

void GameHooks::EndSim()
{
    if (game_.simPanel != nullptr) {
        game_.simPanel->EndSim();
    }
}

void GameHooks::ShowStealResult(const Player& runner, std::string_view result)
{
    RaiseCue(CueKind::Text, runner.lname + " " + std::string(result));
}

}  // namespace pennantry
