#pragma once

#include "engine/scene/component.h"
#include "engine/scene/instance.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace pennantry {

class FranchiseManager;
class Pennantry;

// The user team's seven summary bars and the manager line. On start it
// recomputes payroll, morale, fan and owner support, then draws the bars.
class LoadTeamInfo : public engine::Component {
public:
    static inline engine::InstanceSlot<LoadTeamInfo> Instance;

    void Awake() override;
    void Start() override;
    void ReloadTeamInfo();

    Pennantry* pny = nullptr;
    FranchiseManager* franchiseManager = nullptr;
    engine::Image* offenseFill = nullptr;
    engine::Image* defenseFill = nullptr;
    engine::Image* pitchingFill = nullptr;
    engine::Image* salaryFill = nullptr;
    engine::Image* teamMoraleFill = nullptr;
    engine::Image* fanSupportFill = nullptr;
    engine::Image* ownerSupportFill = nullptr;
    engine::Text* userManager = nullptr;
    // True on the post-game screen, which leaves the manager line alone.
    bool isPostgame = false;
};

}  // namespace pennantry
