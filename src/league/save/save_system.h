#pragma once

#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "league/save/save_slots.h"
#include "league/save/save_service.h"

namespace engine {
class KvStore;
}

namespace pennantry {

// Saves and loads the league in the data folder: the slot's text file, its
// "BAK_" backup and the key-value snapshot. The app installs one as the
// league's SaveService; the home page lists, loads and deletes slots through it.
//
// What it guarantees:
// - Every file is written whole (temporary file, flush, rename); a snapshot is
//   one transaction.
// - A load reads the whole file before it changes anything: a damaged or
//   missing file throws (SaveFormatError naming section, record and field, or
//   engine::FileError) and leaves the league, its slot and current file name,
//   and every file and key as they were.
// - A slot keeps one file and one backup: when the file's name changes (a new
//   season, a new team code, the first save after loading a backup) the new
//   file is written first, then the old files are removed, then the new
//   backup is made. `currentSave` is always the primary file's name.
// - Saving needs a chosen slot (1 to 5) and a user team.
class SaveSystem final : public SaveService {
public:
    SaveSystem();
    ~SaveSystem() override;
    SaveSystem(const SaveSystem&) = delete;
    SaveSystem& operator=(const SaveSystem&) = delete;

    // The installed save system; std::logic_error when the installed service is another.
    static SaveSystem& Current();

    /* saving (the league's SaveService) */
    // The text file under the name built from the slot, the user team's code
    // and the year, then the whole snapshot.
    void SaveGame(Pennantry& pny) override;
    // Copies the league's current save file over its "BAK_" copy.
    void CreateBackupFile(Pennantry& pny) override;
    // Moves the slot's files to the name of the current code and year now.
    void UpdateFileName(Pennantry& pny) override;
    void SaveSnapshot(Pennantry& pny) override;
    void SaveSnapshotKey(Pennantry& pny, std::string_view name) override;
    void DeleteSnapshotKey(Pennantry& pny, std::string_view name) override;

    /* loading */
    // Loads slot `n` ("1" to "5") from the file `fname` of that slot, or from
    // its backup when only the backup is left. Throws on any fault, changing nothing.
    void LoadGame(Pennantry& pny, std::string_view n, std::string_view fname);
    // Reads the slot's text again in place: what equals the live league keeps
    // its objects. Throws on any fault, changing nothing.
    void HotReload(Pennantry& pny, std::string_view n, std::string_view fname);

    /* slots */
    // The five slots as the home page shows them.
    static std::array<SlotInfo, kSaveSlotCount> LoadSaveFileNames();
    // Removes every file of slot `n` (`fname`, its backup and any other name of
    // the slot) and the slot's 32 team keys; the slot's other keys stay. When
    // the slot is the active league's, the league is no longer saved anywhere.
    void DeleteSaveFile(Pennantry& pny, std::string_view fname, std::string_view n);

    /* the league in play */
    // Whether a league was loaded or saved in this run (focus changes do
    // nothing before).
    bool LeagueActive() const { return activeSlot_ != 0; }
    int ActiveSlot() const { return activeSlot_; }
    // The key-value store of the data folder in use (opened on first use).
    engine::KvStore& Store();

    /* plain file operations */
    // Makes sure the data folder exists, writing its path to the debug log.
    static void Init();
    // Writes the whole text as the file `saveFileName` of the data folder.
    static void Save(std::string_view saveString, std::string_view saveFileName);

private:
    int SlotOf(const Pennantry& pny) const;
    // Writes the league's primary file under its name now and moves the slot
    // to that name.
    void WritePrimary(Pennantry& pny);
    void Load(Pennantry& pny, std::string_view n, std::string_view fname, bool inPlace);

    std::unique_ptr<engine::KvStore> store_;
    std::filesystem::path storeFolder_;
    // The slot and file of the league in memory, once it was loaded or saved.
    int activeSlot_ = 0;
    std::string activeSave_;
};

}  // namespace pennantry
