/*
 * Builds the frame the editor scenes share and keeps its note line up to date. AddEditorPage runs
 * first and returns the canvas and note that a scene hands to its component; FinishEditorScene
 * runs last, once the cards stand. From then on SaveEdit writes the outcome of each save into that
 * same note.
 */
#include "screens/editors/editor_page.h"

#include <exception>

#include "art/ui_sprites.h"
#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "engine/ui/widgets.h"
#include "flow/scene_names.h"
#include "league/core/pennantry.h"
#include "screens/common/common_widgets.h"
#include "screens/common/focus_save.h"
#include "screens/common/nav_button.h"
#include "screens/common/panels.h"
#include "screens/common/screen_style.h"
#include "screens/common/team_badge.h"

namespace pennantry {
namespace ui = engine::ui;

EditorPage AddEditorPage(engine::Scene& scene, Pennantry& pny, const std::string& title, const std::string& howTo)
{
    engine::Node& canvas = AddScreenCanvas(scene);
    if (pny.userTeam == nullptr) {
        ui::AddText(canvas, "Error", {24, 24, 1232, 60}, "No league is loaded: open a save first.", style::kBodySize);
        // Both pointers are null here, so a caller must stop on a null canvas before it uses the
        // note.
        return {};
    }
    AddTeamBadge(canvas, "TeamBadge", {24, 16, 88, 60}, 26)->Show(pny.userTeam);
    engine::Text* heading =
        ui::AddText(canvas, "Title", {128, 10, 700, 42}, title + " · " + pny.userTeam->location, style::kPageTitleSize);
    heading->bold = true;
    heading->wrap = false;
    engine::Text* line = ui::AddText(canvas, "howTo", {128, 52, 560, 28}, howTo, style::kSmallSize);
    line->color = style::kMutedInk;
    AddNavButton(canvas, "Back", {1096, 20, 160, 52}, "Back", scenes::kFranchiseHome);
    engine::Text* note = ui::AddText(canvas, "note", {700, 52, 380, 28}, "", style::kSmallSize, engine::TextAlign::Right);
    note->color = style::kStop;
    // This only tells the user; the lineup and rotation components ask EditsLocked themselves when
    // they switch their cards off.
    if (EditsLocked(pny)) {
        note->text = "Rosters are being filled: no change now.";
    }
    return {&canvas, note};
}

void FinishEditorScene(engine::Scene& scene, GameSession& session, Pennantry& pny)
{
    AddMenuMusic(scene, pny.settings);
    AddFocusSave(scene, session, true);
}

bool EditsLocked(const Pennantry& pny)
{
    return pny.franchiseManager.state == FranchiseManager::FranchiseState::rosterFill;
}

void SaveEdit(Pennantry& pny, engine::Text& note)
{
    try {
        pny.SaveGame();
        // A good save also wipes the message of an earlier failed one.
        note.text.clear();
    } catch (const std::exception& e) {
        engine::Log(std::string("editors: the league was not saved: ") + e.what());
        note.text = "The change could not be saved yet.";
    }
}

}  // namespace pennantry
