#pragma once

#include "engine/gfx/sprite.h"
#include "engine/scene/component.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace pennantry {

class Team;

// One club's button on team selection: choosing it flags the club, its
// division and its league as the user's; a tap is passed to the screen's
// TeamSelectManager, which decides what the tap means.
class TeamSelectButton : public engine::Component {
public:
    // Nothing chosen: the club's flags cleared, its original name shown.
    void Start() override;

    void Selected();
    void Deselect();
    Team* GetSelectedTeam() const { return team; }
    // The label shows the club's current name (after the team editor).
    void UpdateTeamName();

    Team* team = nullptr;
    engine::Text* teamName = nullptr;
    engine::Image* buttonImage = nullptr;
    engine::SpriteRef pressed;
    engine::SpriteRef unpressed;
    bool selected = false;

private:
    void Flag(bool on);
};

}  // namespace pennantry
