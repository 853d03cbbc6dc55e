#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/instance.h"
#include "league/franchise/post_game.h"

namespace engine {
class Button;
class Image;
class Node;
class Text;
}  // namespace engine

namespace pennantry {

class LoadBytes;
class Pennantry;
class PlayerDisplay;

// One side's labels on a line-score board.
struct LineScoreLabels {
    engine::Text* team = nullptr;
    std::vector<engine::Text*> innings;
    engine::Text* runs = nullptr;
    engine::Text* hits = nullptr;
    engine::Text* errors = nullptr;
    engine::Text* derby = nullptr;
};

// A board of 6 or 9 innings.
struct LineScoreBoard {
    engine::Node* node = nullptr;
    LineScoreLabels home;
    LineScoreLabels away;
};

// One rating row of the level-up card.
struct LevelUpRating {
    engine::Button* button = nullptr;
    engine::Text* text = nullptr;
    engine::Text* value = nullptr;
    engine::Image* bar = nullptr;
    engine::Image* potential = nullptr;
};

// The post-game screen: it closes the game's bookkeeping when it starts (the
// league's PostGame does every step), then takes the user through the line
// score, the players' results and one level-up card per player who reached
// his next level; last it completes the day, through the elimination notice
// when the user's team has just been knocked out, and opens the event card.
class PostGameManager : public engine::Component {
public:
    static inline engine::InstanceSlot<PostGameManager> Instance;

    void Awake() override;
    void Start() override;

    /* buttons */
    void BoxscoreContinue();
    void Continue();
    void PointSpent(int attr);
    void LevelUpContinue();
    void EliminationContinue();

    /* panels */
    void ShowBoxscore();
    void ShowPostGameResults();
    void HidePostGameResults();
    void ShowLevelUp();
    void HideLevelUp();
    void ShowAchievements(const std::vector<std::pair<std::string, int>>& unlocked);
    void HideAchievements();

    /* the screen's parts of the bookkeeping */
    void LoadBoxscore();
    void LoadPostGameResults();
    void FillPlayerInfoCard();
    void PostGameComplete();

    // The league's bookkeeping of this post-game (made when the screen starts).
    PostGame* bookkeeping() const { return post_.get(); }

    Pennantry* pny = nullptr;

    /* screen state */
    bool eliminated = false;
    std::vector<PlayerPtr> playersToLevelUp;
    int levelUpIndex = 0;
    bool pointSpent = false;
    int achievementBytes = 0;

    /* panels */
    engine::Node* boxscore = nullptr;
    // The reward under the line score, hidden when there is none.
    engine::Node* reward = nullptr;
    engine::Node* GameResults = nullptr;
    engine::Node* LevelUpCard = nullptr;
    engine::Node* elimination = nullptr;
    engine::Node* AchievementsGO = nullptr;
    engine::Node* teamInfoGO = nullptr;
    engine::Text* pane2text = nullptr;
    // The page title ("You won" ...), the final score and the result line.
    engine::Text* headline = nullptr;
    engine::Text* finalScore = nullptr;
    engine::Text* resultLine = nullptr;
    // Why the screen records nothing (the game was recorded before, or there is none).
    engine::Text* note = nullptr;
    engine::Button* boxscoreContinue = nullptr;

    /* line score */
    LineScoreBoard boxscore6;
    LineScoreBoard boxscore9;

    /* reward */
    engine::Text* moraleByteMult = nullptr;
    engine::Text* fanbaseByteMult = nullptr;
    engine::Text* totalBytesReward = nullptr;
    LoadBytes* bytesCounter = nullptr;

    /* achievements */
    engine::Node* achievementsLayout = nullptr;
    engine::Text* achievementBytesText = nullptr;

    /* results: one entry per row, the lineup's nine, then every pitcher who pitched */
    engine::Node* resultRows = nullptr;
    std::vector<engine::Text*> PositionList;
    std::vector<engine::Text*> NameList;
    std::vector<engine::Text*> StatList;
    std::vector<engine::Image*> xpBars;

    /* level-up card */
    PlayerDisplay* portrait = nullptr;
    engine::Text* cardCount = nullptr;
    engine::Text* posName = nullptr;
    engine::Text* age = nullptr;
    engine::Text* batThrow = nullptr;
    engine::Text* fv = nullptr;
    engine::Text* contract = nullptr;
    std::array<LevelUpRating, 4> ratings;
    engine::Button* levelUpContinue = nullptr;

private:
    // The scene after the post-game: the event card, or the hub while the app has none.
    static void LeaveForNextScene();

    std::unique_ptr<PostGame> post_;
};

}  // namespace pennantry
