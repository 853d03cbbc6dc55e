#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace pennantry {

class Pennantry;

// What the league core asks of saving. Every rule that "saves the league" goes
// through the installed service, so the rules never touch files or the
// key-value store themselves: the save system implements it over the data
// folder, and tests and tools that keep nothing on disk install a
// CountingSaveService.
//
// Saving is synchronous: when a call returns, the write is done (or it threw).
class SaveService {
public:
    virtual ~SaveService() = default;

    // The whole league: the text file under the name of the slot, the user
    // team's code and the year, then the whole key-value snapshot.
    virtual void SaveGame(Pennantry& pny) = 0;
    // Copies the league's current save file over its "BAK_" copy.
    virtual void CreateBackupFile(Pennantry& pny) = 0;
    // Moves the slot's file and its backup to the name for the current code
    // and year; called before the save that follows a change of either.
    virtual void UpdateFileName(Pennantry& pny) = 0;
    // Every key of the snapshot, without the text file.
    virtual void SaveSnapshot(Pennantry& pny) = 0;
    // One key of the snapshot: the slot digit, "_" and `name` ("schedule",
    // "draftFreeAgents").
    virtual void SaveSnapshotKey(Pennantry& pny, std::string_view name) = 0;
    virtual void DeleteSnapshotKey(Pennantry& pny, std::string_view name) = 0;
    // Reads the slot's draft class back from the snapshot into the league (a
    // draft taken up again after the league was read from its text, which
    // does not hold the class). False, with nothing changed, when the store
    // has no class or it cannot be read (a service that keeps no store).
    virtual bool RestoreDraftClass(Pennantry& pny);

    // The installed service. Throws std::logic_error when none is installed:
    // a save that silently goes nowhere would lose the league.
    static SaveService& Current();
    static bool Installed();
    // Installs `service` (nullptr removes it); returns the one it replaces.
    static SaveService* Install(SaveService* service);

    // Installs a service for the lifetime of the scope, then puts back the
    // previous one.
    class Scoped {
    public:
        explicit Scoped(SaveService& service) : previous_(Install(&service)) {}
        ~Scoped() { Install(previous_); }
        Scoped(const Scoped&) = delete;
        Scoped& operator=(const Scoped&) = delete;

    private:
        SaveService* previous_;
    };
};

// Keeps nothing; counts every call and remembers their order, e.g.
// {"SaveGame", "CreateBackupFile"} or {"SaveSnapshotKey:schedule"}. A test
// can look at the league at the moment of each call through `onCall`.
class CountingSaveService : public SaveService {
public:
    void SaveGame(Pennantry& pny) override { Record(pny, "SaveGame"); }
    void CreateBackupFile(Pennantry& pny) override { Record(pny, "CreateBackupFile"); }
    void UpdateFileName(Pennantry& pny) override { Record(pny, "UpdateFileName"); }
    void SaveSnapshot(Pennantry& pny) override { Record(pny, "SaveSnapshot"); }
    void SaveSnapshotKey(Pennantry& pny, std::string_view name) override
    {
        Record(pny, "SaveSnapshotKey:" + std::string(name));
    }
    void DeleteSnapshotKey(Pennantry& pny, std::string_view name) override
    {
        Record(pny, "DeleteSnapshotKey:" + std::string(name));
    }
    // Keeps no class to give back.
    bool RestoreDraftClass(Pennantry& pny) override
    {
        Record(pny, "RestoreDraftClass");
        return false;
    }

    // How many calls of one kind ("SaveGame", "SaveSnapshotKey:schedule").
    int Count(std::string_view call) const;
    void Clear() { calls.clear(); }

    std::vector<std::string> calls;
    // Called after each call is recorded, with the league and the call's name.
    std::function<void(Pennantry& pny, const std::string& call)> onCall;

private:
    void Record(Pennantry& pny, std::string call)
    {
        calls.push_back(std::move(call));
        if (onCall) {
            onCall(pny, calls.back());
        }
    }
};

}  // namespace pennantry
