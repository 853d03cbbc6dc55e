/*
 * Builds the draft room's scene. A DraftManager is put on the canvas first and given its pointers
 * into the session's league; the header and each panel are then added around it, storing the
 * widgets the manager works with in its fields. The order matters, because the buttons' callbacks
 * hold the manager by reference and the builders write straight into it. From then on control runs
 * from a button to the manager.
 */
#include "screens/draft/draft_scene.h"

#include "engine/scene/scene.h"
#include "engine/ui/widgets.h"
#include "flow/game_session.h"
#include "flow/load_scene.h"
#include "flow/scene_names.h"
#include "league/core/pennantry.h"
#include "screens/common/common_widgets.h"
#include "screens/common/focus_save.h"
#include "screens/common/load_bytes.h"
#include "screens/common/panels.h"
#include "screens/common/screen_style.h"
#include "screens/common/team_badge.h"
#include "screens/draft/draft_manager.h"
#include "screens/draft/draft_views.h"

namespace pennantry {
namespace {
namespace ui = engine::ui;

void AddHeader(engine::Node& canvas, Pennantry& pny, DraftManager& m)
{
    // Leaving mid-draft keeps it: the room takes it up again where it stood.
    AddPageHeader(canvas, "Draft room", "", [] { LoadSceneIfRegistered(scenes::kFranchiseHome); });
    // AddPageHeader must have run by here, since the Subtitle node is looked up by name and used
    // at once. The header is given an empty subtitle, and the manager keeps the text for the
    // payroll.
    m.salary = canvas.Find("Subtitle")->GetComponent<engine::Text>();
    AddTeamBadge(canvas, "TeamBadge", {580, 20, 88, 52}, 26)->Show(pny.userTeam);
    ui::AddText(canvas, "bytesCaption", {676, 28, 80, 36}, "Bytes", style::kBodySize, engine::TextAlign::Right)
        ->color = style::kMutedInk;
    m.bytesCounter = AddBytesCounter(canvas, "Bytes", {764, 22, 316, 48}, pny);
}

}  // namespace

void BuildDraftScene(engine::Scene& scene, GameSession& session)
{
    engine::Node& canvas = AddScreenCanvas(scene);
    Pennantry& pny = session.league();
    // The canvas holds the component, and m is the pointer that the builders below share.
    auto* m = canvas.AddComponent<DraftManager>();
    m->pny = &pny;
    m->franchise = &pny.franchiseManager;
    m->DraftFreeAgents = &pny.draftFreeAgents;
    m->board = &pny.draftBoard;
    AddHeader(canvas, pny, *m);
    AddDraftees(canvas, pny, *m);
    AddDrafteeCard(canvas, *m);
    AddDraftCutChooser(canvas, pny, *m);
    AddDraftResults(canvas, *m);
    AddSkipConfirm(canvas, *m);
    AddDraftInfo(canvas, *m);
    m->note = ui::AddText(canvas, "note", {580, 74, 676, 24}, "", style::kSmallSize, engine::TextAlign::Right);
    m->note->color = style::kStop;
    AddMenuMusic(scene, pny.settings);
    AddFocusSave(scene, session, true);
    // The list shows first; the other panels wait.
    PutPanelsAwayOnWake(scene, {m->FACard, m->roster, m->draft});
}

}  // namespace pennantry
