#include "league/save/save_system.h"

#include <stdexcept>

#include "engine/core/data_folder.h"
#include "engine/core/files.h"
#include "engine/core/kv_store.h"
#include "engine/core/log.h"
#include "league/core/pennantry.h"
#include "league/save/league_text.h"
#include "league/save/snapshot.h"
#include "league/save/team_section.h"

namespace pennantry {

namespace {

int ParseSlot(std::string_view n)
{
    if (n.size() != 1 || n[0] < '1' || n[0] > '0' + kSaveSlotCount) {
        throw std::invalid_argument("'" + std::string(n) + "' is not a save slot (1 to 5)");
    }
    return n[0] - '0';
}

std::string FileNameNow(const Pennantry& pny, int slot)
{
    return SaveFileName(slot, save::SavedTeamCode(*pny.userTeam), pny.franchiseManager.year);
}

}  // namespace

SaveSystem::SaveSystem() = default;
SaveSystem::~SaveSystem() = default;

SaveSystem& SaveSystem::Current()
{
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

engine::KvStore& SaveSystem::Store()
{
    // Tests and tools point the data folder elsewhere; the store follows it.
    if (!store_ || storeFolder_ != engine::DataDir()) {
        store_.reset();
        Init();
        store_ = std::make_unique<engine::KvStore>();
        storeFolder_ = engine::DataDir();
    }
    return *store_;
}

int SaveSystem::SlotOf(const Pennantry& pny) const
{
    if (pny.saveNumber < 1 || pny.saveNumber > kSaveSlotCount) {
        throw std::logic_error("no save slot is chosen (slot " + std::to_string(pny.saveNumber) + ")");
    }
    return pny.saveNumber;
}

void SaveSystem::WritePrimary(Pennantry& pny)
{
    const int slot = SlotOf(pny);
    if (pny.userTeam == nullptr) {
        throw std::logic_error("the league has no user team to name its save after");
    }
    Init();
    const std::string name = FileNameNow(pny, slot);
    Save(save::WriteLeague(pny), name);
    const std::string old = pny.currentSave;
    pny.currentSave = name;
    activeSlot_ = slot;
    activeSave_ = name;
    if (old == name || SlotOfFileName(old) != slot) {
        return;
    }
    // The new file stands; only now do the old ones go, and the backup follows the new name.
    engine::DeleteFile(old);
    engine::DeleteFile(BackupFileName(old));
    engine::CopyFile(name, BackupFileName(name));
}

void SaveSystem::SaveGame(Pennantry& pny)
{
    engine::Log("SAVE GAME");
    WritePrimary(pny);
    SaveSnapshot(pny);
}

void SaveSystem::CreateBackupFile(Pennantry& pny)
{
    Init();
    engine::CopyFile(pny.currentSave, BackupFileName(pny.currentSave));
}

void SaveSystem::UpdateFileName(Pennantry& pny)
{
    const int slot = SlotOf(pny);
    engine::Log("PENNANTRY: " + pny.currentSave);
    engine::Log("PENNANTRY: " + (pny.userTeam != nullptr ? FileNameNow(pny, slot) : std::string()));
    WritePrimary(pny);
}

void SaveSystem::SaveSnapshot(Pennantry& pny) { save::WriteSnapshot(pny, SlotOf(pny), Store()); }

void SaveSystem::SaveSnapshotKey(Pennantry& pny, std::string_view name)
{
    save::WriteSnapshotKey(pny, SlotOf(pny), name, Store());
}

void SaveSystem::DeleteSnapshotKey(Pennantry& pny, std::string_view name)
{
    Store().Delete(save::SnapshotKey(SlotOf(pny), name));
}

void SaveSystem::Load(Pennantry& pny, std::string_view n, std::string_view fname, bool inPlace)
{
    Init();
    const int slot = ParseSlot(n);
    std::string name(fname);
    if (SlotOfFileName(name) != slot) {
        throw engine::FileError("'" + name + "' is not a save file of slot " + std::string(n));
    }
    // A slot whose primary file is gone is loaded from its backup.
    if (!IsBackupFileName(name) && !engine::FileExists(name) && engine::FileExists(BackupFileName(name))) {
        engine::Log("LOAD: " + name + " is missing, loading its backup");
        name = BackupFileName(name);
    }
    if (!engine::FileExists(name)) {
        throw engine::FileError("no save file " + name + " in " + engine::DataDir().string());
    }
    const std::string text = engine::ReadFile(name);
    save::LeagueImage image = save::ParseLeague(text, pny);

    // The file read cleanly: from here on nothing can fail but the store.
    Store().Set("currentSaveSlot", std::string(n));
    save::ApplyLeague(image, pny, inPlace ? save::ApplyMode::kChangedOnly : save::ApplyMode::kReplaceAll);
    pny.saveNumber = slot;
    // A loaded backup is saved again as the slot's primary file.
    pny.currentSave = std::string(PrimaryFileName(name));
    activeSlot_ = slot;
    activeSave_ = pny.currentSave;
}

void SaveSystem::LoadGame(Pennantry& pny, std::string_view n, std::string_view fname)
{
    engine::Log("LOAD GAME: " + std::string(fname));
    try {
        Load(pny, n, fname, false);
    } catch (...) {
        // The home page may have chosen the slot already; the league in memory
        // still belongs to its own, so that no later save writes it elsewhere.
        if (LeagueActive()) {
            pny.saveNumber = activeSlot_;
        }
        throw;
    }
}

void SaveSystem::HotReload(Pennantry& pny, std::string_view n, std::string_view fname)
{
    engine::Log("HOT RELOAD");
    Load(pny, n, fname, true);
}

std::array<SlotInfo, kSaveSlotCount> SaveSystem::LoadSaveFileNames()
{
    Init();
    return ListSaveSlots();
}

void SaveSystem::DeleteSaveFile(Pennantry& pny, std::string_view fname, std::string_view n)
{
    engine::Log("DELETE: " + std::string(fname));
    Init();
    const int slot = ParseSlot(n);
    if (SlotOfFileName(fname) != slot) {
        throw engine::FileError("'" + std::string(fname) + "' is not a save file of slot " + std::string(n));
    }
    engine::DeleteFile(PrimaryFileName(fname));
    engine::DeleteFile(BackupFileName(PrimaryFileName(fname)));
    // Files a crash left under an older name of the slot go too.
    for (const std::string& other : engine::ListFiles("*.txt")) {
        if (SlotOfFileName(other) == slot) {
            engine::DeleteFile(other);
        }
    }
    engine::KvStore& store = Store();
    store.Transaction([&] {
        for (const Team* team : pny.teams) {
            store.Delete(save::SnapshotKey(slot, team->ogLocCode));
        }
    });
    if (slot == activeSlot_) {
        // The league in memory no longer has a slot: nothing may recreate the files.
        activeSlot_ = 0;
        activeSave_.clear();
        pny.currentSave.clear();
    }
}

}  // namespace pennantry
