#pragma once

#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace pennantry {

class Bytes;

// Milestones of the user team that pay Bytes once, and the counters behind them.
//
// Each title unlocks when its counter reaches its threshold (checked after a
// game of the user team) or on a game event (a playoff win, the championship).
// Rewards go straight to the balance; the earned total does not count them.
//
// The text save keeps the counters but not the unlocked flags, so after a load
// RebuildDictionaryPostLoad marks every title whose counters show it was
// reached as unlocked again, quietly: nothing is listed or paid twice. The
// event titles are restored from their saved counters (`playoffWin`,
// `championshipWin`, `perfectSeason`), which the events raise for that reason.
class Achievements {
public:
    // Its part of the text save (league/save).
    std::string GetSaveString() const;
    // How a title unlocks: its counter reaching a threshold, an event, or not at all.
    enum class Unlock { counter, event, none };
    struct Title {
        std::string_view title;
        Unlock unlock;
        // The counter and its threshold (Unlock::counter), or the saved counter
        // an event raises (Unlock::event; null when it has none).
        int Achievements::*counter;
        int threshold;
        int reward;
    };
    static const std::array<Title, 49>& Titles();

    /* lifecycle */
    // New franchise (and the save reader before it reads the counters): all 22
    // counters 0, every title locked.
    void Init();
    // Every title locked, in the fixed order.
    void BuildDictionary();
    // After a load: the titles rebuilt and those the loaded counters show as
    // reached unlocked again, without listing or paying them.
    void RebuildDictionaryPostLoad();
    // The three season counters 0; the season rollover calls it.
    void ResetSeasonAchievements();
    // The eight per-game counters 0; a played game's start calls it.
    void ResetPerGameAchievement();
    // Empties `achievementsUnlocked` once it has been shown.
    void ResetAchievementsCompleted();

    /* unlocking */
    // Unlocks every counter title that has reached its threshold, listing each
    // with its reward and, unless `loadFlag`, paying it.
    void CheckAchievementUnlocked(bool loadFlag);
    void WonPlayoffGame();
    void WonDivison();
    void WonChampionship();
    void PerfectSeason();
    void TradeCompleted();
    void awardBytes(int b);
    bool IsUnlocked(std::string_view title) const;

    /* counters raised by the game record and the played game */
    // hit: 1 single, 2 double, 3 triple, 4 home run.
    void HitRecorded(int hit);
    void RunScored();
    void WalkRecorded();
    void StolenBase();
    void StrikeoutRecorded();
    void GrandSlam();
    void FoulPoleHomer();

    Bytes* bytes = nullptr;
    // The titles in their fixed order, true once unlocked (insertion order kept).
    std::vector<std::pair<std::string, bool>> achievements;
    // Titles unlocked since last cleared, with their reward, in unlock order.
    std::vector<std::pair<std::string, int>> achievementsUnlocked;
    // Per game.
    int hitsPG_10 = 0;
    int runsPG_10 = 0;
    int strikeoutsPG_10 = 0;
    int stolenBasesPG_5 = 0;
    int walksPG_7 = 0;
    int doublesPG_5 = 0;
    int triplesPG_3 = 0;
    int homersPG4 = 0;
    // Per season.
    int homersSeason = 0;
    int strikeoutsSeason = 0;
    int hitsSeason = 0;
    // Single events.
    int grandslam = 0;
    int foulPoleHomer = 0;
    int noHitter = 0;
    int perfectGame = 0;
    // Career.
    int careerHomers = 0;
    int careerStrikeouts = 0;
    int careerHits = 0;
    int careerStolenBases = 0;
    // Saved; raised by their events so that a load can restore those titles.
    int playoffWin = 0;
    int championshipWin = 0;
    int perfectSeason = 0;

private:
    bool* Flag(std::string_view title);
    // Unlocks, lists (once) and, when `pay`, pays one title.
    void UnlockTitle(const Title& title, bool pay);
    void UnlockEvent(std::string_view title);
};

}  // namespace pennantry
