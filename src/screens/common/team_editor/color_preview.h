#pragma once

#include <string>

#include "engine/core/color.h"
#include "engine/scene/component.h"

namespace engine {
class ColorPicker;
class Image;
class Text;
}  // namespace engine

namespace pennantry {

class EditTeamManager;
class Team;

// The colour picker's companion: which of the team's three edit colours the
// picker changes, and the swatch that shows it. Every move of the picker
// stores the colour on the team at once (each channel a byte, a half to the
// even neighbour) and redraws the editor's figures.
class ColorPreview : public engine::Component {
public:
    void Start() override;

    // Prepares the picker for one colour (at most one flag set).
    void SetUp(std::string caption, bool p, bool sec, bool alt, Team* t, engine::Image* tc);
    void OnColorChanged(engine::Color c);
    // The picker's Cancel: all three colours back to the team's defaults.
    void CancelChanges();
    // The picker's Done.
    void SelectColor();

    engine::Image* previewGraphic = nullptr;
    engine::ColorPicker* colorPicker = nullptr;
    engine::Text* colorText = nullptr;
    engine::Image* teamImageColor = nullptr;
    bool primary = false;
    bool secondary = false;
    bool alternate = false;
    Team* team = nullptr;
    EditTeamManager* editor = nullptr;
};

}  // namespace pennantry
