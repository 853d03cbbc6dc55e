#pragma once

#include <string>

#include "engine/core/material.h"
#include "engine/scene/component.h"

namespace engine {
class Button;
class Image;
class Node;
class Text;
}  // namespace engine

namespace pennantry {

class BallparkShowcases;
class FranchiseManager;
class Matchup;
class Pennantry;
class PlayerDisplay;
class SimulateGame;
class Team;

// The pre-game screen: the user team's game of the day written into the game
// record and the simulator, both teams in their uniforms (each on its probable
// starter's portrait, the style cycled by its button), the ballparks to choose
// from, then the game played in the chosen park or simulated whole.
class LoadPreGame : public engine::Component {
public:
    void Start() override;

    // Next uniform style of the user's team, and of the opponent's.
    void loadUserUniform();
    void loadOppUniform();
    // Next ballpark, after 13 back to 1.
    void LoadFieldImage();
    // The game on the field in the chosen ballpark, when the app has that scene.
    void PlayBall();
    // The user's game simulated whole, then the post-game screen.
    void SimulateGame();

    // The scene Play opens: "Game - " and the ballpark's number.
    std::string GameScene() const;

    Pennantry* pny = nullptr;
    FranchiseManager* franchiseManager = nullptr;
    pennantry::SimulateGame* simGame = nullptr;
    Matchup* matchup = nullptr;
    const BallparkShowcases* ballparks = nullptr;
    Team* user = nullptr;
    Team* opponent = nullptr;
    // Each team's panel: its name, home or away, its preview and its uniform button.
    engine::Node* userSide = nullptr;
    engine::Node* opponentSide = nullptr;
    // The ballpark's panel: its name, picture, note and button.
    engine::Node* ballpark = nullptr;
    engine::Text* userTeamLocation = nullptr;
    engine::Text* opponentTeamLocation = nullptr;
    // "Home" or "Away" over each team.
    engine::Text* userHomeAway = nullptr;
    engine::Text* opponentHomeAway = nullptr;
    // The probable starters' names under their portraits.
    engine::Text* userStarter = nullptr;
    engine::Text* opponentStarter = nullptr;
    engine::Text* fieldName = nullptr;
    engine::Text* disclaimerText = nullptr;
    engine::Image* field = nullptr;
    PlayerDisplay* userUniform = nullptr;
    PlayerDisplay* opponentUniform = nullptr;
    engine::Node* disclaimer = nullptr;
    engine::Button* playButton = nullptr;
    engine::Button* simulateButton = nullptr;
    // Why Play or Simulate cannot go on.
    engine::Text* note = nullptr;
    int fieldToLoad = 1;
    engine::Material* userJersey = nullptr;
    engine::Material* cpuJersey = nullptr;

private:
    void ShowBallpark(bool cycled);
    // The uniform of `team` moved on by one style, on its preview.
    engine::Material* NextUniform(Team& team, PlayerDisplay& preview);
    void ShowNoGame();
    void UpdatePlay();
};

}  // namespace pennantry
