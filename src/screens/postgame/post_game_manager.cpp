/*
 * Runs the screen after a game around one PostGame object, which does the bookkeeping while this
 * code shows its answers. Start records the game and draws the line score; BoxscoreContinue opens
 * the results, Continue leads into the level-up cards, and PostGameComplete closes the day. Start
 * must come first, because the button handlers use the object it makes. levelUpIndex, compared
 * with the size of playersToLevelUp, tells Continue whether cards remain.
 */
#include "screens/postgame/post_game_manager.h"

#include <string>

#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "flow/load_scene.h"
#include "flow/scene_names.h"
#include "league/core/pennantry.h"
#include "screens/common/load_bytes.h"
#include "screens/common/load_team_info.h"
#include "screens/common/player_display.h"
#include "screens/postgame/postgame_views.h"

namespace pennantry {

namespace {
constexpr const char* kRecordedBefore = "This game's results were recorded when it ended.";
constexpr const char* kNoGame = "There is no finished game of your team to record.";

void Show(LineScoreLabels& side, const LineScoreRow& row)
{
    side.team->text = row.code;
    // Labels past the row's last entry are emptied: eight runs on nine labels leave the ninth
    // blank.
    for (size_t i = 0; i < side.innings.size(); ++i) {
        side.innings[i]->text = i < row.runs.size() ? std::to_string(row.runs[i]) : "";
    }
    side.runs->text = std::to_string(row.R);
    side.hits->text = std::to_string(row.H);
    side.errors->text = std::to_string(row.E);
    side.derby->text = row.derby;
}
}  // namespace

void PostGameManager::Awake() { Instance.Publish(this); }

void PostGameManager::Start()
{
    eliminated = false;
    post_ = std::make_unique<PostGame>(*pny);
    // Comes before the reads below, so that a game recorded by this very call already counts as
    // consumed.
    const PostGameStart start = post_->Start();
    // The user team's game, recorded by this post-game or by one before it.
    const bool userGame = pny->matchup.consumed;
    if (LoadTeamInfo::Instance) {
        LoadTeamInfo::Instance->ReloadTeamInfo();
    }
    if (userGame) {
        LoadBoxscore();
    }
    ShowBoxscore();
    // A game recorded earlier keeps its line score on show, while without a game both boards are
    // hidden too.
    if (!start.recorded) {
        // Entered again after its post-game (or without a game): nothing is paid twice.
        note->text = userGame ? kRecordedBefore : kNoGame;
        if (!userGame) {
            headline->text = "Nothing to record";
            boxscore6.node->SetActive(false);
            boxscore9.node->SetActive(false);
        }
        reward->SetActive(false);
        HideAchievements();
        return;
    }
    moraleByteMult->text = start.reward.moraleMult;
    fanbaseByteMult->text = start.reward.fanMult;
    totalBytesReward->text = start.reward.total;
    bytesCounter->loadBytes();
    resultLine->text = start.resultLine;
    if (start.achievements.empty()) {
        HideAchievements();
    } else {
        ShowAchievements(start.achievements);
    }
}

void PostGameManager::LoadBoxscore()
{
    const PostGameLineScore score = post_->LoadBoxscore();
    // Any board value other than 6 selects the nine-inning board.
    LineScoreBoard& board = score.board == 6 ? boxscore6 : boxscore9;
    boxscore6.node->SetActive(score.board == 6);
    boxscore9.node->SetActive(score.board != 6);
    Show(board.home, score.home);
    Show(board.away, score.away);
    const bool won = UserWon(*pny);
    headline->text = won ? "You won" : "You lost";
    finalScore->text = "Final: " + score.away.code + " " + std::to_string(score.away.R) + ", " + score.home.code +
                       " " + std::to_string(score.home.R);
}

/* panels */

void PostGameManager::ShowBoxscore()
{
    boxscore->SetActive(true);
    GameResults->SetActive(false);
    LevelUpCard->SetActive(false);
    elimination->SetActive(false);
}

void PostGameManager::ShowPostGameResults() { GameResults->SetActive(true); }
void PostGameManager::HidePostGameResults() { GameResults->SetActive(false); }
void PostGameManager::ShowLevelUp()
{
    pointSpent = false;
    // Filled before it is shown, so the previous player's values do not appear. It needs
    // levelUpIndex within the list, for at() throws otherwise.
    FillPlayerInfoCard();
    LevelUpCard->SetActive(true);
}
void PostGameManager::HideLevelUp() { LevelUpCard->SetActive(false); }

void PostGameManager::ShowAchievements(const std::vector<std::pair<std::string, int>>& unlocked)
{
    // Starts from zero and adds up the rewards: 50 and 100 show 150. Rows are appended and none is
    // removed, so this is meant to run once per screen.
    achievementBytes = 0;
    for (const auto& [title, bytes] : unlocked) {
        AddAchievementRow(*achievementsLayout, title, bytes);
        achievementBytes += bytes;
    }
    achievementBytesText->text = std::to_string(achievementBytes);
    AchievementsGO->SetActive(true);
    teamInfoGO->SetActive(false);
    pane2text->text = "Achievements";
}

void PostGameManager::HideAchievements()
{
    AchievementsGO->SetActive(false);
    teamInfoGO->SetActive(true);
    pane2text->text = "Team Info";
}

/* buttons */

void PostGameManager::BoxscoreContinue()
{
    // Without a recording the results and level-ups are skipped, and so is PostGameComplete.
    if (!post_->recording()) {
        LoadSceneIfRegistered(scenes::kFranchiseHome);
        return;
    }
    boxscore->SetActive(false);
    LoadPostGameResults();
    ShowPostGameResults();
}

void PostGameManager::LoadPostGameResults()
{
    const std::vector<PostGameResultRow>& rows = post_->LoadPostGameResults();
    playersToLevelUp = post_->PlayersToLevelUp();
    // The rows are built once: on a later call the counts agree and nothing is added twice. The
    // level-up list above is refreshed even then.
    if (PositionList.size() == rows.size()) {
        return;
    }
    for (const PostGameResultRow& row : rows) {
        // The list's size serves as the row number, because the push further down raises it: 0,
        // then 1, and so on.
        const ResultRowLabels labels = AddResultRow(*resultRows, static_cast<int>(PositionList.size()));
        labels.position->text = row.position;
        labels.name->text = row.name;
        labels.stats->text = row.stats;
        labels.xp->SetFillAmount(row.xpBar);
        PositionList.push_back(labels.position);
        NameList.push_back(labels.name);
        StatList.push_back(labels.stats);
        xpBars.push_back(labels.xp);
    }
}

void PostGameManager::Continue()
{
    // With three players the index is 0 at first, which opens the cards, and 3 after the last one,
    // which completes the day. With none, 0 equals 0 and the cards are skipped.
    if (static_cast<int>(playersToLevelUp.size()) != levelUpIndex) {
        levelUpIndex = 0;
        HidePostGameResults();
        ShowLevelUp();
        return;
    }
    HideLevelUp();
    PostGameComplete();
}

void PostGameManager::FillPlayerInfoCard()
{
    Player& p = *playersToLevelUp.at(static_cast<size_t>(levelUpIndex));
    // The namespace is spelled out because the member LevelUpCard, a node, hides the type of that
    // name here.
    const pennantry::LevelUpCard card = post_->FillPlayerInfoCard(p);
    pointSpent = card.pointSpent;
    portrait->Init(pny->userTeam, &p);
    cardCount->text = "Level up " + std::to_string(levelUpIndex + 1) + " of " + std::to_string(playersToLevelUp.size());
    posName->text = card.view.posName;
    age->text = card.view.age;
    batThrow->text = card.view.batThrow;
    fv->text = card.view.fv;
    contract->text = card.view.contract;
    for (size_t i = 0; i < ratings.size(); ++i) {
        const CardRatingRow& row = card.view.ratings[i];
        LevelUpRating& widgets = ratings[i];
        widgets.text->text = row.caption;
        widgets.value->text = std::to_string(row.rating) + " / " + std::to_string(row.potential);
        widgets.bar->SetFillAmount(row.fill);
        widgets.potential->SetFillAmount(row.potentialFill);
        widgets.button->interactable = card.ratingUsable[i];
    }
    levelUpContinue->interactable = card.continueUsable;
}

void PostGameManager::PointSpent(int attr)
{
    Player& p = *playersToLevelUp.at(static_cast<size_t>(levelUpIndex));
    // A refused point leaves the card as it is; an accepted one redraws it whole, since the
    // buttons may change along with the rating.
    if (!post_->PointSpent(p, attr)) {
        return;
    }
    FillPlayerInfoCard();
}

void PostGameManager::LevelUpContinue()
{
    pointSpent = false;
    ++levelUpIndex;
    // The index has moved on already: after the last of three it is 3, and Continue finds it equal
    // to the size.
    if (levelUpIndex < static_cast<int>(playersToLevelUp.size())) {
        ShowLevelUp();
    } else {
        Continue();
    }
}

/* completion */

void PostGameManager::PostGameComplete()
{
    const PostGameCompletion done = post_->PostGameComplete();
    eliminated = post_->eliminated();
    if (done.eliminationNotice) {
        // Needed when nobody levelled up, for then Continue came straight here with the results
        // still open.
        HidePostGameResults();
        elimination->SetActive(true);
        return;
    }
    LeaveForNextScene();
}

void PostGameManager::EliminationContinue()
{
    // Told to the bookkeeping before the scene is left.
    post_->EliminationContinue();
    LeaveForNextScene();
}

void PostGameManager::LeaveForNextScene()
{
    if (!LoadSceneIfRegistered(scenes::kFranchiseEvent)) {
        LoadSceneIfRegistered(scenes::kFranchiseHome);
    }
}

}  // namespace pennantry
