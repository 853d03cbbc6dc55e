/*
 * Checks that each navigation operation queues the scene it stands for and that the load takes
 * place when the frame runs, not inside the call. A table pairs member function pointers with
 * scene names; every name is registered with one App as a scene holding a loadScene component, and
 * the operations are then called in turn. A second App without registrations covers the failing
 * case.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/scene/app.h"
#include "flow/load_scene.h"

namespace {

TEST(LoadSceneButtons, EachOperationLoadsItsSceneAtTheEndOfTheFrame)
{
    using Op = void (pennantry::loadScene::*)();
    // Names are compared exactly, so case, spaces and underscores matter: "team select" and
    // "league_setup" are both meant as written.
    const std::vector<std::pair<Op, std::string>> table = {
        {&pennantry::loadScene::LoadInitialScene, "home"},
        {&pennantry::loadScene::LoadLeagueSetup, "league_setup"},
        {&pennantry::loadScene::LoadTeamSelect, "team select"},
        {&pennantry::loadScene::LoadHome, "franchise_home"},
        {&pennantry::loadScene::LoadPreGame, "pregame"},
        {&pennantry::loadScene::LoadPostGame, "PostGame"},
        {&pennantry::loadScene::LoadFranchiseEvents, "franchise_event"},
        {&pennantry::loadScene::LoadDraft, "draft"},
        {&pennantry::loadScene::LoadRosterDisplay, "Roster"},
        {&pennantry::loadScene::LoadFreeAgents, "free_agent"},
        {&pennantry::loadScene::LoadFrontOffice, "FrontOffice"},
        {&pennantry::loadScene::LoadLineup, "lineup"},
        {&pennantry::loadScene::LoadRotation, "rotation"},
        {&pennantry::loadScene::LoadDefense, "defense"},
        {&pennantry::loadScene::LoadSettings, "settings"},
        {&pennantry::loadScene::LoadLeagueSummary, "league_summary"},
        {&pennantry::loadScene::LoadPlayerCard, "player_baseball_card"},
        {&pennantry::loadScene::LoadGame, "Game"},
        {&pennantry::loadScene::LoadStadium, "Stadium"},
        {&pennantry::loadScene::LoadTestScene, "test"},
    };
    engine::App app;
    for (const auto& [op, name] : table) {
        app.RegisterScene(name, [](engine::Scene& s) { s.Add("Nav")->AddComponent<pennantry::loadScene>(); });
    }
    app.LoadSceneNow("test");
    for (const auto& [op, name] : table) {
        // Each load brings a scene with a Nav of its own, so the component is fetched anew instead
        // of being kept from the round before.
        auto* nav = app.Find("Nav")->GetComponent<pennantry::loadScene>();
        (nav->*op)();
        EXPECT_NE(app.pendingLoad(), std::nullopt);
        app.RunFrame();
        EXPECT_EQ(app.sceneName(), name);
    }
}

TEST(LoadSceneButtons, AnUnbuiltSceneIsRefusedAtTheButton)
{
    // Nothing is registered here, so the call itself must throw, before a frame runs.
    engine::App app;
    app.scene().Add("Nav")->AddComponent<pennantry::loadScene>();
    auto* nav = app.Find("Nav")->GetComponent<pennantry::loadScene>();
    EXPECT_THROW(nav->LoadDraft(), std::invalid_argument);
}

}  // namespace
