#pragma once

#include "engine/scene/component.h"

namespace engine {
class Node;
class Text;
}  // namespace engine

namespace pennantry {

class MatchupSide;
class Pennantry;

// The hub's matchup panel: the user team against the day's opponent, drawn
// when the panel first shows. The opponent comes from the schedule in the
// regular season and from the bracket pairing after it; a day without a
// game of the user team says so.
class MatchupPanel : public engine::Component {
public:
    void Start() override;

    Pennantry* pny = nullptr;
    MatchupSide* user = nullptr;
    MatchupSide* opponent = nullptr;
    // "vs" at home, "@" away.
    engine::Text* where = nullptr;
    engine::Node* noGame = nullptr;
};

}  // namespace pennantry
