/*
 * Runs the editing of one team, from LoadTeam to a Save or Cancel that ends in Close. Colours live
 * on the team itself: the picker writes them there and the swatches and figures are redrawn from
 * it. The name and code stay in the input fields until a Save has checked them. LoadTeam must come
 * first, as the other steps use selectedTeam without a null check.
 */
#include "screens/common/team_editor/edit_team_manager.h"

#include "engine/scene/node.h"
#include "engine/ui/color_picker.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "league/core/pennantry.h"
#include "league/team/team.h"
#include "league/team/team_edit.h"
#include "screens/common/team_editor/color_preview.h"

namespace pennantry {

namespace {

// Swatches and the picker show the colour solid, whatever alpha is stored.
engine::Color Opaque(engine::Color32 c)
{
    engine::Color color = engine::Color::From(c);
    color.a = 1;
    return color;
}

}  // namespace

void EditTeamManager::Awake() { Instance.Publish(this); }

void EditTeamManager::LoadTeam(Team& t)
{
    // Set before ShowColours below, which reads the team through it.
    selectedTeam = &t;
    location->SetTextWithoutNotify(t.location);
    loc_code->SetTextWithoutNotify(t.location_code);
    note->text.clear();
    ColorPicker->SetActive(false);
    ShowColours();
    panel->SetActive(true);
}

void EditTeamManager::ShowColours()
{
    primary->color = Opaque(selectedTeam->editPrimary);
    secondary->color = Opaque(selectedTeam->editSecondary);
    alternate->color = Opaque(selectedTeam->editAlternate);
    UpdatePreviews();
}

void EditTeamManager::UpdatePreviews()
{
    // Figure k is painted in uniform style k, from 0 to 5, into its own material.
    for (size_t k = 0; k < previewMaterials.size(); ++k) {
        selectedTeam->PaintSmallUniform(static_cast<int>(k), previewMaterials[k]);
    }
}

void EditTeamManager::SelectColor(int i)
{
    struct Choice {
        const char* caption;
        engine::Image* swatch;
        engine::Color32 Team::*colour;
    };
    // Each entry ties a caption to its swatch and to the Team member it edits, so i = 2 picks
    // entry 1: "Secondary", its swatch and editSecondary.
    const Choice choices[] = {{"Primary", primary, &Team::editPrimary},
                              {"Secondary", secondary, &Team::editSecondary},
                              {"Alternate", alternate, &Team::editAlternate}};
    if (i < 1 || i > 3) {
        return;
    }
    const Choice& c = choices[i - 1];
    ColorPicker->SetActive(true);
    colorPreview->SetUp(c.caption, i == 1, i == 2, i == 3, selectedTeam, c.swatch);
    // The picker starts on the colour being changed.
    colorPreview->colorPicker->SetColorWithoutNotify(Opaque(selectedTeam->*c.colour));
    // The picker was set without notifying, so the preview has to be given the same colour by
    // hand.
    colorPreview->previewGraphic->color = Opaque(selectedTeam->*c.colour);
}

void EditTeamManager::ColorSelected() { ColorPicker->SetActive(false); }

void EditTeamManager::SaveTeamEdit()
{
    const TeamIdentityEdit edit = CheckTeamIdentity(*pny, *selectedTeam, location->text(), loc_code->text());
    // A refused edit leaves the record alone and the panel open, with the reason in the note.
    if (!edit.problem.empty()) {
        note->text = edit.problem;
        return;
    }
    ApplyTeamIdentity(*pny, *selectedTeam, edit);
    Close(true);
}

void EditTeamManager::SaveTeamEditInSeason()
{
    const TeamIdentityEdit edit = CheckTeamIdentity(*pny, *selectedTeam, location->text(), loc_code->text());
    if (!edit.problem.empty()) {
        note->text = edit.problem;
        return;
    }
    // A non-empty answer means the save did not go through as asked, so onSaved and onClosed are
    // not called.
    const std::string told = SaveTeamIdentityInSeason(*pny, *selectedTeam, edit);
    if (!told.empty()) {
        // The editor stays open on what the team now holds, saying why.
        loc_code->SetTextWithoutNotify(selectedTeam->location_code);
        note->text = told;
        return;
    }
    Close(true);
}

void EditTeamManager::CancelTeamEdit()
{
    // Picked colours are already on the team, so cancelling has to undo them there. A custom team
    // skips this and keeps its current edit colours.
    if (!selectedTeam->customTeam) {
        selectedTeam->RevertColorChanges();
    }
    Close(false);
}

// Shared end of Save and Cancel. The panel is hidden before either callback runs, and onSaved
// comes before onClosed; both are optional, and calling an empty std::function would throw.
void EditTeamManager::Close(bool saved)
{
    ColorPicker->SetActive(false);
    panel->SetActive(false);
    if (saved && onSaved) {
        onSaved(*selectedTeam);
    }
    if (onClosed) {
        onClosed();
    }
}

}  // namespace pennantry
