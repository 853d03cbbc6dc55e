#pragma once

#include <string>

namespace engine {
class Scene;
}

namespace pennantry {

class GameSession;

// The settings screen ("settings") of the league in play: the game's
// settings (innings, difficulty, trades, injuries, quick counts) and the
// sound's (effects, music), Save, and Back to the hub. Without a league it
// says so and offers nothing.
void BuildSettingsScene(engine::Scene& scene, GameSession& session);

// Paths of the widgets from the scene root, spelt once for the bindings and the tests.
namespace settings_screen {
inline constexpr const char* kSave = "Canvas/saveButton";
inline constexpr const char* kBack = "Canvas/Back";
inline constexpr const char* kNote = "Canvas/note";
// A setting's button: row "innings" with "Innings6"/"Innings9", "difficulty"
// with "diffEasy".."diffHarder", and "sound", "music", "trades", "injuries",
// "quickCounts" with "<name>On"/"<name>Off" (qc for quick counts).
inline std::string Choice(const std::string& row, const std::string& button)
{
    return (row == "sound" || row == "music" ? "Canvas/Sound/" : "Canvas/Game/") + row + "/" + button;
}
}  // namespace settings_screen

}  // namespace pennantry
