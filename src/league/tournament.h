#pragma once

#include <memory>
#include <vector>

namespace pennantry {

class FranchiseManager;
class Matchup;
class Team;

enum class Round { quarter_final, semi_final, finals };

// One team's place in the bracket. The same entry moves from round to round,
// so it is shared (TournamentEntryPtr): setting `alive` shows in every list.
struct TournamentEntry {
    TournamentEntry(Team* t, int s) : team(t), seed(s), alive(true) {}
    TournamentEntry(Team* t, int s, bool b) : team(t), seed(s), alive(b) {}

    Team* team = nullptr;
    int seed = 1;  // 1 to 4
    // Still in, or the winner of its game in the current round.
    bool alive = true;
};

using TournamentEntryPtr = std::shared_ptr<TournamentEntry>;

// The post-season bracket: two quarter-finals and a semi-final per league, then the final.
class Tournament {
public:
    FranchiseManager* fmanager = nullptr;
    Matchup* matchup = nullptr;
    // The first league's four entries in seed order (index 0 is seed 1).
    std::vector<TournamentEntryPtr> EVRQuarterFinals;
    std::vector<TournamentEntryPtr> EVRSemiFinals;
    std::vector<TournamentEntryPtr> WVRQuarterFinals;
    std::vector<TournamentEntryPtr> WVRSemiFinals;
    // The first league's semi-final winner, then the second league's.
    std::vector<TournamentEntryPtr> finals;
    // Kept until the next champion is named.
    Team* champion = nullptr;
    Round round = Round::quarter_final;
};

}  // namespace pennantry
