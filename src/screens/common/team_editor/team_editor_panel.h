#pragma once

#include <functional>
#include <string>

namespace engine {
class Node;
}

namespace pennantry {

class EditTeamManager;
class Pennantry;
class Team;

// How a screen uses the team editor.
struct TeamEditorUse {
    // In a running franchise Save writes the league (the roster screen); at
    // team selection it only changes the record, which the league's first
    // save writes.
    bool inSeason = false;
    // After a Save that closed the editor (team selection renames the chosen
    // team's button), and after Save or Cancel closed it.
    std::function<void(Team&)> onSaved;
    std::function<void()> onClosed;
};

// The team editor as a hidden panel "EditTeam" over the whole `canvas`
// (build it after the rest of the screen, so it covers everything). The
// screen opens it with the returned manager's LoadTeam(team).
EditTeamManager* AddTeamEditor(engine::Node& canvas, Pennantry& pny, TeamEditorUse use);

// Paths below the canvas, for the screens' tests.
namespace team_editor {
inline constexpr const char* kPanel = "EditTeam";
inline constexpr const char* kLocation = "EditTeam/Panel/location";
inline constexpr const char* kCode = "EditTeam/Panel/loc_code";
inline constexpr const char* kPrimary = "EditTeam/Panel/primary";
inline constexpr const char* kSecondary = "EditTeam/Panel/secondary";
inline constexpr const char* kAlternate = "EditTeam/Panel/alternate";
inline constexpr const char* kNote = "EditTeam/Panel/Message";
inline constexpr const char* kSave = "EditTeam/Panel/Save";
inline constexpr const char* kCancel = "EditTeam/Panel/Cancel";
inline constexpr const char* kColorPicker = "EditTeam/Panel/ColorPicker";
inline constexpr const char* kPicker = "EditTeam/Panel/ColorPicker/Picker";
inline constexpr const char* kPickerPreview = "EditTeam/Panel/ColorPicker/previewGraphic";
inline constexpr const char* kPickerCaption = "EditTeam/Panel/ColorPicker/colorText";
inline constexpr const char* kPickerDone = "EditTeam/Panel/ColorPicker/SelectColor";
inline constexpr const char* kPickerCancel = "EditTeam/Panel/ColorPicker/CancelChanges";
// Preview figure k, 1 to 6.
std::string Preview(int k);
}  // namespace team_editor

}  // namespace pennantry
