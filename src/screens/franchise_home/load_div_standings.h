#pragma once

#include <array>
#include <vector>

#include "engine/scene/component.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace pennantry {

class Division;
class Pennantry;
class Team;

// The hub's division standings: the user's division when the hub starts,
// then each press of the next-division button the next of the eight,
// wrapping from the last to the first. Sorting reorders the division's own
// list, stably, so a tie keeps the order the last sort left.
class loadDivStandings : public engine::Component {
public:
    static constexpr int kRows = 4;
    struct Row {
        engine::Text* team = nullptr;
        engine::Text* w = nullptr;
        engine::Text* l = nullptr;
        engine::Text* gb = nullptr;
        engine::Text* diff = nullptr;
        // The team's colour.
        engine::Image* chip = nullptr;
    };

    void Start() override;
    // The next-division button.
    void SwapDivisionStandings();

    Pennantry* pny = nullptr;
    // The eight divisions, the first league's first.
    std::vector<Division*> divs;
    Division* userDiv = nullptr;
    int divIndex = 0;
    // The shown division's own team list.
    std::vector<Team*>* teamsSortedByWins = nullptr;
    engine::Text* divisionText = nullptr;
    // team1 / team1W / team1L / team1GB / team1Diff to team4 / ...
    std::array<Row, kRows> rows{};

private:
    void Draw();
};

}  // namespace pennantry
