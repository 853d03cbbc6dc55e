// The league's saves: writing and reading the whole text, and a whole save
// as the game makes it (the text file, its backup and the key-value snapshot).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/checksum.h"
#include "engine/core/data_folder.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "flow/game_session.h"
#include "league/core/league_file.h"
#include "league/generation/new_league.h"
#include "league/core/pennantry.h"
#include "league/save/league_text.h"
#include "league/save/save_system.h"

namespace {

using pennantry::Pennantry;

// A new league in a session of its own that installs no save service.
std::unique_ptr<pennantry::GameSession> League()
{
    engine::SetLogQuiet(true);
    auto session = std::make_unique<pennantry::GameSession>();
    Pennantry& pny = session->league();
    pennantry::LoadLeagueFile(pny);
    pennantry::SetUserTeam(pny, *pny.teams[4]);
    // Generation runs with this counting service in place of one that writes files. It is declared
    // before Scoped, which is given it, so it outlives the scope; both are gone once the session
    // is returned.
    pennantry::CountingSaveService noSave;
    pennantry::SaveService::Scoped saving(noSave);
    engine::SeedStreams(1);
    pennantry::GenerateNewLeague(pny);
    // Set directly, as the league is only generated here and no franchise is started through
    // CreateNewFranchise.
    pny.franchiseManager.state = pennantry::FranchiseManager::FranchiseState::regularSeason;
    pny.bytes.Init();
    pny.saveNumber = 1;
    return session;
}

void BM_WriteLeagueText(benchmark::State& state)
{
    auto session = League();
    size_t bytes = 0;
    for (auto _ : state) {
        const std::string text = session->league().GetSaveString();
        bytes = text.size();
        benchmark::DoNotOptimize(text.data());
    }
    // The last text's size stands for each iteration, as nothing in the loop edits the league: 10
    // iterations of 2,000 bytes count as 20,000 processed.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}
BENCHMARK(BM_WriteLeagueText)->Unit(benchmark::kMillisecond);

// Parsing and applying are timed together. The target league is reused, so from the second
// iteration on the text is applied over a league that has already taken it.
void BM_ReadLeagueText(benchmark::State& state)
{
    auto source = League();
    const std::string text = source->league().GetSaveString();
    auto pny = std::make_unique<Pennantry>();
    pennantry::LoadLeagueFile(*pny);
    for (auto _ : state) {
        auto image = pennantry::save::ParseLeague(text, *pny);
        pennantry::save::ApplyLeague(image, *pny);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ReadLeagueText)->Unit(benchmark::kMillisecond);

// The checksum a load compares before it reads the text.
void BM_ChecksumLeagueText(benchmark::State& state)
{
    auto source = League();
    const std::string text = source->league().GetSaveString();
    for (auto _ : state) {
        // The result is used nowhere else; DoNotOptimize keeps the compiler from dropping the
        // work.
        benchmark::DoNotOptimize(engine::Checksum(text));
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ChecksumLeagueText)->Unit(benchmark::kMicrosecond);

void BM_SaveGame(benchmark::State& state)
{
    std::string folder = (std::filesystem::temp_directory_path() / "pennantry-bench-XXXXXX").string();
    if (::mkdtemp(folder.data()) == nullptr) {
        state.SkipWithError("cannot make a temporary folder");
        return;
    }
    engine::SetDataDir(folder);
    {
        // The inner block ends the session and the save system before the data folder is reset and
        // deleted.
        auto session = League();
        pennantry::SaveSystem saves;
        for (auto _ : state) {
            // saveNumber stays 1 from League(), so each iteration after the first saves to the
            // same slot again; the backup follows the save it belongs to.
            saves.SaveGame(session->league());
            saves.CreateBackupFile(session->league());
        }
    }
    engine::SetDataDir({});
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_SaveGame)->Unit(benchmark::kMillisecond);

}  // namespace
