#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "engine/scene/instance.h"
#include "league/save/save_slots.h"

namespace engine {
class Button;
class Node;
class Text;
}  // namespace engine

namespace pennantry {

class Pennantry;
class SaveSystem;

// The home page: switches its panels, lists the five save slots, opens a
// slot (a new league in an empty one, else its save or its backup), deletes
// a slot after a confirmation and quits. Slots are passed as "1" to "5"; the
// slot a label stands for is the one kept here, never read back from the
// label. Its builder sets every handle.
class HomePageManager : public engine::Component {
public:
    static inline engine::InstanceSlot<HomePageManager> Instance;

    /* LIFECYCLE */
    void Awake() override;
    void Start() override;

    /* HANDLERS (bound to the home scene's buttons) */
    void ShowHomePage();
    void ShowCredits();
    void ShowPrivacyPolicy();
    // Hides every panel; the builder shows the EULA's own in their place.
    void ShowEula();
    // Reads the slots from the data folder and shows them.
    void ShowSaves();
    // An empty slot opens league setup in it; a filled one loads its save
    // and opens the hub. A load that fails keeps the player here, says why
    // and marks the slot damaged.
    void SaveSelected(std::string_view n);
    void BackupSelected(std::string_view n);
    // Asks to confirm deleting slot n.
    void SetDeletionText(std::string_view n);
    void DeleteConfirmed();
    void DeleteSave(std::string_view n);
    // After a load that fell back to the backup: on to the hub.
    void ContinueAfterBackup();
    void ExitApp();

    Pennantry* pny = nullptr;
    SaveSystem* saves = nullptr;
    engine::Node* homepageGO = nullptr;
    engine::Node* creditsGO = nullptr;
    engine::Node* savesGO = nullptr;
    engine::Node* ppGO = nullptr;
    engine::Node* deleteGO = nullptr;
    engine::Button* ContinueButton = nullptr;
    // Index 0 is slot 1: the label, whether the slot is empty, its delete and
    // load-backup buttons, and a short word on its state ("damaged").
    std::array<engine::Text*, kSaveSlotCount> save{};
    std::array<bool, kSaveSlotCount> saveNew{};
    std::array<engine::Button*, kSaveSlotCount> del{};
    std::array<engine::Button*, kSaveSlotCount> bak{};
    std::array<engine::Text*, kSaveSlotCount> slotState{};
    engine::Text* deletetext = nullptr;
    // Why the slot listing stayed (a load refused, a screen not built yet).
    engine::Text* note = nullptr;
    // Tells the player that a slot's backup was loaded in place of its save.
    engine::Node* backupLoadedGO = nullptr;
    engine::Text* backupLoadedText = nullptr;
    int saveToDelete = -1;

private:
    // 1 to 5 for "1" to "5", else none.
    static std::optional<int> SlotNumber(std::string_view n);
    void ShowOnly(engine::Node* shown);
    void Open(std::string_view n, bool fromBackup);
    // A league read from a save, or a slot's keys deleted, needs the league's
    // teams: at the game's start the league has none yet.
    void ReadLeagueFileOnce();
    // Loads `scene`, or says in the note that `what` is not there yet.
    void Leave(const char* scene, const std::string& what);

    std::array<SlotInfo, kSaveSlotCount> slots_{};
    // Slots whose last load in this scene failed.
    std::array<bool, kSaveSlotCount> damaged_{};
};

}  // namespace pennantry
