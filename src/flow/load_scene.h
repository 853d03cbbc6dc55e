#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace pennantry {

// Requests a load of `name` at the end of the frame when the app has such a
// scene; false, and nothing requested, while it has none (a screen that is
// not built yet). A screen shows a short note instead of leaving.
bool LoadSceneIfRegistered(std::string_view name);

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
