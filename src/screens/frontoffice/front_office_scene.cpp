/*
 * Builds the front office for the user's team, or a lone message when there is no team. The
 * controller is made first and given the league, then the header and the four panels are built
 * around it, with marks in a colour picked to be readable on white. The prompts are added last, so
 * that they lie above the panels.
 */
#include "screens/frontoffice/front_office_scene.h"

#include "engine/scene/scene.h"
#include "engine/ui/widgets.h"
#include "flow/game_session.h"
#include "league/core/pennantry.h"
#include "screens/common/common_widgets.h"
#include "screens/common/focus_save.h"
#include "screens/common/panels.h"
#include "screens/common/screen_style.h"
#include "screens/frontoffice/front_office_scene_manager.h"
#include "screens/frontoffice/front_office_views.h"

namespace pennantry {
namespace {
namespace ui = engine::ui;

// The team's colour for the marks and bars: its primary, or its secondary
// when the primary is too pale to show on the white panels.
engine::Color TeamInk(const Team& team)
{
    // Weighs the channels by how bright they look to the eye. Full yellow gives 0.299 + 0.587 =
    // 0.886 and counts as pale; full green gives 0.587 and does not.
    const auto pale = [](engine::Color c) { return 0.299f * c.r + 0.587f * c.g + 0.114f * c.b > 0.8f; };
    engine::Color ink = engine::Color::From(team.editPrimary);
    if (pale(ink)) {
        ink = engine::Color::From(team.editSecondary);
    }
    // Tests whichever colour was picked: if the secondary is pale too, the standard ink is used.
    if (pale(ink)) {
        ink = style::kInk;
    }
    // The marks are drawn solid, whatever alpha the team colour carries.
    ink.a = 1;
    return ink;
}

void AddHeader(engine::Node& canvas, Pennantry& pny, FrontOfficeSceneManager& m)
{
    AddPageHeader(canvas, "Front office", pny.userTeam->location + ": facilities, prices and payroll",
                  [&m] { m.Back(); });
    ui::AddText(canvas, "bytesCaption", {660, 14, 100, 48}, "Bytes", style::kBodySize, engine::TextAlign::Right)
        ->color = style::kMutedInk;
    m.bytesCounter = AddBytesCounter(canvas, "Bytes", {772, 16, 300, 46}, pny);
    m.note = ui::AddText(canvas, "note", {660, 66, 596, 26}, "", style::kSmallSize, engine::TextAlign::Right);
    m.note->color = style::kStop;
    // The note's box is 26 high, room for a single line, so the text must not wrap.
    m.note->wrap = false;
}

}  // namespace

void BuildFrontOfficeScene(engine::Scene& scene, GameSession& session)
{
    engine::Node& canvas = AddScreenCanvas(scene);
    Pennantry& pny = session.league();
    // The header and panels dereference the user team, so this test has to come before them. In
    // this case no controller is made.
    if (pny.userTeam == nullptr) {
        ui::AddText(canvas, "Error", {24, 24, 1232, 60}, "No league is loaded: open a save first.", style::kBodySize);
        return;
    }
    auto* m = canvas.AddComponent<FrontOfficeSceneManager>();
    m->pny = &pny;
    m->franchiseManager = &pny.franchiseManager;
    AddHeader(canvas, pny, *m);
    // One group holds the four panels, so the controller can show or hide them together through a
    // single node.
    engine::Node* main = ui::AddGroup(canvas, "FrontOffice", {0, 0, 1280, 720});
    m->FrontOffice = main;
    const engine::Color ink = TeamInk(*pny.userTeam);
    AddMeterPanel(*main, *pny.userTeam, *m);
    AddFacilityPanel(*main, ink, *m);
    AddPricePanel(*main, ink, *m);
    AddPayrollPanel(*main, ink, *m);
    // What opens in the main panel's place comes last, over everything.
    AddFrontOfficePrompts(canvas, *m);
    AddMenuMusic(scene, pny.settings);
    AddFocusSave(scene, session, true);
}

}  // namespace pennantry
