#pragma once

#include <array>
#include <string>
#include <vector>

namespace pennantry {

class EventLog;
class Matchup;

// How a ball put in play ended, as the event log tells it.
enum class PlayEnding { HomeRun, Hit, Error, CaughtInTheAir, OutAtABase, Foul, NoPlay };
inline constexpr int kPlayEndingCount = 7;
inline constexpr std::array<const char*, kPlayEndingCount> kPlayEndingNames = {
    "home run", "hit", "reached on error", "caught in the air", "out at a base", "foul", "nothing"};

// The swing timings a contact can have, as the overlay names them.
inline constexpr int kSwingTimingCount = 4;
inline constexpr std::array<const char*, kSwingTimingCount> kSwingTimingNames = {"PERFECT!", "GOOD", "OK", "BAD!"};

// The shape of played games: per game, the user's side at bat in the
// played halves (runs, hits, home runs, strikeouts) and the CPU's fielders
// (errors), the balls in play by how they ended and the contacts by their
// swing timing.
struct GameShape {
    int games = 0;
    // Summed over every game.
    int runs = 0;
    int hits = 0;
    int homeRuns = 0;
    int errors = 0;
    int strikeouts = 0;
    std::array<int, kPlayEndingCount> endings{};
    std::array<int, kSwingTimingCount> timings{};

    // Adds one finished game (its record and its log).
    void Add(const Matchup& m, const EventLog& log);
    // Per game (0 without games).
    double PerTeamGame(int total) const;
    int BallsInPlay() const;
    // The report's lines: the per-team figures, each ending's share, then
    // each timing's share of the contacts.
    std::vector<std::string> Lines() const;
};

}  // namespace pennantry
