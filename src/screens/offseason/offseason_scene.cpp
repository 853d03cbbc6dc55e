/*
 * Assembles the offseason page around one OffseasonSceneManager. Each helper adds its part to the
 * canvas and records the widgets in that component, whose methods the back and continue buttons
 * call. The order counts twice: later panels lie over earlier ones, and the closing step needs the
 * panel pointers that the helpers fill in.
 */
#include "screens/offseason/offseason_scene.h"

#include "engine/scene/app.h"
#include "engine/scene/scene.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/widgets.h"
#include "flow/game_session.h"
#include "league/core/pennantry.h"
#include "screens/common/common_widgets.h"
#include "screens/common/focus_save.h"
#include "screens/common/panels.h"
#include "screens/common/screen_style.h"
#include "screens/offseason/offseason_scene_manager.h"
#include "screens/offseason/offseason_views.h"

namespace pennantry {
namespace {
namespace ui = engine::ui;

void AddHeader(engine::Node& canvas, Pennantry& pny, OffseasonSceneManager& m)
{
    AddPageHeader(canvas, "Offseason", "", [&m] { m.BackToHub(); });
    // The header creates this node even for an empty subtitle, so it can be looked up only after
    // that call.
    m.subtitle = canvas.Require("Subtitle").GetComponent<engine::Text>();
    ui::AddText(canvas, "BytesLabel", {680, 20, 90, 52}, "Bytes", style::kBodySize)->bold = true;
    m.bytesCounter = AddBytesCounter(canvas, "Bytes", {776, 20, 300, 52}, pny);
}

void AddFoot(engine::Node& canvas, OffseasonSceneManager& m)
{
    m.note = ui::AddText(canvas, "note", {24, 604, 820, 90}, "", style::kBodySize);
    m.note->color = style::kMutedInk;
    engine::Button* next = AddMainAction(canvas, "Continue", "Continue", [&m] { m.AdvanceScene(); });
    m.continueButton = &next->node();
    canvas.app().system<engine::UiSystem>().SetDefaultButton(next);
}

}  // namespace

void BuildOffseasonScene(engine::Scene& scene, GameSession& session)
{
    engine::Node& canvas = AddScreenCanvas(scene);
    Pennantry& pny = session.league();
    // Without a user team no manager is created, and neither steps nor buttons are offered.
    if (pny.userTeam == nullptr) {
        ui::AddText(canvas, "Error", {24, 24, 1232, 60}, "No league is loaded: open a save first.", style::kBodySize);
        return;
    }
    auto* m = canvas.AddComponent<OffseasonSceneManager>(pny);
    AddHeader(canvas, pny, *m);
    AddChampionPanel(canvas, *m);
    AddAwardsPanel(canvas, pny, *m);
    AddRetiringPanel(canvas, pny, *m);
    AddFreeAgentPanel(canvas, pny, *m);
    AddFoot(canvas, *m);
    // What opens over the steps comes last, so that it covers them.
    AddPlayerCardAndPrompt(canvas, pny, *m);
    AddMenuMusic(scene, pny.settings);
    AddFocusSave(scene, session, true);
    // The list is read at this moment, so the call has to follow the helpers that set these six
    // pointers.
    PutPanelsAwayOnWake(scene, {m->playoffGO, m->awardsGO, m->retireGO, m->freeAgentGO, m->cardGo, m->resignGo});
}

}  // namespace pennantry
