#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "support/temp_folder.h"
#include "engine/core/data_folder.h"
#include "engine/core/files.h"
#include "engine/core/kv_store.h"
#include "engine/core/random.h"
#include "flow/game_session.h"
#include "league/core/league_file.h"
#include "league/generation/new_league.h"
#include "league/core/pennantry.h"
#include "league/save/save_system.h"

namespace pennantry::save_test {

// A league root built from the league file, with nothing generated yet.
inline std::unique_ptr<Pennantry> EmptyLeague()
{
    auto pny = std::make_unique<Pennantry>();
    LoadLeagueFile(*pny);
    return pny;
}

// A data folder of its own and a save system installed over it for one test.
class SaveFolder {
public:
    SaveFolder() : scoped_(saves)
    {
        previousDir_ = engine::DataDir();
        engine::SetDataDir(folder.path());
    }
    ~SaveFolder() { engine::SetDataDir({}); }
    SaveFolder(const SaveFolder&) = delete;
    SaveFolder& operator=(const SaveFolder&) = delete;

    // Every file of the folder with its content, the store's included.
    std::map<std::string, std::string> Files() const
    {
        std::map<std::string, std::string> files;
        for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
            const std::string name = entry.path().filename().string();
            files[name] = folder.Get(name);
        }
        return files;
    }
    // The save files alone (".txt"), with their content.
    std::map<std::string, std::string> TextFiles() const
    {
        auto files = Files();
        std::erase_if(files, [](const auto& file) { return !file.first.ends_with(".txt"); });
        return files;
    }

    engine_test::TempFolder folder;
    SaveSystem saves;

private:
    SaveService::Scoped scoped_;
    std::filesystem::path previousDir_;
};

// A league in a session of its own that installs no save service, so the
// test's own stays in force. It reads as a pointer to the league.
class SessionLeague {
public:
    SessionLeague() : session_(std::make_unique<GameSession>()) { LoadLeagueFile(session_->league()); }

    Pennantry* operator->() const { return &session_->league(); }
    Pennantry& operator*() const { return session_->league(); }

private:
    std::unique_ptr<GameSession> session_;
};

// A new league generated from a seed, the user's team chosen by fixed code,
// the franchise at its start (year 2048, day 0) but nothing saved.
inline SessionLeague NewLeague(uint64_t seed, const std::string& userCode = "KP",
                               PennantrySettings::LeagueType type = PennantrySettings::LeagueType::coed)
{
    engine::SeedStreams(seed);
    SessionLeague pny;
    pny->settings.leagueType = type;
    SetUserTeam(*pny, pny->TeamForCode(userCode));
    CountingSaveService counting;
    SaveService::Scoped scoped(counting);
    GenerateNewLeague(*pny);
    pny->franchiseManager.state = FranchiseManager::FranchiseState::regularSeason;
    pny->franchiseManager.year = kNewFranchiseYear;
    pny->bytes.Init();
    pny->GM.fname = "Rosa";
    pny->GM.lname = "Quint";
    return pny;
}

// Empty when the texts are equal, else where they first differ, with a little
// of both around it (a whole save is too long to print).
inline std::string FirstDifference(const std::string& a, const std::string& b)
{
    if (a == b) {
        return {};
    }
    size_t i = 0;
    while (i < a.size() && i < b.size() && a[i] == b[i]) {
        ++i;
    }
    const size_t from = i < 80 ? 0 : i - 80;
    return "texts differ at " + std::to_string(i) + " (sizes " + std::to_string(a.size()) + ", " +
           std::to_string(b.size()) + "):\n  " + a.substr(from, 160) + "\n  " + b.substr(from, 160);
}

}  // namespace pennantry::save_test
