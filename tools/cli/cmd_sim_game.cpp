// pennantry-cli sim-game --seed S --home CODE --away CODE [--innings 6|9]
// [--json]: one game simulated whole between two teams of the league that
// `new-league --seed S` generates, with its box score: the line score, each
// side's batting and pitching lines, the derby when there was one, the winner.
#include <algorithm>
#include <cstdio>
#include <stdexcept>
#include <string>

#include "engine/core/random.h"
#include "league/core/league_file.h"
#include "league/game/matchup.h"
#include "league/generation/new_league.h"
#include "league/core/pennantry.h"
#include "league/save/save_service.h"
#include "league/game/simulate_game.h"
#include "tools/cli/command.h"
#include "tools/cli/league_json.h"

namespace pennantry::cli {

namespace {

Team& TeamOption(const Pennantry& pny, const Args& args, const std::string& option)
{
    const auto code = args.Value(option);
    if (!code) {
        throw std::invalid_argument(option + " is required");
    }
    auto it = pny.teamsDict.find(*code);
    if (it == pny.teamsDict.end()) {
        throw std::invalid_argument(option + ": no team has the code '" + *code + "' (see pennantry-cli teams)");
    }
    return *it->second;
}

int Total(const std::vector<Inning>& rows, int Inning::*field)
{
    int n = 0;
    for (const Inning& row : rows) {
        n += row.*field;
    }
    return n;
}

// The game lines of one side: its hitters in batting order, then the pitchers
// it used in the order they came in.
struct Side {
    const Team* team;
    const std::vector<Inning>* innings;
    int runs;
    const std::vector<PlayerPtr>* pitchers;
};

std::string Name(const Player& p) { return p.fname + " " + p.lname; }

void PrintLineScore(const Side& away, const Side& home)
{
    std::printf("%-6s", "");
    for (size_t i = 1; i <= away.innings->size(); ++i) {
        std::printf("%3zu", i);
    }
    std::printf("   %3s%3s%3s\n", "R", "H", "E");
    for (const Side* side : {&away, &home}) {
        std::printf("%-6s", side->team->location_code.c_str());
        for (size_t i = 0; i < side->innings->size(); ++i) {
            std::printf("%3d", (*side->innings)[i].runs);
        }
        std::printf("   %3d%3d%3d\n", side->runs, Total(*side->innings, &Inning::hits),
                    Total(*side->innings, &Inning::errors));
    }
}

void PrintLines(const Side& side, const Matchup& m)
{
    std::printf("\n%s %s\n", side.team->location_code.c_str(), side.team->location.c_str());
    std::printf("  %-26s%3s%3s%3s%3s%3s%4s%3s%3s%3s%3s%3s\n", "batting", "AB", "H", "2B", "3B", "HR", "RBI", "BB",
                "K", "SB", "CS", "E");
    for (const PlayerPtr& p : side.team->hitters) {
        if (const PlayerGameStats* s = m.GetPlayerGameStats(p.get())) {
            std::printf("  %-3s %-22s%3d%3d%3d%3d%3d%4d%3d%3d%3d%3d%3d\n", p->position.c_str(), Name(*p).c_str(),
                        s->AB, s->H, s->doubles, s->triples, s->HR, s->RBI, s->BB, s->K, s->SB, s->CS, s->errors);
        }
    }
    std::printf("  %-26s%5s%4s%4s%4s%4s%4s%4s%4s\n", "pitching", "IP", "H", "ER", "BB", "K", "HR", "SV", "BS");
    for (const PlayerPtr& p : *side.pitchers) {
        if (const PlayerGameStats* s = m.GetPlayerGameStats(p.get())) {
            std::printf("  %-3s %-22s%5s%4d%4d%4d%4d%4d%4d%4d\n", p->position.c_str(), Name(*p).c_str(),
                        PlayerGameStats::IPText(s->outsRecorded).c_str(), s->H, s->ER, s->BB, s->K, s->HR, s->SV,
                        s->BS);
        }
    }
}

nlohmann::ordered_json SideJson(const Side& side, const Matchup& m)
{
    nlohmann::ordered_json innings = nlohmann::ordered_json::array();
    for (const Inning& row : *side.innings) {
        innings.push_back({{"runs", row.runs}, {"hits", row.hits}, {"errors", row.errors}});
    }
    nlohmann::ordered_json batting = nlohmann::ordered_json::array();
    for (const PlayerPtr& p : side.team->hitters) {
        if (const PlayerGameStats* s = m.GetPlayerGameStats(p.get())) {
            batting.push_back({{"name", Name(*p)}, {"position", p->position}, {"AB", s->AB}, {"H", s->H},
                               {"doubles", s->doubles}, {"triples", s->triples}, {"HR", s->HR}, {"RBI", s->RBI},
                               {"BB", s->BB}, {"K", s->K}, {"SB", s->SB}, {"CS", s->CS}, {"errors", s->errors}});
        }
    }
    nlohmann::ordered_json pitching = nlohmann::ordered_json::array();
    for (const PlayerPtr& p : *side.pitchers) {
        if (const PlayerGameStats* s = m.GetPlayerGameStats(p.get())) {
            pitching.push_back({{"name", Name(*p)}, {"position", p->position},
                                {"IP", PlayerGameStats::IPText(s->outsRecorded)}, {"outs", s->outsRecorded},
                                {"H", s->H}, {"ER", s->ER}, {"BB", s->BB}, {"K", s->K}, {"HR", s->HR},
                                {"SV", s->SV}, {"BS", s->BS}});
        }
    }
    return {
        {"code", side.team->location_code},
        {"location", side.team->location},
        {"runs", side.runs},
        {"hits", Total(*side.innings, &Inning::hits)},
        {"errors", Total(*side.innings, &Inning::errors)},
        {"innings", std::move(innings)},
        {"batting", std::move(batting)},
        {"pitching", std::move(pitching)},
    };
}

int RunSimGame(const Args& args)
{
    if (!args.Value("--seed")) {
        throw std::invalid_argument("--seed is required");
    }
    const long long seed = args.Int("--seed", 0);
    if (seed < 0) {
        throw std::invalid_argument("--seed must not be negative");
    }
    const long long innings = args.Int("--innings", 6);
    if (innings != 6 && innings != 9) {
        throw std::invalid_argument("--innings must be 6 or 9, not " + std::to_string(innings));
    }

    Pennantry pny;
    LoadLeagueFile(pny);
    Team& home = TeamOption(pny, args, "--home");
    Team& away = TeamOption(pny, args, "--away");
    if (&home == &away) {
        throw std::invalid_argument("--home and --away must be two different teams");
    }
    pny.settings.Innings = static_cast<int>(innings);
    SetUserTeam(pny, *pny.teams.front());

    // The same league as new-league with this seed; nothing is kept on disk.
    CountingSaveService noSave;
    SaveService::Scoped saving(noSave);
    engine::SeedStreams(static_cast<uint64_t>(seed));
    GenerateNewLeague(pny);

    SimulateGame& sim = SimulateGame::Instance();
    sim.Bind(pny);
    sim.SimulateCPUGame(&home, &away);

    const Matchup& m = pny.matchup;
    const Side awaySide{&away, &m.awayInnings, m.awayRuns, &sim.awayTeamUsedPitchers};
    const Side homeSide{&home, &m.homeInnings, m.homeRuns, &sim.homeTeamUsedPitchers};
    // Only the derby can leave the line score level: its run is not in it.
    const bool derby = Total(m.homeInnings, &Inning::runs) == Total(m.awayInnings, &Inning::runs);
    const Team& winner = m.homeRuns > m.awayRuns ? home : away;

    if (args.Flag("--json")) {
        nlohmann::ordered_json out = {
            {"seed", seed},
            {"innings", innings},
            {"away", SideJson(awaySide, m)},
            {"home", SideJson(homeSide, m)},
            {"derby", derby ? nlohmann::ordered_json{{"away", m.derbyAwayRuns}, {"home", m.derbyHomeRuns}}
                            : nlohmann::ordered_json()},
            {"winner", winner.location_code},
        };
        std::printf("%s\n", out.dump(2).c_str());
        return 0;
    }
    std::printf("%s at %s, seed %lld, %lld innings\n\n", away.location.c_str(), home.location.c_str(), seed,
                innings);
    PrintLineScore(awaySide, homeSide);
    if (derby) {
        std::printf("\nHome-run derby: %s %d, %s %d\n", away.location_code.c_str(), m.derbyAwayRuns,
                    home.location_code.c_str(), m.derbyHomeRuns);
    }
    PrintLines(awaySide, m);
    PrintLines(homeSide, m);
    std::printf("\nWinner: %s %s, %d-%d\n", winner.location_code.c_str(), winner.location.c_str(),
                std::max(m.homeRuns, m.awayRuns), std::min(m.homeRuns, m.awayRuns));
    return 0;
}

const Registrar kSimGame(Command{"sim-game", "sim-game --seed S --home CODE --away CODE [--innings 6|9] [--json]",
                                 RunSimGame});

}  // namespace

}  // namespace pennantry::cli
