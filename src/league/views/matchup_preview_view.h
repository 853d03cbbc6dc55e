#pragma once

#include <optional>
#include <string>
#include <vector>

namespace pennantry {

class Pennantry;
class Team;

// One side of the pre-game and hub matchup preview.
struct MatchupPreviewSide {
    const Team* team = nullptr;
    std::string name;  // the team's location
    // Places in the league's offense, defense and pitching rankings (RankText).
    std::string offenseRank;
    std::string defenseRank;
    std::string pitchingRank;
    // The day's probable starter's last name; empty for a team without pitchers.
    std::string starter;
};

struct MatchupPreview {
    MatchupPreviewSide user;
    MatchupPreviewSide opponent;
};

// The user team and its opponent of the day (TodaysUserGame: the schedule in
// the regular season, the bracket pairing in the post-season); none when the
// day has no game of the user team.
std::optional<MatchupPreview> ReadMatchupPreview(const Pennantry& pny);

// A place from its index in a ranking, best first: 0 "1st", 1 "2nd", 2 "3rd",
// any other i + 1 and "th" (so "22th" too, as the game has always shown it);
// "-" for a team not in the ranking (index -1).
std::string RankText(int index);
// The index of `team` in a ranking, -1 when it is not in it.
int RankIndex(const std::vector<Team*>& ranking, const Team* team);

}  // namespace pennantry
