#pragma once

#include "engine/scene/component.h"
#include "engine/scene/instance.h"

namespace engine {
class Text;
}

namespace pennantry {

class Pennantry;
class TeamBadge;

// The team browser of the roster screen: steps through all 32 teams, wrapping
// at both ends, and moves the viewed team's uniform on.
class TeamViewManager : public engine::Component {
public:
    static inline engine::InstanceSlot<TeamViewManager> Instance;

    void Awake() override;
    void Start() override;

    void DisplayUserTeamName();
    void DisplayNextTeam();
    void DisplayPreviousTeam();
    void NextUniform();
    // The viewed team drawn again (after the team editor changed it).
    void ShowTeam();

    int index = 0;
    Pennantry* pny = nullptr;
    engine::Text* teamname = nullptr;
    // The viewed team's code on its colour beside the name.
    TeamBadge* badge = nullptr;
};

}  // namespace pennantry
