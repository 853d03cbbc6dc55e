/*
 * Moves a league between memory and its slot's text file, with a per-slot checksum record in the
 * key-value store beside it. A save runs through WritePrimary, which records checksums, writes the
 * text and drops the slot's other files, and then SaveSnapshot updates the store's keys. A load
 * parses a file into a separate image first and applies it to the league only once one file has
 * passed. What a load could not write waits in aside_ and pendingSlotKey_ for a later save.
 * Store() and ReadStore() reopen when the data folder changes.
 */
#include "league/save/save_system.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

#include "engine/core/checksum.h"
#include "engine/core/data_folder.h"
#include "engine/core/files.h"
#include "engine/core/folder_lock.h"
#include "engine/core/kv_store.h"
#include "engine/core/log.h"
#include "league/core/pennantry.h"
#include "league/save/league_text.h"
#include "league/save/save_error.h"
#include "league/save/save_files_record.h"
#include "league/save/save_format.h"
#include "league/save/snapshot.h"
#include "league/save/team_section.h"
#include "league/save/tutorial_progress.h"

namespace pennantry {

namespace {

// Holds the slot text given to the last load, such as "2"; saving alone never sets a new value.
constexpr std::string_view kSlotKey = "currentSaveSlot";

// Takes exactly one digit: "3" gives '3' - '0' = 3, while "", "0", "6" and "12" throw. The size
// test comes first so that n[0] is never read from an empty view.
int ParseSlot(std::string_view n)
{
    if (n.size() != 1 || n[0] < '1' || n[0] > '0' + kSaveSlotCount) {
        throw std::invalid_argument("'" + std::string(n) + "' is not a save slot (1 to 5)");
    }
    return n[0] - '0';
}

// Dereferences userTeam, so callers must rule out a null one first, as WritePrimary and
// UpdateFileName do.
std::string FileNameNow(const Pennantry& pny, int slot)
{
    return SaveFileName(slot, save::SavedTeamCode(*pny.userTeam), pny.franchiseManager.year);
}

// Gives none both when the slot has no record and when the record cannot be read; only the second
// is logged. Callers go on without checksums in either case.
std::optional<save::SaveFilesRecord> RecordIn(const engine::KvStore& store, int slot)
{
    const auto value = store.Get(save::SaveFilesKey(slot));
    if (!value) {
        return std::nullopt;
    }
    auto record = save::ReadSaveFilesRecord(*value);
    if (!record) {
        engine::Log("SAVE FILES: the record of slot " + std::to_string(slot) + " cannot be read; checksums unknown");
    }
    return record;
}

// One file of the slot as a load reads it.
struct Candidate {
    // Once ReadCandidate returns, either this or `error` is set, never both.
    std::optional<save::LeagueImage> image;
    std::string checksum;  // of what was read; empty when nothing could be read
    std::exception_ptr error;
    std::string problem;  // the error as a sentence that names the file
};

// Turns a missing, damaged or mismatching file into a stored error instead of a throw, so that
// Load can still try the backup. Exceptions of other types pass through. The league is const here:
// parsing cannot change it.
Candidate ReadCandidate(const std::string& name, const save::SaveFilesRecord& record, const Pennantry& pny)
{
    Candidate c;
    try {
        if (!engine::FileExists(name)) {
            throw engine::FileError("no save file " + name + " in " + engine::DataDir().string());
        }
        const std::string text = engine::ReadFile(name, save::kMaxSaveBytes);
        // Kept before the checks below, so that a rejected file still carries the checksum by
        // which KeepDamagedAside recognises it later.
        c.checksum = engine::ChecksumText(text);
        // Only an outright false stops the load; a file with no recorded checksum goes on to the
        // parser.
        if (record.Accepts(name, c.checksum) == false) {
            throw engine::FileError("the save file " + name +
                                    " does not match the checksum recorded when it was written: it was damaged on disk");
        }
        c.image = save::ParseLeague(text, pny);
    } catch (const SaveFormatError& e) {
        // Keeps the exception with its own type, which Load rethrows when there is no backup to
        // turn to.
        c.error = std::current_exception();
        c.problem = "the save file " + name + " is damaged: " + e.what();
    } catch (const engine::FileError& e) {
        c.error = std::current_exception();
        c.problem = e.what();
    }
    return c;
}

}  // namespace

SaveSystem::SaveSystem() = default;
SaveSystem::~SaveSystem() = default;

SaveSystem& SaveSystem::Current()
{
    // The pointer form of the cast gives null for another service, where the reference form would
    // throw std::bad_cast.
    auto* system = dynamic_cast<SaveSystem*>(&SaveService::Current());
    if (system == nullptr) {
        throw std::logic_error("the installed save service does not keep files");
    }
    return *system;
}

void SaveSystem::Init()
{
    engine::Log("SAVE FOLDER: " + engine::DataDir().string());
    engine::EnsureDataDir();
}

void SaveSystem::Save(std::string_view saveString, std::string_view saveFileName)
{
    engine::Log("!!!!!!!!!!!!!!!!!!!!!!GAME SAVED!!!!!!!!!!!!!!!!!!!!");
    engine::WriteFile(saveFileName, saveString);
}

// A lock on a folder that was in use earlier does not count: once the data folder points elsewhere
// this turns false and OpenForWriting takes a new lock.
bool SaveSystem::Writing() const
{
    return lock_ && lock_->HeldByThisProcess() && lock_->Folder() == engine::DataDir();
}

void SaveSystem::OpenForWriting()
{
    if (Writing()) {
        return;
    }
    Init();
    // Dropped before the new one is taken, since the assignment alone would hold the old lock
    // during Acquire. If Acquire throws, lock_ stays empty and the next write tries again.
    lock_.reset();
    lock_ = engine::DataFolderLock::Acquire();
    // No other writer can be in the middle of a write now: what a killed one left goes.
    try {
        for (const std::string& name : engine::RemoveStaleTemporaryFiles()) {
            engine::Log("SAVE FOLDER: removed the leftover " + name);
        }
    } catch (const engine::FileError& e) {
        // Leftovers that cannot be removed do not stop the write; the lock is already held.
        engine::Log(std::string("SAVE FOLDER: leftovers stay: ") + e.what());
    }
}

engine::KvStore& SaveSystem::Store()
{
    OpenForWriting();
    // Tests and tools point the data folder elsewhere; the store follows it.
    if (!store_ || storeFolder_ != engine::DataDir()) {
        // The old store closes before the new one opens. If opening throws, store_ stays null and
        // the next call starts over.
        store_.reset();
        store_ = std::make_unique<engine::KvStore>();
        storeFolder_ = engine::DataDir();
    }
    return *store_;
}

// Prefers the store open for writing, then a cached read-only one. The pointer stays owned by this
// system and is good only until the store is replaced. A null result is not remembered, so a store
// that appears later is found.
const engine::KvStore* SaveSystem::ReadStore()
{
    if (store_ && storeFolder_ == engine::DataDir()) {
        return store_.get();
    }
    if (readStore_ && readStoreFolder_ == engine::DataDir()) {
        return readStore_.get();
    }
    readStore_.reset();
    if (!engine::FileExists(engine::KvStore::kDefaultFileName)) {
        return nullptr;
    }
    try {
        readStore_ = std::make_unique<engine::KvStore>(engine::KvStore::kDefaultFileName, engine::KvStore::Access::kReadOnly);
        readStoreFolder_ = engine::DataDir();
    } catch (const engine::StoreError& e) {
        // The text files are the league; without the store they load unchecked, as older saves do.
        engine::Log(std::string("SAVE FILES: the store cannot be read, checksums unknown: ") + e.what());
    }
    return readStore_.get();
}

// No store, no record and an unreadable record all give an empty record, so callers need no
// separate case.
save::SaveFilesRecord SaveSystem::Record(int slot)
{
    const engine::KvStore* store = ReadStore();
    return store != nullptr ? RecordIn(*store, slot).value_or(save::SaveFilesRecord{}) : save::SaveFilesRecord{};
}

int SaveSystem::SlotOf(const Pennantry& pny) const
{
    if (pny.saveNumber < 1 || pny.saveNumber > kSaveSlotCount) {
        throw std::logic_error("no save slot is chosen (slot " + std::to_string(pny.saveNumber) + ")");
    }
    return pny.saveNumber;
}

// Changes only the record in memory; the caller must put it in the store before writing the file.
// With checksum A on disk and B about to be written, both are handed on; if the record already
// rejects A, only B is.
void SaveSystem::Expect(save::SaveFilesRecord& record, const std::string& name, std::string_view checksum)
{
    // Until the write is done the file holds what it holds now; if that is
    // sound it must stay acceptable, or a crash in between would look like damage.
    std::string onDisk;
    if (engine::FileExists(name)) {
        onDisk = engine::ChecksumText(engine::ReadFile(name));
        if (record.Accepts(name, onDisk) == false) {
            onDisk.clear();
        }
    }
    record.Expect(name, checksum, onDisk);
}

std::optional<std::string> SaveSystem::KeepDamagedAside()
{
    if (!aside_) {
        return std::nullopt;
    }
    // A copy, because aside_ is cleared below while the file name is still needed for the log.
    const Aside aside = *aside_;
    // An empty checksum means the load could not read the file, so there is nothing to compare and
    // its existence alone decides.
    if (!engine::FileExists(aside.file) ||
        (!aside.checksum.empty() && engine::ChecksumText(engine::ReadFile(aside.file)) != aside.checksum)) {
        aside_.reset();  // gone or written again since the load: nothing damaged to keep
        return std::nullopt;
    }
    const std::string keptAs = DamagedFileName(aside.file);
    // The rename comes before the reset: if it throws, aside_ is still set and a later save tries
    // again.
    engine::RenameFile(aside.file, keptAs);
    aside_.reset();
    engine::Log("SAVE FILES: kept the damaged " + aside.file + " as " + keptAs);
    return keptAs;
}

// The order matters: build the text, move a damaged file away, store the checksums, write the new
// files, and only then delete the old ones. At each point at least one file of the slot is left to
// load.
void SaveSystem::WritePrimary(Pennantry& pny)
{
    const int slot = SlotOf(pny);
    if (pny.userTeam == nullptr) {
        throw std::logic_error("the league has no user team to name its save after");
    }
    OpenForWriting();
    engine::KvStore& store = Store();
    const std::string name = FileNameNow(pny, slot);
    const std::string backup = BackupFileName(name);
    // Built in full before any of the slot's files is touched, so a failure here costs nothing on
    // disk.
    const std::string text = save::WriteLeague(pny);
    const std::string checksum = engine::ChecksumText(text);
    // The damaged file a load passed over would be written over or removed below.
    KeepDamagedAside();
    // Listed after the damaged file has moved: its "DAMAGED_" name no longer belongs to the slot,
    // so it is not deleted below.
    std::vector<std::string> others = SlotFiles(slot);
    std::erase_if(others, [&](const std::string& f) { return f == name || f == backup; });
    // After a rename (or a crash in the middle of one) the backup follows the new name.
    const bool renamed = !others.empty() || (SlotOfFileName(pny.currentSave) == slot && pny.currentSave != name);
    // Going from "2_KSR_2049.txt" to "2_KSR_2050.txt", the 2050 backup does not exist yet and is
    // written from the same text. A save under an unchanged name leaves the backup alone.
    const bool newBackup = renamed && !engine::FileExists(backup);

    save::SaveFilesRecord record = Record(slot);
    record.primary = name;
    Expect(record, name, checksum);
    if (newBackup) {
        Expect(record, backup, checksum);
    }
    // Must come before the writes: a file whose checksum is not yet recorded would fail the
    // comparison at the next load.
    store.Set(save::SaveFilesKey(slot), save::WriteSaveFilesRecord(record));

    Save(text, name);
    if (newBackup) {
        engine::WriteFile(backup, text);
    }
    // The new files stand; only now do the slot's other files go.
    for (const std::string& other : others) {
        engine::DeleteFile(other);
    }
    // Names in memory change last, so a throw above leaves them pointing at the earlier file.
    pny.currentSave = name;
    activeSlot_ = slot;
    activeSave_ = name;
}

// The text goes first because SaveSnapshot trims the record to the files that exist, which
// WritePrimary has just settled.
void SaveSystem::SaveGame(Pennantry& pny)
{
    engine::Log("SAVE GAME");
    WritePrimary(pny);
    SaveSnapshot(pny);
}

// Copies what is on disk, not the league in memory, so play since the last save is not in the
// backup. An empty currentSave has no slot and throws.
void SaveSystem::CreateBackupFile(Pennantry& pny)
{
    OpenForWriting();
    engine::KvStore& store = Store();
    const std::string name = pny.currentSave;
    const auto slot = SlotOfFileName(name);
    if (!slot || IsBackupFileName(name)) {
        throw engine::FileError("'" + name + "' is not a slot's save file to back up");
    }
    const std::string text = engine::ReadFile(name);
    const std::string checksum = engine::ChecksumText(text);
    save::SaveFilesRecord record = Record(*slot);
    // A file damaged on disk must not replace the sound backup.
    if (record.Accepts(name, checksum) == false) {
        throw engine::FileError("the save file " + name + " was damaged on disk since it was written; its backup stays as it is");
    }
    const std::string backup = BackupFileName(name);
    Expect(record, backup, checksum);
    store.Set(save::SaveFilesKey(*slot), save::WriteSaveFilesRecord(record));
    engine::WriteFile(backup, text);
}

// Logs the old name and then the new one. The null test only keeps the log line from crashing;
// WritePrimary then throws for a missing user team. No snapshot is written here.
void SaveSystem::UpdateFileName(Pennantry& pny)
{
    const int slot = SlotOf(pny);
    engine::Log("PENNANTRY: " + pny.currentSave);
    engine::Log("PENNANTRY: " + (pny.userTeam != nullptr ? FileNameNow(pny, slot) : std::string()));
    WritePrimary(pny);
}

void SaveSystem::SaveSnapshot(Pennantry& pny)
{
    const int slot = SlotOf(pny);
    engine::KvStore& store = Store();
    store.Transaction([&] {
        save::WriteSnapshot(pny, slot, store);
        if (keepTutorial_) {
            store.Set(save::kTutorialKey, save::WriteTutorialProgress(pny.globalSettings));
        }
        // The record keeps only the files that are there.
        if (auto record = RecordIn(store, slot)) {
            // Drops names of files that WritePrimary deleted, such as last season's, so the record
            // does not grow with every rename.
            record->KeepOnly([&](const std::string& f) { return SlotOfFileName(f) == slot && engine::FileExists(f); });
            store.Set(save::SaveFilesKey(slot), save::WriteSaveFilesRecord(*record));
        }
        if (pendingSlotKey_) {
            store.Set(kSlotKey, *pendingSlotKey_);
        }
    });
    // Cleared only after the transaction went through; if it throws, the key waits for the next
    // save.
    pendingSlotKey_.reset();
}

// The flag is set even when nothing is stored yet, so the first snapshot creates the key.
void SaveSystem::KeepTutorialProgress(GlobalSettings& g)
{
    keepTutorial_ = true;
    const engine::KvStore* store = ReadStore();
    const auto value = store != nullptr ? store->Get(save::kTutorialKey) : std::nullopt;
    if (value && !save::ReadTutorialProgress(*value, g)) {
        engine::Log("TUTORIAL: the stored progress '" + *value + "' is not one; the walkthrough starts afresh");
    }
}

void SaveSystem::SaveSnapshotKey(Pennantry& pny, std::string_view name)
{
    save::WriteSnapshotKey(pny, SlotOf(pny), name, Store());
}

void SaveSystem::DeleteSnapshotKey(Pennantry& pny, std::string_view name)
{
    Store().Delete(save::SnapshotKey(SlotOf(pny), name));
}

// SlotOf is called inside the try, so a league without a slot also gives false rather than an
// exception. The caller cannot tell an absent class from an unreadable one.
bool SaveSystem::RestoreDraftClass(Pennantry& pny)
{
    const engine::KvStore* store = ReadStore();
    if (store == nullptr) {
        return false;
    }
    try {
        return save::RestoreDraftClass(pny, SlotOf(pny), *store);
    } catch (const std::exception& e) {
        engine::Log(std::string("DRAFT: the stored class cannot be read: ") + e.what());
        return false;
    }
}

SaveSystem::LoadResult SaveSystem::Load(Pennantry& pny, std::string_view n, std::string_view fname, bool inPlace)
{
    Init();
    const int slot = ParseSlot(n);
    const std::string name(fname);
    // Slot "2" with "3_KSR_2049.txt" is refused before any reading. A "BAK_" name of the right
    // slot passes.
    if (SlotOfFileName(name) != slot) {
        throw engine::FileError("'" + name + "' is not a save file of slot " + std::string(n));
    }
    const save::SaveFilesRecord record = Record(slot);
    LoadResult result;
    result.file = name;
    Candidate read = ReadCandidate(name, record, pny);
    if (read.error) {
        // A reload in place never goes back to the backup: that would undo the league's latest days.
        const std::string backup = BackupFileName(name);
        // A backup has no backup of its own, so its error goes straight to the caller.
        if (inPlace || IsBackupFileName(name) || !engine::FileExists(backup)) {
            std::rethrow_exception(read.error);
        }
        engine::Log("LOAD: " + read.problem + "; loading its backup");
        Candidate fallback = ReadCandidate(backup, record, pny);
        if (fallback.error) {
            throw engine::FileError(read.problem + "; its backup cannot be loaded either: " + fallback.problem);
        }
        result.file = backup;
        result.fromBackup = true;
        result.primaryProblem = read.problem;
        // Forgets a file noted by an earlier load; a primary that is simply missing leaves nothing
        // to keep.
        aside_.reset();
        if (engine::FileExists(name)) {
            aside_ = Aside{name, read.checksum};
            // Only a forecast at this point: KeepDamagedAside works the name out again when it
            // moves the file.
            result.damagedKeptAs = DamagedFileName(name);
        }
        // From here `read` holds the backup's image, and the code below need not know which file
        // it came from.
        std::swap(read, fallback);
    }

    // The file read cleanly: from here on nothing can fail.
    save::ApplyLeague(*read.image, pny, inPlace ? save::ApplyMode::kChangedOnly : save::ApplyMode::kReplaceAll);
    pny.saveNumber = slot;
    // A loaded backup is saved again as the slot's primary file.
    pny.currentSave = std::string(PrimaryFileName(name));
    activeSlot_ = slot;
    activeSave_ = pny.currentSave;

    // What the load records needs write access: now if this system writes the folder, else at the next save.
    pendingSlotKey_ = std::string(n);
    // A failure in here is only logged, because the league has already been replaced and the load
    // counts as done. The slot key stays pending.
    if (Writing()) {
        try {
            if (const auto keptAs = KeepDamagedAside()) {
                result.damagedKeptAs = *keptAs;
                result.damagedMoved = true;
            }
            Store().Set(kSlotKey, *pendingSlotKey_);
            pendingSlotKey_.reset();
        } catch (const std::exception& e) {
            engine::Log(std::string("LOAD: recorded at the next save: ") + e.what());
        }
    }
    return result;
}

SaveSystem::LoadResult SaveSystem::LoadGame(Pennantry& pny, std::string_view n, std::string_view fname)
{
    engine::Log("LOAD GAME: " + std::string(fname));
    try {
        return Load(pny, n, fname, false);
    } catch (...) {
        // The home page may have chosen the slot already; the league in memory
        // still belongs to its own, so that no later save writes it elsewhere.
        if (LeagueActive()) {
            // With slot 2 in play and saveNumber already set to 4, a failed load of slot 4 puts it
            // back to 2.
            pny.saveNumber = activeSlot_;
        }
        throw;
    }
}

void SaveSystem::HotReload(Pennantry& pny, std::string_view n, std::string_view fname)
{
    engine::Log("HOT RELOAD");
    // The result is dropped: in place, Load either reads the named file or throws, so there is no
    // backup to report.
    Load(pny, n, fname, true);
}

std::array<SlotInfo, kSaveSlotCount> SaveSystem::LoadSaveFileNames()
{
    Init();
    std::array<std::string, kSaveSlotCount> recorded;
    if (engine::FileExists(engine::KvStore::kDefaultFileName)) {
        try {
            // Being static, this cannot use the system's own stores; it opens one for reading that
            // closes again at the end of the block.
            const engine::KvStore store(engine::KvStore::kDefaultFileName, engine::KvStore::Access::kReadOnly);
            for (int slot = 1; slot <= kSaveSlotCount; ++slot) {
                if (const auto record = RecordIn(store, slot)) {
                    recorded[static_cast<size_t>(slot - 1)] = record->primary;
                }
            }
        } catch (const engine::StoreError& e) {
            engine::Log(std::string("SAVE FILES: slots listed by their file names only: ") + e.what());
        }
    }
    return ListSaveSlots(recorded);
}

// `fname` only has to fit the slot; what gets deleted is whatever SlotFiles finds there.
void SaveSystem::DeleteSaveFile(Pennantry& pny, std::string_view fname, std::string_view n)
{
    engine::Log("DELETE: " + std::string(fname));
    Init();
    const int slot = ParseSlot(n);
    if (SlotOfFileName(fname) != slot) {
        throw engine::FileError("'" + std::string(fname) + "' is not a save file of slot " + std::string(n));
    }
    OpenForWriting();
    engine::KvStore& store = Store();
    // Every file of the slot, under any name a crash left it.
    for (const std::string& file : SlotFiles(slot)) {
        engine::DeleteFile(file);
    }
    // Otherwise a later save would still look for a damaged file of the emptied slot.
    if (aside_ && SlotOfFileName(aside_->file) == slot) {
        aside_.reset();
    }
    for (const std::string& name : engine::RemoveStaleTemporaryFiles()) {
        engine::Log("DELETE: removed the leftover " + name);
    }
    store.Transaction([&] {
        // The keys are named after the teams of the league in memory, whichever slot is being
        // deleted.
        for (const Team* team : pny.teams) {
            store.Delete(save::SnapshotKey(slot, team->ogLocCode));
        }
        store.Delete(save::SaveFilesKey(slot));
    });
    if (slot == activeSlot_) {
        // The league in memory no longer has a slot: nothing may recreate the files.
        activeSlot_ = 0;
        activeSave_.clear();
        // With no current file name CreateBackupFile throws, and with activeSlot_ at 0
        // LeagueActive() is false.
        pny.currentSave.clear();
    }
}

}  // namespace pennantry
