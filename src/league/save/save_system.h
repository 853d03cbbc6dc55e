#pragma once

#include <array>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "league/save/save_slots.h"
#include "league/save/save_service.h"

namespace engine {
class DataFolderLock;
class KvStore;
}

namespace pennantry {

class GlobalSettings;

namespace save {
struct SaveFilesRecord;
}

// Saves and loads the league in the data folder: the slot's text file, its
// "BAK_" backup and the key-value snapshot. The app installs one as the
// league's SaveService; the home page lists, loads and deletes slots through it.
//
// What it guarantees:
// - Every file is written whole (temporary file, flush, rename); a snapshot is
//   one transaction.
// - Every file written has its checksum recorded in the store first (see
//   SaveFilesRecord); a load compares it, so a file damaged on disk after it
//   was written is found even when it still reads as a league. Files saved
//   before checksums were kept load as before.
// - A load reads the whole file before it changes anything: a damaged or
//   missing file throws (SaveFormatError naming section, record and field, or
//   engine::FileError) and leaves the league, its slot and current file name,
//   and every file and key as they were. When the primary file is missing,
//   damaged or fails its checksum, its backup is loaded instead and the
//   damaged file is kept aside under "DAMAGED_" (LoadResult says so).
// - Loading needs only read access to the folder. What a load records (the
//   "currentSaveSlot" key, moving a damaged file aside) is done at once when
//   this system holds the folder for writing, else at the next save.
// - One writer per data folder: every write first takes the folder's lock
//   (engine::DataFolderLock), held until this system is destroyed; another
//   process holding it makes the write throw engine::FolderInUse naming it.
//   Taking it also removes the temporary files that killed writers left.
// - A save that fails throws, saying why, and leaves the league in memory
//   and the slot's files as they were.
// - A slot keeps one file and one backup: when the file's name changes (a new
//   season, a new team code, the first save after loading a backup) the new
//   file and its backup are written first, then every other file of the slot
//   is removed. `currentSave` is always the primary file's name.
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
    bool RestoreDraftClass(Pennantry& pny) override;

    /* loading */
    // What a load read, for the home page and the tool to tell the player.
    struct LoadResult {
        std::string file;  // the file the league came from
        // The primary file could not be used and its backup was loaded.
        bool fromBackup = false;
        std::string primaryProblem;  // why not: missing, damaged, failed its checksum
        // Where the damaged primary is kept (empty when it was missing), and
        // whether it is there already or moves there at the next save.
        std::string damagedKeptAs;
        bool damagedMoved = false;
    };
    // Loads slot `n` ("1" to "5") from the file `fname` of that slot, or from
    // its backup when that file is missing, damaged or fails its checksum.
    // Throws on any fault of both, changing nothing.
    LoadResult LoadGame(Pennantry& pny, std::string_view n, std::string_view fname);
    // Reads the slot's text again in place: what equals the live league keeps
    // its objects. Never falls back to the backup (that would undo the
    // league's latest days); throws on any fault, changing nothing.
    void HotReload(Pennantry& pny, std::string_view n, std::string_view fname);

    /* slots */
    // The five slots as the home page shows them.
    static std::array<SlotInfo, kSaveSlotCount> LoadSaveFileNames();
    // Removes every file of slot `n` (`fname`, its backup and any other name of
    // the slot) and the slot's 32 team keys; the slot's other keys stay. When
    // the slot is the active league's, the league is no longer saved anywhere.
    void DeleteSaveFile(Pennantry& pny, std::string_view fname, std::string_view n);

    /* the app-wide tutorial progress: the game's, which the tools leave alone */
    // Reads it into `g` from the store (`g` stays as it is when the store has
    // none or it cannot be read); from then on every snapshot also writes
    // the progress the saved root holds.
    void KeepTutorialProgress(GlobalSettings& g);

    /* the data folder */
    // Takes the data folder for writing now, if this system does not hold it
    // yet (see the guarantees above). Every write does this itself; the game
    // does it when it opens a league, so that a second copy of the game is
    // refused at once, not at its first save.
    void OpenForWriting();
    bool Writing() const;

    /* the league in play */
    // Whether a league was loaded or saved in this run (focus changes do
    // nothing before).
    bool LeagueActive() const { return activeSlot_ != 0; }
    int ActiveSlot() const { return activeSlot_; }
    // The key-value store of the data folder in use, for writing (opened on
    // first use, which takes the folder for writing).
    engine::KvStore& Store();

    /* plain file operations */
    // Makes sure the data folder exists, writing its path to the debug log.
    static void Init();
    // Writes the whole text as the file `saveFileName` of the data folder.
    static void Save(std::string_view saveString, std::string_view saveFileName);

private:
    // A damaged primary file that a load passed over, to be kept aside.
    struct Aside {
        std::string file;
        std::string checksum;  // of what the load found, or empty when it could not be read
    };

    int SlotOf(const Pennantry& pny) const;
    // Writes the league's primary file under its name now and moves the slot
    // to that name.
    void WritePrimary(Pennantry& pny);
    LoadResult Load(Pennantry& pny, std::string_view n, std::string_view fname, bool inPlace);
    // The store to read: the one open for writing, else one opened for
    // reading only; none when the folder has none or it cannot be read.
    const engine::KvStore* ReadStore();
    save::SaveFilesRecord Record(int slot);
    // Records that `text` is about to be written to the file `name`.
    void Expect(save::SaveFilesRecord& record, const std::string& name, std::string_view checksum);
    // Moves the damaged file a load passed over to its "DAMAGED_" name, unless
    // it changed since; returns the name it got.
    std::optional<std::string> KeepDamagedAside();

    std::shared_ptr<const engine::DataFolderLock> lock_;
    std::unique_ptr<engine::KvStore> store_;
    std::filesystem::path storeFolder_;
    std::unique_ptr<engine::KvStore> readStore_;
    std::filesystem::path readStoreFolder_;
    // What the last load left to record at the next write.
    std::optional<std::string> pendingSlotKey_;
    std::optional<Aside> aside_;
    // The slot and file of the league in memory, once it was loaded or saved.
    int activeSlot_ = 0;
    std::string activeSave_;
    // The game's saves write the tutorial progress; the tools' do not.
    bool keepTutorial_ = false;
};

}  // namespace pennantry
