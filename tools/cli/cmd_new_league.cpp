// pennantry-cli new-league --seed S [--difficulty D] [--type coed|male|female]
// [--user CODE] [--json]: a whole new league generated from one seed, with
// every roster, coach and pick, the free-agent pool and the schedule.
#include <array>
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/random.h"
#include "flow/game_session.h"
#include "league/core/league_file.h"
#include "league/generation/new_league.h"
#include "league/core/pennantry.h"
#include "league/save/save_service.h"
#include "tools/cli/command.h"
#include "tools/cli/league_json.h"
#include "tools/cli/team_option.h"

namespace pennantry::cli {

namespace {

// The position of a name is its enum value: RunNewLeague casts the index to Difficulty and later
// uses the setting as an index to get the name back. Reordering this list without the enum would
// select another difficulty.
constexpr std::array<std::string_view, 4> kDifficulties = {"easy", "normal", "hard", "harder"};
// Tied to the order of LeagueType in the same way.
constexpr std::array<std::string_view, 3> kLeagueTypes = {"coed", "male", "female"};

// The index of `text` among `names`, or a UsageError listing them.
template <size_t N>
int Choice(const std::string& option, const std::string& text, const std::array<std::string_view, N>& names)
{
    // Collects the names passed over so far. It is complete only when nothing matched, and the
    // error then reads, for example, "coed, male, female". The match is exact, so "Coed" is
    // refused.
    std::string valid;
    for (size_t i = 0; i < N; ++i) {
        if (names[i] == text) {
            return static_cast<int>(i);
        }
        valid += (i == 0 ? "" : ", ") + std::string(names[i]);
    }
    throw UsageError(option + " must be one of " + valid + ", not '" + text + "'");
}

void PrintText(const Pennantry& pny, long long seed)
{
    std::printf("New league, seed %lld\n", seed);
    for (const Team* team : pny.teams) {
        std::printf("\n%s %s (%s, %s)%s payroll $%dM\n", team->ogLocCode.c_str(), team->location.c_str(),
                    team->league->league_name.c_str(), team->division->division_name.c_str(),
                    team->is_user_controlled ? " [user]" : "", team->payroll);
        // The coaches are held inside the team, so the loop goes over their addresses and copies
        // neither.
        for (const Coach* coach : {&team->hitting_coach, &team->pitching_coach}) {
            std::printf("  %s coach: %s %s (%s)\n", coach->type.c_str(), coach->fname.c_str(), coach->lname.c_str(),
                        coach->country.c_str());
        }
        std::printf("  picks:");
        for (const auto& pick : team->picks) {
            std::printf(" R%d(%s)", pick->Round, pick->originalTeamOwner->ogLocCode.c_str());
        }
        std::printf("\n");
        for (const auto& p : team->players) {
            std::printf("  %s\n", PlayerLine(*p).c_str());
        }
    }
    std::printf("\nFree agents (%zu)\n", pny.freeAgents.players.size());
    for (const auto& p : pny.freeAgents.players) {
        std::printf("  %s\n", PlayerLine(*p).c_str());
    }
    const Schedule& schedule = pny.schedule;
    // Looping over pointers lets the body tell by address which of the two schedules it has, and
    // so choose the heading.
    for (const auto* days : {&schedule.EVQ_Schedule, &schedule.WVQ_Schedule}) {
        std::printf("\n%s schedule\n", days == &schedule.EVQ_Schedule ? "EVR" : "WVR");
        for (size_t d = 0; d < days->size(); ++d) {
            // Days are stored from index 0 and shown from 1. Each game is then printed as
            // away@home.
            std::printf("  day %2zu:", d + 1);
            for (const auto& game : (*days)[d]) {
                std::printf(" %s@%s", game[Schedule::away_index]->ogLocCode.c_str(),
                            game[Schedule::home_index]->ogLocCode.c_str());
            }
            std::printf("\n");
        }
    }
}

// Order matters here. The league file is loaded before --user is looked up among its teams, and
// the settings and the user team are in place before generation. A bad option throws before
// anything has been printed.
int RunNewLeague(const Args& args)
{
    const long long seed = args.Seed();
    // Nothing is kept on disk: the schedule's snapshot key goes nowhere.
    GameSession session(std::make_unique<CountingSaveService>());
    // A reference into the session, which therefore has to live until the output is done.
    Pennantry& pny = session.league();
    LoadLeagueFile(pny);
    pny.settings.difficulty = static_cast<PennantrySettings::Difficulty>(
        Choice("--difficulty", args.ValueOr("--difficulty", "normal"), kDifficulties));
    pny.settings.leagueType =
        static_cast<PennantrySettings::LeagueType>(Choice("--type", args.ValueOr("--type", "coed"), kLeagueTypes));
    SetUserTeam(pny, TeamOrFirst(pny, "--user", args.Code("--user")));

    // Seeded directly before generation, so that nothing else draws random numbers in between. A
    // draw added between these two calls would change the league that a given seed produces.
    engine::SeedStreams(static_cast<uint64_t>(seed));
    GenerateNewLeague(pny);

    if (!args.Flag("--json")) {
        PrintText(pny, seed);
        return 0;
    }
    nlohmann::ordered_json teams = nlohmann::ordered_json::array();
    for (const Team* team : pny.teams) {
        teams.push_back(TeamRosterJson(*team));
    }
    // An explicit array again, so that an empty pool prints as [] and not as null.
    nlohmann::ordered_json freeAgents = nlohmann::ordered_json::array();
    for (const auto& p : pny.freeAgents.players) {
        freeAgents.push_back(PlayerJson(*p));
    }
    // Difficulty and type are read back from the settings and turned into names through the same
    // tables that parsed them, so the output also shows the defaults "normal" and "coed" when the
    // options were left out.
    const nlohmann::ordered_json out = {
        {"seed", seed},
        {"difficulty", kDifficulties[static_cast<size_t>(pny.settings.difficulty)]},
        {"type", kLeagueTypes[static_cast<size_t>(pny.settings.leagueType)]},
        {"user", pny.userTeam->ogLocCode},
        {"year", pny.franchiseManager.year},
        {"teams", std::move(teams)},
        {"freeAgents", std::move(freeAgents)},
        {"schedule", ScheduleJson(pny.schedule)},
    };
    std::printf("%s\n", out.dump(2).c_str());
    return 0;
}

// Nothing in this file calls RunNewLeague directly; it is handed over inside the Command when this
// object is constructed during static initialisation.
const Registrar kNewLeague(Command{
    "new-league", "new-league --seed S [--difficulty easy|normal|hard|harder] [--type coed|male|female] [--user CODE] [--json]",
    RunNewLeague});

}  // namespace

}  // namespace pennantry::cli
