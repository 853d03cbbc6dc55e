/*
 * Fills the app's scene registry from one constant table that pairs a scene name with the function
 * that builds it. RegisterScenes first sees that a BallparkShowcases system is installed, then
 * registers the table's rows as callbacks bound to the session, and last hands over to
 * RegisterGameScenes. FirstScene asks the same registry, so call it after registration.
 */
#include "app/scene_table.h"

#include <memory>
#include <utility>

#include "engine/scene/app.h"
#include "field/game/game_scene.h"
#include "field/park/ballpark_stadium.h"
#include "field/park/field_ballpark_showcases.h"
#include "flow/game_session.h"
#include "flow/scene_names.h"
#include "screens/common/test_scene.h"
#include "screens/draft/draft_scene.h"
#include "screens/editors/editors_scene.h"
#include "screens/franchise_event/franchise_event_scene.h"
#include "screens/franchise_home/franchise_home_scene.h"
#include "screens/free_agent/free_agent_scene.h"
#include "screens/frontoffice/front_office_scene.h"
#include "screens/home/home_scene.h"
#include "screens/league_setup/league_setup_scene.h"
#include "screens/league_summary/league_summary_scene.h"
#include "screens/offseason/offseason_scene.h"
#include "screens/postgame/postgame_scene.h"
#include "screens/pregame/pregame_scene.h"
#include "screens/roster/roster_scene.h"
#include "screens/settings/settings_scene.h"
#include "screens/team_select/team_select_scene.h"

namespace pennantry {

namespace {

// A builder of the table: the scene to fill and the running session.
using Builder = void (*)(engine::Scene&, GameSession&);

constexpr std::pair<const char*, Builder> kScenes[] = {
    {scenes::kHome, BuildHomeScene},
    {scenes::kLeagueSetup, BuildLeagueSetupScene},
    {scenes::kTeamSelect, BuildTeamSelectScene},
    {scenes::kTest, BuildTestScene},
    {scenes::kFranchiseHome, BuildFranchiseHomeScene},
    {scenes::kFranchiseEvent, BuildFranchiseEventScene},
    {scenes::kPreGame, BuildPreGameScene},
    {scenes::kPostGame, BuildPostGameScene},
    {scenes::kLeagueSummary, BuildLeagueSummaryScene},
    {scenes::kSettings, BuildSettingsScene},
    {scenes::kRoster, BuildRosterScene},
    {scenes::kFreeAgent, BuildFreeAgentScene},
    {scenes::kDraft, BuildDraftScene},
    {scenes::kStadium, BuildStadiumScene},
    {scenes::kLineup, BuildLineupScene},
    {scenes::kRotation, BuildRotationScene},
    {scenes::kDefense, BuildDefenseScene},
    {scenes::kFrontOffice, BuildFrontOfficeScene},
    {scenes::kOffseason, BuildOffseasonScene},
};

}  // namespace

void RegisterScenes(engine::App& app, GameSession& session)
{
    // Screens show the parks of the played game through the app.
    if (app.FindSystem<BallparkShowcases>() == nullptr) {
        // An app that already has a BallparkShowcases keeps it, so a caller may install another
        // one beforehand.
        app.AddSystem(std::make_unique<FieldBallparkShowcases>());
    }
    for (const auto& [name, build] : kScenes) {
        // The callback outlives this loop, so it holds its own copy of the function pointer. The
        // session is held by reference, and scenes built later see its state at that moment.
        app.RegisterScene(name, [build, &session](engine::Scene& scene) { build(scene, session); });
    }
    RegisterGameScenes(app, session);
}

std::string FirstScene(const engine::App& app)
{
    // With the table registered this gives the home scene; the fallback serves an app that has no
    // such row.
    return app.HasScene(scenes::kHome) ? scenes::kHome : scenes::kTest;
}

}  // namespace pennantry
