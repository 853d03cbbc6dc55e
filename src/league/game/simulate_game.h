#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "league/game/game_results.h"
#include "league/player/player.h"

namespace engine {
class Random;
}

namespace pennantry {

class Achievements;
class FranchiseManager;
class Matchup;
class Pennantry;
class PennantrySettings;
class Team;

// A runner of the quick simulator: 0 the batter-runner at home, 1 to 3 the
// bases, 4 or more scored.
struct simRunner {
    explicit simRunner(Player* p) : player(p) {}

    Player* player = nullptr;
    int currentBase = 0;
};

// The quick game simulator: a whole game half-inning by half-inning and plate
// appearance by plate appearance, each decided by a few named draws of the
// rules stream against the players' ratings. Every stat goes through the game
// record (Matchup).
//
// It plays every game in which the user does not bat live (cpuGame set), and
// in a played game the user's fielding halves one plate appearance at a time
// for the simulation panel (cpuGame clear, the in-game mode): then its runs,
// hits, sounds and third outs go to the played game's hooks.
//
// The owner of the running league (flow's GameSession) holds the simulator and
// binds it to the league root (Pennantry::BindServices), because the day step
// and the bracket use it after the screen that started a game has closed. The
// model keeps no reference into a scene.
//
// Rosters short of players never break a game: a team with no hitter, or with
// no starter for the day (no pitcher at all, or an empty place in the
// rotation), is refused before anything changes (std::invalid_argument);
// otherwise missing fielders field nothing, the batting order wraps within the
// hitters there are, and a pitching change only brings in relievers who are
// present and not yet used.
class SimulateGame {
public:
    // A side never uses more pitchers than this in a game.
    static constexpr int kMaxPitchersPerSide = 4;
    // A change picks among the first this many of the bullpen; a surplus reliever sits.
    static constexpr size_t kBullpenChoices = 3;
    // The longest game the line score holds; 2 halves per inning.
    static constexpr int kMaxInnings = 9;

    SimulateGame();

    // Takes the league root's settings, franchise record, milestones and game record.
    void Bind(Pennantry& league);
    // Forgets the league and everything of its last game (teams, players, lines).
    void Unbind();

    /* whole games */
    // `t` at home, `t2` away.
    void SimulateCPUGame(Team* t, Team* t2);
    // The user's pairing that the pre-game screen wrote into the game record.
    void SimulateUserFullGame();

    /* shared with the simulation panel */
    void SimAtBat();
    // Tried before each plate appearance; true when a steal was attempted (the
    // same batter then comes up again).
    bool CheckForAttemptedStolenBase() { return StealPossible() && RollForStolenBase(); }
    void DecrementAttribute();

    /* the game and its halves */
    void CpuInitPitchers();
    void SimCpuGame();
    // i from 0; the last inning is Innings - 1.
    void SimInning(int i);
    void SimHrDerby();
    void SavePlayerStats(Player& p, const PlayerGameStats& pgs);

    /* pitching */
    void UpdateSimPitcher();
    void CpuUpdatePitcherAttributes();
    void CpuCheckStamina(int battersFaced);
    bool ShouldIChangePitchers() const;
    void CpuChangePitcher();

    /* plate appearance */
    void AttemptStolenBase(simRunner& r);
    void DetermineHit();
    void DetermineOut();
    bool RollForError();
    bool RollForDoublePlay();
    void GetSimmedContext(int i);
    // The first of the fielding team's hitters at `pos`, or null.
    Player* FindUserPlayer(std::string_view pos) const;
    void ErrorCommitted(Player& P);
    void AdvanceRunners(int hit, bool walkFlag, bool batterOut);
    bool isRunnerOnBase(int b) const;

    /* queries */
    // Innings per game from the settings (9 without settings).
    int InningsPerGame() const;
    // The team in the field now: home while the away side bats; in the
    // in-game mode always the user's team.
    Team* FieldingTeam() const;
    // Outs made in each half of the last simulated game, top of the first
    // first; halves not played are -1.
    const std::array<int, 2 * kMaxInnings>& HalfInningOuts() const { return halfInningOuts_; }

