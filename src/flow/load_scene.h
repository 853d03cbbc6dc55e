#pragma once

#include "engine/scene/component.h"

namespace pennantry {

// The navigation buttons: one operation per scene, each loading it by name
// at the end of the frame. Builders bind them to buttons.
class loadScene : public engine::Component {
public:
    void LoadInitialScene();
    void LoadLeagueSetup();
    void LoadTeamSelect();
    void LoadHome();
    void LoadPreGame();
    void LoadPostGame();
    void LoadFranchiseEvents();
    void LoadDraft();
    void LoadRosterDisplay();
    void LoadFreeAgents();
    void LoadFrontOffice();
    void LoadLineup();
    void LoadRotation();
    void LoadDefense();
    void LoadSettings();
    void LoadLeagueSummary();
    void LoadPlayerCard();
    void LoadGame();
    void LoadStadium();
    void LoadTestScene();
};

}  // namespace pennantry
