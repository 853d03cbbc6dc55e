// pennantry-cli play-game --seed S [--park N] [--innings 6|9]
// [--policy never|auto] [--shots DIR] [--json] [--games N]: the first game of a new franchise made
// with this seed, played at the plate headless by a batting policy, with its
// box score, the hash of its event log and its counts. --shots saves frames
// of it as PNG in DIR: the first pitch at the plate and the first balls in
// play. --games N plays N such games instead, from seed S on, each in park
// seed % 13 + 1 with 9 innings for an even seed and 6 for an odd one, and
// prints the shape of the played game over them (failing when a game breaks
// a rule of the whole-game checks: the time limits, the record closed once,
// the line score adding up, the bounds on runners, outs and lineups).
#include <cinttypes>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "field/harness/auto_player.h"
#include "field/harness/game_checks.h"
#include "field/harness/game_shape.h"
#include "field/harness/headless_game.h"
#include "field/park/ballpark.h"
#include "flow/game_session.h"
#include "league/core/pennantry.h"
#include "league/game/matchup.h"
#include "league/team/team.h"
#include "league/views/box_score_view.h"
#include "tools/cli/box_score_output.h"
#include "tools/cli/command.h"
#include "tools/cli/game_shots.h"

namespace pennantry::cli {

namespace {

// The side's pitchers with a line, the starter first, then the bullpen in
// order (the order in which they come in).
std::vector<PlayerPtr> PitchersWithLines(const Team* team, const Matchup& m)
{
    std::vector<PlayerPtr> out;
    if (team == nullptr) {
        return out;
    }
    for (const std::vector<PlayerPtr>* list : {&team->rotation, &team->bullpen}) {
        for (const PlayerPtr& p : *list) {
            if (p != nullptr && m.GetPlayerGameStats(p.get()) != nullptr) {
                out.push_back(p);
            }
        }
    }
    return out;
}

std::string HashText(uint64_t hash)
{
    char text[24];
    std::snprintf(text, sizeof text, "%016" PRIx64, hash);
    return text;
}

int RunManyGames(uint64_t firstSeed, long long games, BattingPolicy policy)
{
    GameShape shape;
    int problems = 0;
    int unattended = 0;
    for (uint64_t seed = firstSeed; seed < firstSeed + static_cast<uint64_t>(games); ++seed) {
        PlayedGameSetup setup;
        SetUpSoakGame(setup, seed);
        HeadlessGame game(setup);
        game.Open();
        const CheckedGame checked = PlayChecked(game, policy, seed);
        if (!checked.problem.empty()) {
            ++problems;
            std::fprintf(stderr, "seed %" PRIu64 ": %s\n", seed, checked.problem.c_str());
        }
        unattended += checked.unattendedBalls;
        shape.Add(game.session().league().matchup, game.log());
    }
    for (const std::string& line : shape.Lines()) {
        std::printf("%s\n", line.c_str());
    }
    // Balls the defence's tables sent nobody after (the nearest fielder took them).
    std::printf("balls with nobody sent after them: %d\n", unattended);
    std::printf("games breaking a rule: %d\n", problems);
    return problems == 0 ? 0 : 1;
}

int RunPlayGame(const Args& args)
{
    PlayedGameSetup setup;
    setup.seed = static_cast<uint64_t>(args.Seed());
    setup.park = static_cast<int>(args.Number("--park", 1, kBallparkCount));
    if (setup.park < 1) {
        throw UsageError("--park must be 1 to " + std::to_string(kBallparkCount));
    }
    setup.innings = static_cast<int>(args.Number("--innings", 9, 9));
    if (setup.innings != 6 && setup.innings != 9) {
        throw UsageError("--innings must be 6 or 9, not " + std::to_string(setup.innings));
    }
    BattingPolicy policy = BattingPolicy::Never;
    const std::string policyText = args.ValueOr("--policy", "never");
    if (!ParseBattingPolicy(policyText, policy)) {
        throw UsageError("--policy must be never or auto, not " + policyText);
    }

    if (const long long games = args.Number("--games", 0, 100000); games > 0) {
        return RunManyGames(setup.seed, games, policy);
    }

    HeadlessGame game(setup);
    game.Open();
    const std::string shotsFolder = args.ValueOr("--shots", "");
    std::optional<GameShots> shots;
    if (!shotsFolder.empty()) {
        shots.emplace(game, shotsFolder, setup.park);
    }
    const AutoPlayResult played =
        PlayToTheEnd(game, policy, setup.seed, kGameLimitSeconds, [&shots] {
            if (shots) {
                shots->Look();
            }
        });
    if (shots) {
        for (const std::string& path : shots->saved()) {
            std::fprintf(stderr, "saved %s\n", path.c_str());
        }
    }
    if (!played.finished) {
        std::fprintf(stderr, "the game did not end within %.0f game minutes\n", kGameLimitSeconds / 60);
        return 1;
    }
    const Matchup& m = game.session().league().matchup;
    const BoxScore box = ReadBoxScore(m, PitchersWithLines(m.homeTeam, m), PitchersWithLines(m.awayTeam, m));
    const BoxScoreSide& winner = box.Winner();
    const std::string hash = HashText(game.log().Hash());

    if (args.Flag("--json")) {
        nlohmann::ordered_json out = {
            {"seed", setup.seed},
            {"innings", setup.innings},
            {"away", SideJson(box.away)},
            {"home", SideJson(box.home)},
            {"derby", box.derby ? nlohmann::ordered_json{{"away", box.derbyAwayRuns}, {"home", box.derbyHomeRuns}}
                                : nlohmann::ordered_json()},
            {"winner", winner.code},
            {"park", setup.park},
            {"policy", policyText},
            {"hash", hash},
            {"plays", played.plays},
            {"events", game.log().entries().size()},
            {"gameSeconds", played.gameSeconds},
        };
        std::printf("%s\n", out.dump(2).c_str());
        return 0;
    }
    std::printf("%s at %s, seed %" PRIu64 ", park %d, %d innings, policy %s\n\n", box.away.location.c_str(),
                box.home.location.c_str(), setup.seed, setup.park, setup.innings, policyText.c_str());
    PrintLineScore(box);
    if (box.derby) {
        std::printf("\nHome-run derby: %s %d, %s %d\n", box.away.code.c_str(), box.derbyAwayRuns,
                    box.home.code.c_str(), box.derbyHomeRuns);
    }
    PrintLines(box.away);
    PrintLines(box.home);
    std::printf("\nWinner: %s %s, %d-%d\n", winner.code.c_str(), winner.location.c_str(), winner.runs,
                box.Loser().runs);
    std::printf("Plays: %d in %.0f game seconds\nEvent-log hash: %s\n", played.plays, played.gameSeconds,
                hash.c_str());
    return 0;
}

const Registrar kPlayGame(Command{
    "play-game", "play-game --seed S [--park N] [--innings 6|9] [--policy never|auto] [--shots DIR] [--json] [--games N]",
    RunPlayGame});

}  // namespace

}  // namespace pennantry::cli
