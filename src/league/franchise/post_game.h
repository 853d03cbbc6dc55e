#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "league/game/player_game_stats.h"
#include "league/player/player.h"
#include "league/views/player_card_view.h"

namespace pennantry {

class Matchup;
class Pennantry;

// One side's row of the post-game line score.
struct LineScoreRow {
    std::string code;       // the team's shown code
    std::vector<int> runs;  // one entry per inning, the first inning first
    int R = 0;              // the final score, a derby's run included
    int H = 0;
    int E = 0;
    std::string derby;  // the side's derby count, "-" for a game without a derby
};

struct PostGameLineScore {
    // The board in use: 6 when the record has six home innings, else 9.
    int board = 9;
    LineScoreRow home;
    // As many innings as the home row.
    LineScoreRow away;
};

struct BytesReward {
    int bytes = 0;
    std::string moraleMult;  // "1.5x"
    std::string fanMult;     // "1.25x"
    std::string total;       // "240"
};

// One row of the players' game results: the nine of the lineup in order,
// then every pitcher who has a line in the game (the rotation's in rotation
// order, then the bullpen's).
struct PostGameResultRow {
    PlayerPtr player;
    std::string position;
    std::string name;   // "J. Smith"
    std::string stats;  // "2-4, 1 BB, 1 HR" or "6.1 IP, 2R, 5 K, 1 BB, 4 H, "
    double gainedXp = 0;
    float xpBar = 0;  // 0 to 1
};

// What the screen shows when it opens.
struct PostGameStart {
    // False when there was nothing to record: the record's post-game has
    // already run, or it holds no game of the user team. Nothing changed
    // then and the rest is empty.
    bool recorded = false;
    PostGameLineScore lineScore;
    BytesReward reward;
    std::string resultLine;
    // The milestones unlocked since the last post-game, with their Bytes (paid already).
    std::vector<std::pair<std::string, int>> achievements;
    int achievementBytes = 0;
};

// A level-up card: the player card, which rating buttons take the point, and
// whether its Continue is usable.
struct LevelUpCard {
    PlayerCardView view;
    std::array<bool, 4> ratingUsable{};
    bool continueUsable = false;
    bool pointSpent = false;
};

struct PostGameCompletion {
    // The user team has just been knocked out of the post-season: the rest of
    // it has been played and the offseason entered; the notice's button
    // calls EliminationContinue.
    bool eliminationNotice = false;
};

// The bookkeeping of the user team's game once it is over, played on the
// field or simulated whole: the manager's and the teams' records, the bracket
// and the champion, the Bytes reward, the result line, the milestones, the
// players' experience, season lines and level-ups, and the day's end. The
// post-game screen and the headless season driver call the same operations,
// in this order:
//
//   Start (or Open, then UpdateTeamRecords, LoadBoxscore, CalculateBytesReward,
//   SetGmGameResults, CheckAchievements); LoadPostGameResults;
//   FillPlayerInfoCard and PointSpent for each of PlayersToLevelUp;
//   PostGameComplete, and after an elimination notice EliminationContinue.
//
// A game is recorded once: Open marks the game record consumed, and a post-game
// opened on a consumed record (the scene entered again) changes nothing.
// Every step that changes the league does so only after an Open that
// returned true, and each only once. Returns plain data; no UI.
class PostGame {
public:
    explicit PostGame(Pennantry& pny);

    /* the screen's start */
    // The whole start sequence: Open, the user team's meters as its bars
    // recompute them, then the steps below in order. Once per post-game.
    PostGameStart Start();
    // True when the game record holds an unconsumed game of the user team,
    // which is then marked consumed and recorded by this post-game.
    bool Open();
    // The manager's record, the two team records of a played game (a simulated
    // one has them from the simulator), the bracket's entries, the champion
    // after a final and the offseason it begins.
    void UpdateTeamRecords();
    PostGameLineScore LoadBoxscore() const;
    // Pays morale x 128 x fans (single precision, in that order, truncated).
    BytesReward CalculateBytesReward();
    // Appends the result line to the manager's and returns it.
    std::string SetGmGameResults();
    // Unlocks the milestones reached (paying them) and takes the list of
    // those unlocked since the last post-game, emptying it.
    std::vector<std::pair<std::string, int>> CheckAchievements();

    /* results and level-ups */
    // The rows, each player's experience added and, in a played game, his
    // season line; the players at or past their next level are listed. Runs
    // once; later calls return the same rows.
    const std::vector<PostGameResultRow>& LoadPostGameResults();
    // In the order found; one card each.
    const std::vector<PlayerPtr>& PlayersToLevelUp() const { return playersToLevelUp_; }
    LevelUpCard FillPlayerInfoCard(const Player& p) const;
    // The card's rating button `attr` (1 to 4, the card's row order): that
    // rating + 1, the value grade recomputed, one level spent. False, and
    // nothing changes, for a player not on the list, one whose point is spent
    // already, or a rating at its potential. std::out_of_range for another attr.
    bool PointSpent(Player& p, int attr);

    /* completion */
    // After an elimination: the rest of the post-season and the offseason
    // entry, and the notice. Otherwise: the current post-season round's other
    // games, then the day step (which saves); the day's event reward opens.
    // Loads the results first if the screen has not.
    PostGameCompletion PostGameComplete();
    // The elimination notice's button: the day step; the event reward opens.
    void EliminationContinue();

    // The user team lost a post-season game just now.
    bool eliminated() const { return eliminated_; }
    // This post-game records the game (Open returned true).
    bool recording() const { return recording_; }

private:
    // The start's steps that change the league.
    enum class Step { records, reward, resultLine, achievements };
    // True once per step, and only while recording: the step may run.
    bool RunsNow(Step step);
    void WonPlayoffGame();
    void LostPlayoffGame();
    // The user's result in the current pairing: his entry alive or out, the opponent's the other way.
    void MarkPairing(bool userAlive);
    void EnterOffseason();
    void EndDay();
    PostGameResultRow ResultRow(const PlayerPtr& p, const PlayerGameStats& line);

    Pennantry& pny_;
    bool recording_ = false;
    std::array<bool, 4> stepsRun_{};
    bool eliminated_ = false;
    bool resultsLoaded_ = false;
    bool completed_ = false;
    bool awaitingElimination_ = false;
    std::vector<PostGameResultRow> rows_;
    std::vector<PlayerPtr> playersToLevelUp_;
    // Those whose point is spent in this post-game.
    std::vector<const Player*> leveledUp_;
};

/* the rules as plain functions (the steps above apply them) */

// The user team won the game in the record: the home side when it scored more, else the visitors.
bool UserWon(const Pennantry& pny);
// "v XYZ 5-3 D2 9i*": opponent, home-first score, difficulty, innings, "*" when simulated.
std::string GameResultLine(const Pennantry& pny);
BytesReward BytesRewardFor(float moraleByteMult, float fanByteMult);
PostGameLineScore ReadLineScore(const Matchup& m);
// A batter's result text: H-AB, then each of BB, 2B, 3B, HR, SB, CS above 0.
std::string BatterResultText(const PlayerGameStats& line);
// A pitcher's: innings pitched, ER, K, BB, H, and the home runs above 0.
std::string PitcherResultText(const PlayerGameStats& line);
// The experience bar of a row: (gained + experience before) / the next
// level's threshold, at most 1; a batter's bar stops at 0.95 until he gets there.
float ExperienceBar(double gainedXp, int xpBefore, int levelUpXp, bool batter);

}  // namespace pennantry
