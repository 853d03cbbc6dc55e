#pragma once

#include <string>

#include "engine/core/event.h"
#include "field/game/game_manager.h"
#include "field/harness/auto_player.h"

namespace pennantry {

class EventLog;
class HeadlessGame;
class Matchup;
struct PlayedGameSetup;

// The limits a whole played game keeps, in game seconds.
inline constexpr double kGameLimitSeconds = 90 * 60;
inline constexpr double kPlayLimitSeconds = 60;

// Watches an opened game at every announcement of its state machine for the
// first broken bound: more than four runners, two on one base (or one off
// the bases) before a pitch, more than three outs, a lineup index outside 0
// to 8. It also keeps the most balls the defence found with nobody after them.
class GameWatch {
public:
    explicit GameWatch(const Matchup& record);

    const std::string& problem() const { return problem_; }
    int unattendedBalls() const { return unattendedBalls_; }

private:
    void Look(GameState state);

    const Matchup& record_;
    std::string problem_;
    int unattendedBalls_ = 0;
    engine::Event<GameState>::Subscription subscription_;
};

// The first rule a finished game broke, or empty: it ended within the game
// limit with no play over the play limit, its record closed exactly once, its
// line score adds up to the final score (the derby's run aside), no tie, and
// nothing the watch saw.
std::string FinishedGameProblem(const AutoPlayResult& played, const EventLog& log, const Matchup& record,
                                const GameWatch& watch);

// The park and length a soak gives a seed: park seed % 13 + 1, 9 innings
// for an even seed and 6 for an odd one.
void SetUpSoakGame(PlayedGameSetup& setup, uint64_t seed);

// An opened game played to its end by `policy` under the watch, with the
// first rule it broke (empty when none).
struct CheckedGame {
    AutoPlayResult result;
    std::string problem;
    int unattendedBalls = 0;
};
CheckedGame PlayChecked(HeadlessGame& game, BattingPolicy policy, uint64_t seed);

}  // namespace pennantry
