/*
 * Builds the free agency screen and wires it to one controller on the canvas. The controller is
 * created first, since each builder stores its widgets in it and its buttons call back into it.
 * The list, detail card, cut chooser and cheque are all built up front, and all but the list are
 * put away when the scene wakes.
 */
#include "screens/free_agent/free_agent_scene.h"

#include <string>

#include "engine/scene/scene.h"
#include "engine/ui/widgets.h"
#include "flow/game_session.h"
#include "flow/load_scene.h"
#include "flow/scene_names.h"
#include "league/core/pennantry.h"
#include "screens/common/cards/card_pages.h"
#include "screens/common/cards/load_fa_card.h"
#include "screens/common/common_widgets.h"
#include "screens/common/focus_save.h"
#include "screens/common/load_bytes.h"
#include "screens/common/panels.h"
#include "screens/common/screen_style.h"
#include "screens/common/team_badge.h"
#include "screens/free_agent/free_agent_scene_manager.h"
#include "screens/free_agent/free_agent_views.h"

namespace pennantry {
namespace {
namespace ui = engine::ui;

// The list under the header: the page row, then a 5 x 3 card grid.
constexpr engine::Rect kGrid{24, 156, 1232, 548};

void AddHeader(engine::Node& canvas, Pennantry& pny, FreeAgentSceneManager& m)
{
    AddPageHeader(canvas, "Free agents", "", [] { LoadSceneIfRegistered(scenes::kFranchiseHome); });
    // The page header is built with an empty subtitle, which the controller's Start fills with the
    // payroll, so the header must exist before this lookup.
    m.payrollText = canvas.Find("Subtitle")->GetComponent<engine::Text>();
    AddTeamBadge(canvas, "TeamBadge", {580, 20, 88, 52}, 26)->Show(pny.userTeam);
    ui::AddText(canvas, "bytesCaption", {676, 28, 80, 36}, "Bytes", style::kBodySize, engine::TextAlign::Right)
        ->color = style::kMutedInk;
    m.bytesCounter = AddBytesCounter(canvas, "Bytes", {764, 22, 316, 48}, pny);
}

void AddList(engine::Node& canvas, Pennantry& pny, FreeAgentSceneManager& m)
{
    engine::Node* list = ui::AddGroup(canvas, "freeAgentsGO", {0, 0, 1280, 720});
    m.freeAgentsGO = list;
    // k is the card's slot on the page, not its place in the pool: slot 2 is the third card on
    // whichever page is showing.
    m.pages = AddCardPages(
        *list, kGrid, pny, [&m] { m.LoadPreviousPage(); }, [&m] { m.LoadNextPage(); },
        [&m](size_t k) { m.pages.Cards[k]->freeAgentClicked(); });
    // The cards are reused from page to page, so their callbacks are set once here and receive the
    // player at the time of the tap.
    for (loadFACard* fa : m.pages.Cards) {
        fa->onFreeAgentSelected = [&m](Player* p) { m.freeAgentSelected(p); };
        fa->onBackToAllFreeAgents = [&m] { m.backToAllFreeAgents(); };
    }
}

}  // namespace

void BuildFreeAgentScene(engine::Scene& scene, GameSession& session)
{
    engine::Node& canvas = AddScreenCanvas(scene);
    Pennantry& pny = session.league();
    auto* m = canvas.AddComponent<FreeAgentSceneManager>();
    m->pny = &pny;
    m->freeAgents = &pny.freeAgents;
    m->bytes = &pny.bytes;
    AddHeader(canvas, pny, *m);
    AddList(canvas, pny, *m);
    // These three calls set the panel pointers that PutPanelsAwayOnWake reads at the end, so they
    // have to come before it.
    AddFreeAgentCard(canvas, *m);
    AddCutChooser(canvas, pny, *m);
    AddCheque(canvas, pny, *m);
    m->note = ui::AddText(canvas, "note", {548, 100, 708, 44}, "", style::kSmallSize, engine::TextAlign::Right);
    m->note->color = style::kStop;
    AddMenuMusic(scene, pny.settings);
    AddFocusSave(scene, session, true);
    // The list shows first; the other panels wait.
    PutPanelsAwayOnWake(scene, {m->SelectedFreeAgentCard, m->Roster, m->CheckPanel});
}

}  // namespace pennantry
