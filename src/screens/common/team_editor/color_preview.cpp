/*
 * Carries a picked colour to the swatches and onto the team, then has the editor redraw its
 * figures. SetUp must come before the colour changes it is meant for, since its flags and team
 * decide where OnColorChanged stores them.
 */
#include "screens/common/team_editor/color_preview.h"

#include <utility>

#include "engine/scene/node.h"
#include "engine/ui/color_picker.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "league/team/team.h"
#include "screens/common/team_editor/edit_team_manager.h"

namespace pennantry {

void ColorPreview::Start()
{
    engine::Color shown = colorPicker->color();
    shown.a = 1;
    previewGraphic->color = shown;
}

void ColorPreview::SetUp(std::string caption, bool p, bool sec, bool alt, Team* t, engine::Image* tc)
{
    colorText->text = std::move(caption);
    primary = p;
    secondary = sec;
    alternate = alt;
    team = t;
    teamImageColor = tc;
}

void ColorPreview::OnColorChanged(engine::Color c)
{
    previewGraphic->color = c;
    // The swatch and the team are both optional: without a team only the images change and the
    // editor is not called.
    if (teamImageColor != nullptr) {
        teamImageColor->color = c;
    }
    if (team == nullptr) {
        return;
    }
    const engine::Color32 stored = engine::ToColor32(c);
    // With no flag set nothing is stored, though the figures are still redrawn.
    if (primary) {
        team->editPrimary = stored;
    } else if (secondary) {
        team->editSecondary = stored;
    } else if (alternate) {
        team->editAlternate = stored;
    }
    editor->UpdatePreviews();
}

void ColorPreview::CancelChanges()
{
    // Revert first, because ShowColours reads the colours back from the team.
    if (team != nullptr) {
        team->RevertColorChanges();
    }
    editor->ShowColours();
    editor->ColorSelected();
}

void ColorPreview::SelectColor() { editor->ColorSelected(); }

}  // namespace pennantry
