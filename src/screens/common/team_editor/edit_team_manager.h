#pragma once

#include <array>
#include <functional>

#include "engine/core/material.h"
#include "engine/scene/component.h"
#include "engine/scene/instance.h"

namespace engine {
class Image;
class InputField;
class Node;
class Text;
}  // namespace engine

namespace pennantry {

class ColorPreview;
class Pennantry;
class Team;

// The team editor: a team's shown name and code and its three edit colours,
// with six small figures showing the colours on the six uniform styles. A
// colour picked reaches the team at once; the name and code change on Save,
// after the typed texts were checked (team_edit.h). Lives as a hidden panel of
// the screen that opens it with LoadTeam.
class EditTeamManager : public engine::Component {
public:
    static inline engine::InstanceSlot<EditTeamManager> Instance;

    void Awake() override;

    // Opens the editor on `t`.
    void LoadTeam(Team& t);
    // The six figures from the team's edit colours.
    void UpdatePreviews();
    // The swatches and the figures from the team's edit colours.
    void ShowColours();
    // 1 primary, 2 secondary, 3 alternate: opens the picker for that colour.
    void SelectColor(int i);
    // Closes the picker.
    void ColorSelected();
    // Team selection's Save: the record changes, nothing is written.
    void SaveTeamEdit();
    // The roster's Save: the record changes and the league is saved.
    void SaveTeamEditInSeason();
    void CancelTeamEdit();

    Pennantry* pny = nullptr;
    Team* selectedTeam = nullptr;
    engine::Image* primary = nullptr;
    engine::Image* secondary = nullptr;
    engine::Image* alternate = nullptr;
    std::array<engine::Image*, 6> playerPreviews{};
    engine::Node* ColorPicker = nullptr;
    engine::InputField* location = nullptr;
    engine::InputField* loc_code = nullptr;
    ColorPreview* colorPreview = nullptr;
    // The editor's panel (over the whole screen) and why a Save was refused.
    engine::Node* panel = nullptr;
    engine::Text* note = nullptr;
    // The figures' own colours, one material each.
    std::array<engine::Material, 6> previewMaterials;
    // Told after a Save that closed the editor, with the team saved; and after
    // Save or Cancel closed it.
    std::function<void(Team&)> onSaved;
    std::function<void()> onClosed;

private:
    void Close(bool saved);
};

}  // namespace pennantry