    Pennantry* pny = nullptr;
    PennantrySettings* settings = nullptr;
    FranchiseManager* franchiseManager = nullptr;
    Achievements* achievement = nullptr;
    Matchup* matchup = nullptr;

    // Set while a whole game is simulated; clear in the in-game mode.
    bool cpuGame = false;
    Team* home = nullptr;
    Team* away = nullptr;
    GameResults gameResults;
    int outs = 0;
    int awayRuns = 0;
    int homeRuns = 0;
    // The current inning, 1 to Innings.
    int Inning = 0;
    // Each side's batting-order position in its `hitters`, 0 to 8.
    int homeLineupIndex = 0;
    int awayLineupIndex = 0;
    Player* batter = nullptr;
    Player* pitcher = nullptr;
    // Working ratings of the pitcher now pitching; they fall with fatigue.
    int gStam = 0;
    int gVelo = 0;
    int gControl = 0;
    int gMovement = 0;
    // The sum of that pitcher's four ratings when he entered.
    int pTotalAttr = 0;
    // Each side's current pitcher's stored working ratings and entry total.
    int hgStam = 0;
    int hgVelo = 0;
    int hgControl = 0;
    int hgMovement = 0;
    int hpTotalAttr = 0;
    int agStam = 0;
    int agVelo = 0;
    int agControl = 0;
    int agMovement = 0;
    int apTotalAttr = 0;
    // Starter first.
    std::vector<PlayerPtr> homeTeamUsedPitchers;
    std::vector<PlayerPtr> awayTeamUsedPitchers;
    PlayerPtr currentHomePitcher;
    PlayerPtr currentAwayPitcher;
    // Batters faced by each side's pitching; not reset by a change.
    int homeBattersFaced = 0;
    int awayBattersFaced = 0;
    // -1 while the away side bats, 1 while the home side bats.
    int teamOnOffense = -1;
    // The save flag of the pitcher now pitching.
    bool saveOpp = false;
    // The last to reach first.
    std::vector<simRunner> runners;
    // Hit-kind weights; back to 60, 22, 3, 15 after every hit.
    int singles = 0;
    int doubles = 0;
    int triples = 0;
    int homers = 0;
    // The text of the last plate appearance, for the panel (and the tests
    // that play one). A whole simulated game shows none, so writes none.
    std::string batterResult;

private:
    void ResetHitWeights();
    void SetResult(std::string_view text)
    {
        if (!quietResults_) {
            batterResult = text;
        }
    }
    // Throws std::invalid_argument unless `t` has hitters and a starter for `day`.
    void CheckTeamCanPlay(const Team* t, int day) const;
    void SimHalf(bool top, int i);
    // Only a lone fast runner on first may go; asked before every plate
    // appearance. His base and speed are tested together, not in turn: each
    // test alone would be a branch the game state decides.
    bool StealPossible() const
    {
        if (runners.size() != 1 || runners.front().player == nullptr) {
            return false;
        }
        const simRunner& r = runners.front();
        return (r.currentBase == 1) & (r.player->speed > 5);
    }
    // The dice of a possible steal: true when it was tried.
    bool RollForStolenBase();
    // The next batter of the side at bat, wrapping within its hitters.
    Player* LineupBatter(const Team& side, int& index, bool advance);
    void Score();
    void EnterPitcher(const PlayerPtr& p, bool homeSide);
    // A side's stored working ratings and entry total (the hg or ag fields).
    struct StoredPitcher {
        int& stam;
        int& velo;
        int& control;
        int& movement;
        int& total;
    };
    StoredPitcher Stored(bool homeSide);
    // A pitcher entering for a side: his ratings become its stored values.
    void StorePitcher(bool homeSide, const Player& p);

    // Set while SimulateCPUGame plays a whole game: no result text is written.
    bool quietResults_ = false;
    // The rules stream, looked up once: every draw of a game goes through it.
    engine::Random* rng_ = nullptr;
    std::array<int, 2 * kMaxInnings> halfInningOuts_{};
    // Reused by each pitching change so that no game allocates for it.
    std::vector<PlayerPtr> relieverChoices_;
};

}  // namespace pennantry
