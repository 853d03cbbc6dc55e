#pragma once

#include <string>

#include "engine/gfx/rect.h"
#include "engine/scene/component.h"

namespace engine {
class Node;
class Text;
}  // namespace engine

namespace pennantry {

class TeamBadge;
struct MatchupPreviewSide;

// One team's side of the day's matchup: its badge and name, its places in
// the league's offense, defense and pitching rankings and its probable
// starter. The hub's matchup panel and the pre-game screen show teams so.
class MatchupSide : public engine::Component {
public:
    void Show(const MatchupPreviewSide& side);

    TeamBadge* badge = nullptr;
    engine::Text* teamName = nullptr;
    engine::Text* offense = nullptr;
    engine::Text* defense = nullptr;
    engine::Text* pitching = nullptr;
    engine::Text* starter = nullptr;
};

// A side "name" at `rect`: "Badge", "Name", "Offense", "Defense", "Pitching"
// and "Starter", lined up to the left, or to the right for the side that
// stands on the right.
MatchupSide* AddMatchupSide(engine::Node& parent, std::string name, engine::Rect rect, bool onTheRight);

}  // namespace pennantry
