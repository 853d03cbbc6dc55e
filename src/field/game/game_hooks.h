#pragma once

#include "league/game/played_game_hooks.h"

namespace pennantry {

class GameManager;

// What the league core asks of the played game while its scene runs: the
// record reads the half and inning, the simulator's in-game mode scores its
// runs and hits, sets the batter, plays sounds and ends its half. Installed by
// the GameManager when it wakes and removed when it goes.
//
// The simulator's runs and hits are credited to its own batter and pitcher,
// not to the user's player who batted last.
class GameHooks : public PlayedGameHooks {
public:
    explicit GameHooks(GameManager& game) : game_(game) {}

    bool Running() const override { return true; }
    Inn Half() const override;
    int CurrentInning() const override;
    void AddFieldingError() override;
    void AddRun() override;
    void AddHit() override;
    void SetBatter(Player* batter) override;
    void PlayAudioHomerOpp() override;
    void PlayAudioOut() override;
    void EndSim() override;
    void ShowStealResult(const Player& runner, std::string_view result) override;

private:
    GameManager& game_;
};

}  // namespace pennantry
