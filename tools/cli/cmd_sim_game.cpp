// pennantry-cli sim-game --seed S --home CODE --away CODE [--innings 6|9]
// [--json]: one game simulated whole between two teams of the league that
// `new-league --seed S` generates, with its box score: the line score, each
// side's batting and pitching lines, the derby when there was one, the winner.
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/core/random.h"
#include "flow/game_session.h"
#include "league/core/league_file.h"
#include "league/generation/new_league.h"
#include "league/core/pennantry.h"
#include "league/save/save_service.h"
#include "league/game/simulate_game.h"
#include "league/views/box_score_view.h"
#include "tools/cli/box_score_output.h"
#include "tools/cli/command.h"
#include "tools/cli/team_option.h"
#include "tools/cli/league_json.h"

namespace pennantry::cli {

namespace {

int RunSimGame(const Args& args)
{
    const long long seed = args.Seed();
    const long long innings = args.Number("--innings", 6, 9);
    if (innings != 6 && innings != 9) {
        throw UsageError("--innings must be 6 or 9, not " + std::to_string(innings));
    }

    // The same league as new-league with this seed; nothing is kept on disk.
    GameSession session(std::make_unique<CountingSaveService>());
    Pennantry& pny = session.league();
    LoadLeagueFile(pny);
    Team& home = TeamByCode(pny, "--home", args.Required("--home"));
    Team& away = TeamByCode(pny, "--away", args.Required("--away"));
    if (&home == &away) {
        throw UsageError("--home and --away must be two different teams");
    }
    pny.settings.Innings = static_cast<int>(innings);
    SetUserTeam(pny, *pny.teams.front());

    engine::SeedStreams(static_cast<uint64_t>(seed));
    GenerateNewLeague(pny);

    SimulateGame& sim = session.simulator();
    sim.SimulateCPUGame(&home, &away);

    const BoxScore box = ReadBoxScore(pny.matchup, sim.homeTeamUsedPitchers, sim.awayTeamUsedPitchers);
    const BoxScoreSide& winner = box.Winner();

    if (args.Flag("--json")) {
        nlohmann::ordered_json out = {
            {"seed", seed},
            {"innings", innings},
            {"away", SideJson(box.away)},
            {"home", SideJson(box.home)},
            {"derby", box.derby ? nlohmann::ordered_json{{"away", box.derbyAwayRuns}, {"home", box.derbyHomeRuns}}
                                : nlohmann::ordered_json()},
            {"winner", winner.code},
        };
        std::printf("%s\n", out.dump(2).c_str());
        return 0;
    }
    std::printf("%s at %s, seed %lld, %lld innings\n\n", away.location.c_str(), home.location.c_str(), seed,
                innings);
    PrintLineScore(box);
    if (box.derby) {
        std::printf("\nHome-run derby: %s %d, %s %d\n", box.away.code.c_str(), box.derbyAwayRuns,
                    box.home.code.c_str(), box.derbyHomeRuns);
    }
    PrintLines(box.away);
    PrintLines(box.home);
    std::printf("\nWinner: %s %s, %d-%d\n", winner.code.c_str(), winner.location.c_str(), winner.runs,
                box.Loser().runs);
    return 0;
}

const Registrar kSimGame(Command{"sim-game", "sim-game --seed S --home CODE --away CODE [--innings 6|9] [--json]",
                                 RunSimGame});

}  // namespace

}  // namespace pennantry::cli
