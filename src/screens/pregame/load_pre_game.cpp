/*
 * Runs the pre-game screen once its widgets exist. Start looks up the day's game, sets it up and
 * fills both team panels and the ballpark; without a game it leaves `opponent` null and shuts the
 * screen down to a note. After that the buttons drive it: `fieldToLoad` picks the park and with it
 * the scene that Play opens, and the uniform buttons keep the jersey pointers current. The screen
 * ends by loading either the game's scene or the post-game one.
 */
#include "screens/pregame/load_pre_game.h"

#include <optional>

#include "engine/scene/app.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "flow/load_scene.h"
#include "flow/scene_names.h"
#include "league/core/pennantry.h"
#include "league/franchise/todays_game.h"
#include "league/game/matchup.h"
#include "league/game/simulate_game.h"
#include "league/team/team.h"
#include "screens/common/ballpark_showcases.h"
#include "screens/common/menu_song_manager.h"
#include "screens/common/player_display.h"

namespace pennantry {

namespace {
constexpr const char* kPlayLater = "Playing at the plate comes in a later version: simulate this game.";
constexpr const char* kNoGame = "Your team has no game today.";
constexpr const char* kNoPostGame = "The post-game screen is missing: the game was simulated and recorded.";

// A preview shows the team's probable starter; a team without pitchers shows none.
void ShowStarter(PlayerDisplay& preview, engine::Text& caption, Team& team, int day)
{
    // May be null, so the preview is hidden and left without Init in that case.
    const PlayerPtr starter = StarterForDay(team, day);
    preview.node().SetActive(starter != nullptr);
    caption.text = starter != nullptr ? "Starter: " + starter->fname + " " + starter->lname : "No starter";
    if (starter != nullptr) {
        preview.Init(&team, starter.get());
    }
}
}  // namespace

void LoadPreGame::Start()
{
    user = pny->userTeam;
    const std::optional<TodaysGame> game = TodaysUserGame(*pny);
    if (user == nullptr || !game) {
        ShowNoGame();
        return;
    }
    // Comes before the display work so that the game is set up even if the player goes straight to
    // Simulate.
    SetUpUserGame(*pny, *game);
    opponent = game->opponent;
    userTeamLocation->text = user->location;
    opponentTeamLocation->text = opponent->location;
    userHomeAway->text = game->userAtHome ? "Home" : "Away";
    opponentHomeAway->text = game->userAtHome ? "Away" : "Home";
    // Must run before the uniforms are moved on below, because NextUniform redraws a preview only
    // once it has a player.
    ShowStarter(*userUniform, *userStarter, *user, franchiseManager->currentDay);
    ShowStarter(*opponentUniform, *opponentStarter, *opponent, franchiseManager->currentDay);
    fieldToLoad = 1;
    ShowBallpark(false);
    // Entering the screen moves both teams on by one uniform style.
    loadUserUniform();
    loadOppUniform();
    UpdatePlay();
}

// The returned pointer leads into the team's own material, not to a copy, so it is good only while
// the team lives, and a later style change shows through it.
engine::Material* LoadPreGame::NextUniform(Team& team, PlayerDisplay& preview)
{
    team.IncrUniform();
    if (preview.player != nullptr) {
        preview.DisplayPlayer();
    }
    return &team.UniformSmall;
}

void LoadPreGame::loadUserUniform() { userJersey = NextUniform(*user, *userUniform); }

void LoadPreGame::loadOppUniform() { cpuJersey = NextUniform(*opponent, *opponentUniform); }

void LoadPreGame::LoadFieldImage()
{
    // Parks count from 1. With 13 of them, 12 goes to 12 % 13 + 1 = 13, and 13 goes to 0 + 1 = 1.
    // The count must not be zero.
    fieldToLoad = fieldToLoad % ballparks->Count() + 1;
    ShowBallpark(true);
    UpdatePlay();
}

void LoadPreGame::ShowBallpark(bool cycled)
{
    const BallparkShowcase park = ballparks->Park(fieldToLoad);
    // A park can carry a different name when reached with the button than when the screen opens on
    // it.
    fieldName->text = cycled ? park.cycledName : park.name;
    const engine::Point2 size = field->node().size;
    field->sprite = ballparks->Picture(fieldToLoad, size.x, size.y);
    disclaimerText->text = park.note;
    disclaimer->SetActive(!park.note.empty());
}

std::string LoadPreGame::GameScene() const { return scenes::kGamePrefix + std::to_string(fieldToLoad); }

void LoadPreGame::UpdatePlay()
{
    // Depends on the chosen park, so this has to run again after each change of `fieldToLoad`.
    const bool playable = node().app().HasScene(GameScene());
    playButton->interactable = playable;
    note->text = playable ? "" : kPlayLater;
}

void LoadPreGame::PlayBall()
{
    // Asked again at the press, so that music and matchup are left alone when there is no scene to
    // go to.
    if (!node().app().HasScene(GameScene())) {
        UpdatePlay();
        return;
    }
    // The jerseys go into the matchup before the scene is loaded, as this screen's own pointers
    // are not passed along.
    matchup->userJersey = userJersey;
    matchup->cpuJersey = cpuJersey;
    if (MenuSongManager::Instance) {
        MenuSongManager::Instance->StopMusic();
    }
    LoadSceneIfRegistered(GameScene());
}

void LoadPreGame::SimulateGame()
{
    // Start leaves this null when there is no game today.
    if (opponent == nullptr) {
        return;
    }
    simGame->SimulateUserFullGame();
    // Nothing more can happen on this screen: the game is recorded.
    playButton->interactable = false;
    simulateButton->interactable = false;
    if (!LoadSceneIfRegistered(scenes::kPostGame)) {
        note->text = kNoPostGame;
    }
}

// Hiding the side panels also puts the uniform buttons out of reach, which matters because their
// handlers dereference `opponent`, still null here.
void LoadPreGame::ShowNoGame()
{
    // Nothing to show of the teams or the park, and their buttons go with them.
    userSide->SetActive(false);
    opponentSide->SetActive(false);
    ballpark->SetActive(false);
    note->text = kNoGame;
    playButton->interactable = false;
    simulateButton->interactable = false;
}

}  // namespace pennantry
