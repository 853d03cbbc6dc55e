#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace pennantry {

class Team;
class Tournament;

// One team's place in a game of the bracket.
struct BracketSide {
    const Team* team = nullptr;
    int seed = 0;
    std::string code;  // as shown (ShownCode)
};

// One game of the bracket; the first side is at home.
struct BracketGame {
    std::string league;  // "EVR" or "WVR"; empty for the final
    std::array<BracketSide, 2> sides;
    // The index of the side that went on (or won the final), once the next
    // round holds it.
    std::optional<size_t> winner;

    const BracketSide* Winner() const { return winner ? &sides[*winner] : nullptr; }
};

// The post-season as far as it has come. A round not reached has no games.
struct BracketView {
    // Per league, the first league's first: seed 1 against seed 4, then seed 2 against seed 3.
    std::vector<BracketGame> quarterFinals;
    // One per league, the first league's first.
    std::vector<BracketGame> semiFinals;
    // The final, when it is set.
    std::vector<BracketGame> finals;
    const Team* champion = nullptr;
};

BracketView ReadBracket(const Tournament& bracket);

}  // namespace pennantry
