// pennantry-cli save|load|list|delete: the five save slots of the data folder
// (or of --dir), as the home page uses them.
//
//   save --slot N --seed S [--user CODE] [--continue K]
//                                          a new league in an empty slot, saved with its backup,
//                                          then K steps of the hub's Continue (K at most 10000)
//   load --slot N [--backup] [--json]      loads the slot (or its backup) and describes it
//   list [--json]                          the five slots and their labels
//   delete --slot N                        removes the slot's files and team keys
//
// save and delete write the folder and hold it for as long as they run: a
// second copy of the game or the tool is refused. load and list only read it,
// and work where nothing can be written.
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/core/data_folder.h"
#include "engine/core/random.h"
#include "flow/game_session.h"
#include "league/core/league_file.h"
#include "league/core/pennantry.h"
#include "league/save/save_system.h"
#include "league/franchise/season_driver.h"
#include "tools/cli/cmd_save_summary.h"
#include "tools/cli/command.h"
#include "tools/cli/team_option.h"

namespace pennantry::cli {

namespace {

// Longer runs are possible but say nothing more; this keeps a typo from saving for hours.
constexpr long long kMaxContinue = 10000;

int SlotOption(const Args& args)
{
    const long long slot = args.RequiredNumber("--slot", kSaveSlotCount);
    if (slot < 1) {
        throw UsageError("--slot must be 1 to " + std::to_string(kSaveSlotCount) + ", not " + std::to_string(slot));
    }
    return static_cast<int>(slot);
}

// The data folder of --dir, else the game's; then the save system over it.
struct Saves {
    explicit Saves(const Args& args)
    {
        if (const auto dir = args.Value("--dir")) {
            engine::SetDataDir(*dir);
        }
        LoadLeagueFile(pny);
    }

    SlotInfo Slot(int slot) const { return SaveSystem::LoadSaveFileNames()[static_cast<size_t>(slot - 1)]; }

    GameSession session{std::make_unique<SaveSystem>()};
    Pennantry& pny = session.league();
    SaveSystem& system = session.saves<SaveSystem>();
};

int RunSave(const Args& args)
{
    const int slot = SlotOption(args);
    const long long seed = args.Seed();
    const long long steps = args.Number("--continue", 0, kMaxContinue);
    Saves saves(args);
    Pennantry& pny = saves.pny;
    Team& team = TeamOrFirst(pny, "--user", args.Code("--user"));
    // The folder is held from before the slot is found empty until the last save.
    saves.system.OpenForWriting();
    if (const SlotInfo info = saves.Slot(slot); info.filled) {
        throw std::invalid_argument("slot " + std::to_string(slot) + " holds '" + info.label + "'; delete it first");
    }
    pny.saveNumber = slot;
    engine::SeedStreams(static_cast<uint64_t>(seed));
    // The franchise starts as league creation starts it: saved, then backed up.
    CreateNewFranchise(pny, team);
    // Then the hub's Continue, as often as asked; the game saves as it goes.
    SeasonDriver driver(pny);
    for (long long i = 0; i < steps; ++i) {
        driver.Continue();
    }
    std::printf("saved slot %d as %s in %s\n%s", slot, pny.currentSave.c_str(), engine::DataDir().c_str(),
                SaveSummaryText(pny).c_str());
    return 0;
}

// Why the backup was loaded, for the player.
std::string BackupNote(const SaveSystem::LoadResult& result)
{
    std::string note = "note: " + result.primaryProblem + "; its backup " + result.file + " was loaded instead\n";
    if (!result.damagedKeptAs.empty()) {
        note += result.damagedMoved ? "note: the damaged file is kept as " + result.damagedKeptAs + "\n"
                                    : "note: the damaged file is kept; the league's next save moves it to " +
                                          result.damagedKeptAs + "\n";
    }
    return note;
}

int RunLoad(const Args& args)
{
    const int slot = SlotOption(args);
    Saves saves(args);
    const SlotInfo info = saves.Slot(slot);
    if (!info.filled) {
        throw std::invalid_argument("slot " + std::to_string(slot) + " is empty");
    }
    const bool backup = args.Flag("--backup");
    const auto result =
        saves.system.LoadGame(saves.pny, std::to_string(slot), backup ? BackupFileName(info.fileName) : info.fileName);
    if (args.Flag("--json")) {
        nlohmann::ordered_json out = {{"slot", slot}, {"label", info.label}, {"file", result.file}};
        if (result.fromBackup) {
            out["primaryProblem"] = result.primaryProblem;
            out["damagedKeptAs"] = result.damagedKeptAs;
        }
        out["league"] = SaveSummaryJson(saves.pny);
        std::printf("%s\n", out.dump(2).c_str());
    } else {
        std::printf("slot %d \"%s\" from %s\n%s%s", slot, info.label.c_str(), result.file.c_str(),
                    result.fromBackup ? BackupNote(result).c_str() : "", SaveSummaryText(saves.pny).c_str());
    }
    return 0;
}

int RunList(const Args& args)
{
    Saves saves(args);
    const auto slots = SaveSystem::LoadSaveFileNames();
    if (args.Flag("--json")) {
        nlohmann::ordered_json out = nlohmann::ordered_json::array();
        for (const SlotInfo& s : slots) {
            out.push_back({{"slot", s.slot},
                           {"label", s.label},
                           {"filled", s.filled},
                           {"file", s.fileName},
                           {"primary", s.hasPrimary},
                           {"backup", s.hasBackup}});
        }
        std::printf("%s\n", out.dump(2).c_str());
        return 0;
    }
    for (const SlotInfo& s : slots) {
        const char* note = !s.filled ? "" : !s.hasPrimary ? "  (backup only)" : !s.hasBackup ? "  (no backup)" : "";
        std::printf("%d  %s%s\n", s.slot, s.label.c_str(), note);
    }
    return 0;
}

int RunDelete(const Args& args)
{
    const int slot = SlotOption(args);
    Saves saves(args);
    saves.system.OpenForWriting();
    const SlotInfo info = saves.Slot(slot);
    if (!info.filled) {
        std::printf("slot %d is already empty\n", slot);
        return 0;
    }
    saves.system.DeleteSaveFile(saves.pny, info.fileName, std::to_string(slot));
    std::printf("deleted slot %d (%s)\n", slot, info.label.c_str());
    return 0;
}

const Registrar kSave(Command{"save", "save --slot N --seed S [--user CODE] [--continue K] [--dir DIR]", RunSave});
const Registrar kLoad(Command{"load", "load --slot N [--backup] [--json] [--dir DIR]", RunLoad});
const Registrar kList(Command{"list", "list [--json] [--dir DIR]", RunList});
const Registrar kDelete(Command{"delete", "delete --slot N [--dir DIR]", RunDelete});

}  // namespace

}  // namespace pennantry::cli
