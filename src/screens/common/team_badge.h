#pragma once

#include <string>

#include "engine/gfx/rect.h"
#include "engine/scene/component.h"

namespace engine {
class Image;
class Node;
class Text;
}  // namespace engine

namespace pennantry {

class Team;

// A team's code on a tile of its primary colour, the code in white or black,
// whichever reads better on it. Screens show any team through one.
class TeamBadge : public engine::Component {
public:
    // A null team shows an empty grey tile.
    void Show(const Team* team);

    engine::Image* tile = nullptr;
    engine::Text* code = nullptr;
};

// A chip of a team's primary colour (a table row's, a bracket slot's);
// nothing without a team.
void ShowTeamChip(engine::Image& chip, const Team* team);

// A badge "name" at `rect` with its label "Code".
TeamBadge* AddTeamBadge(engine::Node& parent, std::string name, engine::Rect rect, int fontSize = 22);

}  // namespace pennantry
