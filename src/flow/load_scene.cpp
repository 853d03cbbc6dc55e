/*
 * Turns navigation requests into scene loads by name. Code that may name a scene the app lacks
 * goes through LoadSceneIfRegistered, which asks first; the loadScene operations hand their
 * constant straight to engine::LoadScene.
 */
#include "flow/load_scene.h"

#include "engine/scene/app.h"
#include "flow/scene_names.h"

namespace pennantry {

bool LoadSceneIfRegistered(std::string_view name)
{
    // Looked up once, so the check and the load address the same app.
    engine::App& app = engine::App::current();
    if (!app.HasScene(name)) {
        return false;
    }
    app.LoadScene(name);
    return true;
}

// Loads "home"; LoadHome goes to "franchise_home" instead, so the two are easily confused.
void loadScene::LoadInitialScene() { engine::LoadScene(scenes::kHome); }
void loadScene::LoadLeagueSetup() { engine::LoadScene(scenes::kLeagueSetup); }
void loadScene::LoadTeamSelect() { engine::LoadScene(scenes::kTeamSelect); }
void loadScene::LoadHome() { engine::LoadScene(scenes::kFranchiseHome); }
void loadScene::LoadPreGame() { engine::LoadScene(scenes::kPreGame); }
void loadScene::LoadPostGame() { engine::LoadScene(scenes::kPostGame); }
void loadScene::LoadFranchiseEvents() { engine::LoadScene(scenes::kFranchiseEvent); }
void loadScene::LoadDraft() { engine::LoadScene(scenes::kDraft); }
void loadScene::LoadRosterDisplay() { engine::LoadScene(scenes::kRoster); }
void loadScene::LoadFreeAgents() { engine::LoadScene(scenes::kFreeAgent); }
void loadScene::LoadFrontOffice() { engine::LoadScene(scenes::kFrontOffice); }
void loadScene::LoadLineup() { engine::LoadScene(scenes::kLineup); }
void loadScene::LoadRotation() { engine::LoadScene(scenes::kRotation); }
void loadScene::LoadDefense() { engine::LoadScene(scenes::kDefense); }
void loadScene::LoadSettings() { engine::LoadScene(scenes::kSettings); }
void loadScene::LoadLeagueSummary() { engine::LoadScene(scenes::kLeagueSummary); }
void loadScene::LoadPlayerCard() { engine::LoadScene(scenes::kPlayerCard); }
// Loads the plain "Game" scene, not one of the numbered scenes whose names start with kGamePrefix.
void loadScene::LoadGame() { engine::LoadScene(scenes::kGame); }
void loadScene::LoadStadium() { engine::LoadScene(scenes::kStadium); }
void loadScene::LoadTestScene() { engine::LoadScene(scenes::kTest); }

}  // namespace pennantry
