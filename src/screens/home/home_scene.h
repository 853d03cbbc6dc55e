#pragma once

#include <string>

namespace engine {
class Scene;
}

namespace pennantry {

class GameSession;

// The home scene ("home"), the game's first: the home page (play, credits,
// privacy policy, licence, quit), the five save slots with their load,
// backup and delete buttons, the delete confirmation and the notice after a
// load from a backup. Loads into the session's league through its save system.
void BuildHomeScene(engine::Scene& scene, GameSession& session);

// Paths of the home scene's widgets from the scene root, spelt once for the
// bindings and the tests.
namespace home {
inline constexpr const char* kHomePage = "Canvas/homepageGO";
inline constexpr const char* kContinue = "Canvas/homepageGO/ContinueButton";
inline constexpr const char* kCreditsButton = "Canvas/homepageGO/Credits";
inline constexpr const char* kPrivacyButton = "Canvas/homepageGO/PrivacyPolicy";
inline constexpr const char* kEulaButton = "Canvas/homepageGO/Eula";
inline constexpr const char* kQuit = "Canvas/homepageGO/Quit";
inline constexpr const char* kCredits = "Canvas/creditsGO";
inline constexpr const char* kCreditsBack = "Canvas/creditsGO/Back";
inline constexpr const char* kPrivacy = "Canvas/ppGO";
inline constexpr const char* kPrivacyBack = "Canvas/ppGO/Back";
inline constexpr const char* kPrivacyOnline = "Canvas/ppGO/ReadOnline";
// A social page's button by its name in the links file ("posts", ...).
inline std::string SocialPage(const std::string& name) { return "Canvas/homepageGO/Social/" + name; }
inline constexpr const char* kEula = "Canvas/eulaGO";
inline constexpr const char* kEulaBack = "Canvas/eulaGO/Back";
inline constexpr const char* kSaves = "Canvas/savesGO";
inline constexpr const char* kSavesBack = "Canvas/savesGO/Back";
inline constexpr const char* kNote = "Canvas/savesGO/note";
inline constexpr const char* kDelete = "Canvas/deleteGO";
inline constexpr const char* kDeleteText = "Canvas/deleteGO/Panel/Message";
inline constexpr const char* kDeleteYes = "Canvas/deleteGO/Panel/Yes";
inline constexpr const char* kDeleteNo = "Canvas/deleteGO/Panel/No";
inline constexpr const char* kBackupLoaded = "Canvas/backupLoadedGO";
inline constexpr const char* kBackupLoadedText = "Canvas/backupLoadedGO/Panel/Message";
inline constexpr const char* kBackupLoadedContinue = "Canvas/backupLoadedGO/Panel/Continue";

// Slot `slot` (1 to 5): its button, whose "Text" is the label; its state
// word; its load-backup and delete buttons.
inline std::string Slot(int slot) { return std::string(kSaves) + "/save" + std::to_string(slot); }
inline std::string SlotText(int slot) { return Slot(slot) + "/Text"; }
inline std::string SlotState(int slot) { return std::string(kSaves) + "/state" + std::to_string(slot); }
inline std::string SlotBackup(int slot) { return std::string(kSaves) + "/bak" + std::to_string(slot); }
inline std::string SlotDelete(int slot) { return std::string(kSaves) + "/del" + std::to_string(slot); }
}  // namespace home

}  // namespace pennantry
