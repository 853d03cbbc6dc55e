#pragma once

#include <array>
#include <optional>

#include "engine/scene/component.h"

namespace engine {
class Image;
class Node;
class Text;
}  // namespace engine

namespace pennantry {

class FranchiseManager;
class Pennantry;

// The user team's next games on the hub: six rows of day, opponent, the
// opponent's record and run differential, drawn when the hub starts in the
// regular season.
class LoadUpcomingGames : public engine::Component {
public:
    static constexpr int kRows = 6;
    struct Row {
        engine::Text* day = nullptr;
        engine::Text* team = nullptr;
        engine::Text* record = nullptr;
        // The third column: the opponent's run differential.
        engine::Text* ovr = nullptr;
        // The opponent's colour.
        engine::Image* chip = nullptr;
    };

    void Start() override;

    // The schedule day each row shows from game day `day`: days `day` to
    // `day` + 5 up to day 14; from day 15 the first row shows the day and
    // the days left to 19 keep their own rows (16 the third, 17 the fourth,
    // 18 the fifth, 19 the sixth). Rows without a day keep their text.
    static std::array<std::optional<int>, kRows> RowDays(int day);

    Pennantry* pny = nullptr;
    FranchiseManager* franchiseManager = nullptr;
    // d1 / team1 / team1Record / team1Ovr to d6 / team6 / ...
    std::array<Row, kRows> rows{};
    // The rows' table, and in its place outside the regular season the note
    // that there are no games.
    engine::Node* games = nullptr;
    engine::Node* noGames = nullptr;

private:
    void DrawRow(const Row& row, int day) const;
};

}  // namespace pennantry
