// Writes the save reader's seed corpus into the folder given: whole leagues as
// the game saves them (a new one, one in the post-season, one in the
// offseason), a small one whose teams hold a player each, so that the fuzzer
// reaches every section quickly, and that small one with every counter at the
// largest value a save may hold and then at the ends of an int, so that it
// tries the numbers on both sides of every range.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "flow/game_session.h"
#include "league/core/league_file.h"
#include "league/generation/new_league.h"
#include "league/core/pennantry.h"
#include "league/save/save_service.h"
#include "support/league_at_limits.h"

namespace {

using pennantry::FranchiseManager;
using pennantry::Pennantry;

// A new league in a session of its own.
std::unique_ptr<pennantry::GameSession> NewLeague(uint64_t seed)
{
    auto session = std::make_unique<pennantry::GameSession>();
    Pennantry& pny = session->league();
    pennantry::LoadLeagueFile(pny);
    pennantry::SetUserTeam(pny, *pny.teams[static_cast<size_t>(seed % 32)]);
    engine::SeedStreams(seed);
    pennantry::GenerateNewLeague(pny);
    pny.franchiseManager.state = FranchiseManager::FranchiseState::regularSeason;
    pny.bytes.Init();
    pny.GM.fname = "Seed";
    pny.GM.lname = std::to_string(seed);
    return session;
}

void Bracket(Pennantry& pny, bool decided)
{
    using pennantry::TournamentEntry;
    auto& t = pny.playoffs;
    for (auto* league : {&pny.EVR, &pny.WVR}) {
        auto& quarter = league == &pny.EVR ? t.EVRQuarterFinals : t.WVRQuarterFinals;
        auto& semi = league == &pny.EVR ? t.EVRSemiFinals : t.WVRSemiFinals;
        for (int i = 0; i < 4; ++i) {
            quarter.push_back(std::make_shared<TournamentEntry>(league->divisions[static_cast<size_t>(i)]->teams[1], i + 1));
        }
        quarter[1]->alive = quarter[2]->alive = false;
        semi = {quarter[0], quarter[3]};
        semi[0]->alive = false;
        t.finals.push_back(semi[1]);
    }
    t.round = pennantry::Round::finals;
    if (decided) {
        t.finals[1]->alive = false;
        t.champion = t.finals[0]->team;
    }
}

void Write(const std::filesystem::path& folder, const std::string& name, const Pennantry& pny)
{
    std::ofstream(folder / name, std::ios::binary) << pny.GetSaveString();
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_save_seeds FOLDER\n");
        return 2;
    }
    engine::SetLogQuiet(true);
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    pennantry::CountingSaveService noSave;
    pennantry::SaveService::Scoped saving(noSave);

    Write(folder, "new_league.txt", NewLeague(1)->league());

    auto postSession = NewLeague(2);
    Pennantry& post = postSession->league();
    post.franchiseManager.state = FranchiseManager::FranchiseState::postSeason;
    post.franchiseManager.currentDay = 20;
    post.GM.gameResults = {"W 4-2 vs PCL", "L 0-1 at ASH"};
    Bracket(post, false);
    Write(folder, "post_season.txt", post);

    auto smallSession = NewLeague(3);
    Pennantry& small = smallSession->league();
    small.franchiseManager.state = FranchiseManager::FranchiseState::offSeason;
    small.franchiseManager.substate = FranchiseManager::FranchiseSubState::awards;
    Bracket(small, true);
    for (auto* team : small.teams) {
        team->players.resize(1);
        team->picks.resize(1);
    }
    small.freeAgents.players.resize(1);
    small.schedule.EVQ_Schedule.resize(2);
    small.schedule.WVQ_Schedule.resize(1);
    Write(folder, "small_offseason.txt", small);

    pennantry::limits_test::PutAtLimits(small);
    Write(folder, "small_at_limits.txt", small);
    // The same text with the ends of an int where the limits stood: refused at its
    // first number, and the fuzzer's material for the numbers past every range.
    using namespace pennantry::limits;
    std::string extremes = small.GetSaveString();
    const std::pair<int, const char*> swaps[] = {
        {kMaxBytes, "2147483647"}, {kMaxCareerCount, "-2147483648"}, {kLastYear, "2147483648"}, {kMaxSeasonCount, "-1"}};
    for (const auto& [limit, extreme] : swaps) {
        const std::string text = std::to_string(limit);
        for (size_t at = extremes.find(text); at != std::string::npos; at = extremes.find(text, at)) {
            extremes.replace(at, text.size(), extreme);
        }
    }
    std::ofstream(folder / "small_int_extremes.txt", std::ios::binary) << extremes;
    return 0;
}
