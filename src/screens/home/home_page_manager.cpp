/*
 * Runs the home page: it switches between the panels, lists the save slots, and opens or deletes
 * the one chosen. ShowSaves reads the slots and works out which are empty; opening and deleting
 * rely on that listing, so it must have run before a filled slot can be used. Errors from the save
 * system are caught here, logged and told to the player in the note. The hub opens after a
 * successful load, but a load that fell back on a backup first waits for the player to continue.
 */
#include "screens/home/home_page_manager.h"

#include <exception>

#include "engine/core/log.h"
#include "engine/scene/app.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "flow/load_scene.h"
#include "flow/scene_names.h"
#include "league/core/league_file.h"
#include "league/core/pennantry.h"
#include "league/save/save_system.h"

namespace pennantry {

namespace {

// Slots count from 1 and the arrays from 0. Slot 0 would wrap round to a huge index, so callers
// pass only a checked number or a loop counter that starts at 1.
size_t Index(int slot) { return static_cast<size_t>(slot - 1); }

// What the player reads when a slot's backup was loaded in place of its save.
std::string BackupLoadedText(int slot, const SaveSystem::LoadResult& result)
{
    std::string text = "Slot " + std::to_string(slot) + "'s save could not be used (" + result.primaryProblem +
                       "), so its backup copy was loaded. Your league continues from that backup.";
    if (!result.damagedKeptAs.empty()) {
        // The wording follows whether the damaged file has already been moved aside or will be at
        // the next save.
        text += result.damagedMoved ? " The damaged file is kept as " + result.damagedKeptAs + "."
                                    : " The damaged file will be kept as " + result.damagedKeptAs + " at the next save.";
    }
    return text;
}

}  // namespace

void HomePageManager::Awake()
{
    Instance.Publish(this);
    // Until ShowSaves has listed the folder every slot counts as new, so no load or delete runs on
    // an entry that was not read.
    saveNew.fill(true);
}

void HomePageManager::Start()
{
    ShowHomePage();
    ContinueButton->interactable = true;
}

void HomePageManager::ShowOnly(engine::Node* shown)
{
    // A null argument hides every panel, and a panel that was never set is skipped.
    for (engine::Node* panel : {homepageGO, creditsGO, savesGO, ppGO, deleteGO, backupLoadedGO}) {
        if (panel != nullptr) {
            panel->SetActive(panel == shown);
        }
    }
}

void HomePageManager::ShowHomePage() { ShowOnly(homepageGO); }
void HomePageManager::ShowCredits() { ShowOnly(creditsGO); }
void HomePageManager::ShowPrivacyPolicy() { ShowOnly(ppGO); }
void HomePageManager::ShowEula() { ShowOnly(nullptr); }

void HomePageManager::ShowSaves()
{
    try {
        slots_ = SaveSystem::LoadSaveFileNames();
    } catch (const std::exception& e) {
        engine::Log(std::string("home: the save slots cannot be listed: ") + e.what());
        // Drops an earlier listing, so the rows below do not show files that can no longer be
        // read.
        slots_ = {};
        note->text = std::string("The save folder cannot be read: ") + e.what();
    }
    for (int slot = 1; slot <= kSaveSlotCount; ++slot) {
        const size_t i = Index(slot);
        const SlotInfo& info = slots_[i];
        save[i]->text = info.filled ? info.label : std::string(kNewGameLabel);
        saveNew[i] = !info.filled;
        del[i]->interactable = info.filled;
        // A backup that is not there cannot be loaded.
        bak[i]->interactable = info.filled && info.hasBackup;
        // The tests run in order of weight: an empty slot shows nothing even if it was marked
        // damaged, and "Damaged" goes before "Backup only".
        slotState[i]->text = !info.filled                       ? ""
                             : damaged_[i]                      ? "Damaged"
                             : !info.hasPrimary                 ? "Backup only"
                                                                : "";
    }
    ShowOnly(savesGO);
}

std::optional<int> HomePageManager::SlotNumber(std::string_view n)
{
    // Exactly one digit within the slot range: "1" gives 1, while "", "0", "12" and "-1" give
    // nothing. The test holds for at most nine slots.
    if (n.size() != 1 || n[0] < '1' || n[0] > '0' + kSaveSlotCount) {
        return std::nullopt;
    }
    return n[0] - '0';
}

void HomePageManager::SaveSelected(std::string_view n) { Open(n, false); }
void HomePageManager::BackupSelected(std::string_view n) { Open(n, true); }

void HomePageManager::Open(std::string_view n, bool fromBackup)
{
    const auto slot = SlotNumber(n);
    if (!slot) {
        return;
    }
    note->text.clear();
    const size_t i = Index(*slot);
    if (saveNew[i]) {
        // The slot is chosen only when league setup opens, so that the league
        // in memory never takes a slot it is not saved in.
        if (engine::App::current().HasScene(scenes::kLeagueSetup)) {
            pny->saveNumber = *slot;
        }
        // If the scene is missing, Leave tells the player so and the slot number stays as it was.
        Leave(scenes::kLeagueSetup, "League setup");
        return;
    }
    try {
        // Two copies of the game must not write one data folder: the second is refused here.
        saves->OpenForWriting();
    } catch (const std::exception& e) {
        engine::Log(std::string("home: the data folder is not ours to write: ") + e.what());
        note->text = std::string("The save folder cannot be used: ") + e.what();
        return;
    }
    SaveSystem::LoadResult result;
    try {
        // The league's teams must be in memory before a save is loaded over them.
        ReadLeagueFileOnce();
        const std::string& file = slots_[i].fileName;
        result = saves->LoadGame(*pny, n, fromBackup ? BackupFileName(file) : file);
    } catch (const std::exception& e) {
        // The load changed nothing: the league, its slot and every file are as they were.
        engine::Log(std::string("home: slot ") + std::string(n) + " did not load: " + e.what());
        // Set before ShowSaves, which draws the mark. The note comes after it, because ShowSaves
        // writes its own note when the folder cannot be read.
        damaged_[i] = true;
        ShowSaves();
        note->text = "Slot " + std::string(n) + " could not be loaded, and nothing was changed: " + e.what();
        return;
    }
    // The result decides, not the argument: a plain load can also end up on the backup. The
    // message opens over the list of saves, and the hub waits for ContinueAfterBackup.
    if (result.fromBackup) {
        backupLoadedText->text = BackupLoadedText(*slot, result);
        backupLoadedGO->SetActive(true);
        return;
    }
    Leave(scenes::kFranchiseHome, "The franchise hub");
}

void HomePageManager::ReadLeagueFileOnce()
{
    // An empty team list means the file has not been read; later calls do nothing, so a league
    // already loaded is not overwritten.
    if (pny->teams.empty()) {
        LoadLeagueFile(*pny);
    }
}

void HomePageManager::ContinueAfterBackup()
{
    backupLoadedGO->SetActive(false);
    Leave(scenes::kFranchiseHome, "The franchise hub");
}

void HomePageManager::Leave(const char* scene, const std::string& what)
{
    if (!LoadSceneIfRegistered(scene)) {
        note->text = what + " is not in the game yet.";
    }
}

void HomePageManager::SetDeletionText(std::string_view n)
{
    if (const auto slot = SlotNumber(n)) {
        // The name is taken from the slot's label on the screen, so the question repeats what the
        // player saw in the list.
        deletetext->text = "Are you sure you want to delete " + save[Index(*slot)]->text + "?";
        saveToDelete = *slot;
    }
    ShowOnly(deleteGO);
}

// With no slot chosen, -1 becomes "-1", which SlotNumber refuses, so nothing is deleted.
void HomePageManager::DeleteConfirmed() { DeleteSave(std::to_string(saveToDelete)); }

void HomePageManager::DeleteSave(std::string_view n)
{
    note->text.clear();
    // An invalid or empty slot skips the deletion and only redraws the list.
    if (const auto slot = SlotNumber(n); slot && !saveNew[Index(*slot)]) {
        const size_t i = Index(*slot);
        try {
            // The slot's team keys are named by the league's teams.
            ReadLeagueFileOnce();
            saves->DeleteSaveFile(*pny, slots_[i].fileName, n);
            // Cleared so that a new league in this slot does not inherit the mark.
            damaged_[i] = false;
        } catch (const std::exception& e) {
            engine::Log(std::string("home: slot ") + std::string(n) + " was not deleted: " + e.what());
            ShowSaves();
            note->text = "Slot " + std::string(n) + " could not be deleted: " + e.what();
            return;
        }
    }
    // Forgotten once done, so that confirming again cannot delete a league saved there later.
    saveToDelete = -1;
    ShowSaves();
}

void HomePageManager::ExitApp() { engine::App::current().Quit(); }

}  // namespace pennantry
