#pragma once

#include "engine/scene/component.h"

namespace engine {
class Node;
class Text;
}  // namespace engine

namespace pennantry {

class FranchiseManager;

// The hub's panel switch: the matchup panel alternates with the upcoming
// games, or in the post-season with the bracket.
class ScheduleMatchupManager : public engine::Component {
public:
    void Start() override;
    // The switch button.
    void SwitchInfo();

    engine::Node* matchupInfo = nullptr;
    engine::Node* upcomingGamesInfo = nullptr;
    engine::Node* playoffBracket = nullptr;
    FranchiseManager* franchise = nullptr;
    // Which panel is meant to be visible.
    bool matchupInfoBool = false;
    bool upcomingGamesInfoBool = false;
    bool playoffBracketBool = false;
    // The switch's caption names the panel it brings up.
    engine::Text* caption = nullptr;

private:
    bool PostSeason() const;
    void ShowFlags();
};

}  // namespace pennantry
