// pennantry-cli run --seed S --seasons N [--user CODE] [--json]: a franchise
// run season after season by the headless season driver, with every game of
// the user team simulated; per season the standings, the post-season, the
// awards, the retirements, the free-agent pool, the manager and the Bytes.
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/random.h"
#include "flow/game_session.h"
#include "league/season/awards_manager.h"
#include "league/core/league_file.h"
#include "league/core/pennantry.h"
#include "league/save/save_service.h"
#include "league/franchise/season_driver.h"
#include "league/views/awards_view.h"
#include "league/views/bracket_view.h"
#include "league/views/standings_view.h"
#include "league/views/view_text.h"
#include "tools/cli/command.h"
#include "tools/cli/team_option.h"

namespace pennantry::cli {

namespace {

using nlohmann::json;
using State = FranchiseManager::FranchiseState;

// Longer runs are possible but say nothing more; this keeps a typo from running for hours.
constexpr long long kMaxSeasons = 1000;

// Nests leagues, divisions and teams in the order in which ReadStandings gives them. PrintSeason
// reads these keys back by name, so a key renamed here has to be renamed there too.
json Standings(const Pennantry& pny)
{
    json leagues = json::array();
    for (const LeagueStandings& league : ReadStandings(pny)) {
        json divisions = json::array();
        for (const DivisionStandings& division : league.divisions) {
            json teams = json::array();
            for (const StandingsRow& row : division.rows) {
                teams.push_back({{"code", row.code},
                                 {"location", row.location},
                                 {"wins", row.wins},
                                 {"losses", row.losses},
                                 {"runs_scored", row.runsScored},
                                 {"runs_allowed", row.runsAllowed}});
            }
            divisions.push_back({{"name", division.name}, {"teams", teams}});
        }
        leagues.push_back({{"league", league.name}, {"divisions", divisions}});
    }
    return leagues;
}

// "seeds" and "teams" run in parallel: index 0 of both describes one side of the game and index 1
// the other.
json BracketRound(const std::vector<BracketGame>& games)
{
    json list = json::array();
    for (const BracketGame& g : games) {
        // A braced list becomes a JSON object only when every element is itself a pair led by a
        // string. The two codes are plain strings, so they stay an array.
        json game = {{"league", g.league},
                     {"seeds", {g.sides[0].seed, g.sides[1].seed}},
                     {"teams", {g.sides[0].code, g.sides[1].code}}};
        // Without a winner the key is left out altogether, and PrintSeason tests for it and shows
        // "-" instead.
        if (const BracketSide* winner = g.Winner()) {
            game["winner"] = winner->code;
        }
        list.push_back(game);
    }
    return list;
}

json Bracket(const BracketView& bracket)
{
    return {{"quarter_finals", BracketRound(bracket.quarterFinals)},
            {"semi_finals", BracketRound(bracket.semiFinals)},
            {"final", BracketRound(bracket.finals)}};
}

json Awards(const Pennantry& pny, const AwardsManager& awards)
{
    json list = json::array();
    for (const AwardRow& row : ReadAwards(pny, awards)) {
        list.push_back({{"league", row.league}, {"award", row.award}, {"name", row.name}, {"team", row.teamCode}});
    }
    return list;
}

// Lists the players in each team's retiringPlayers at the moment of the call, which RunFranchise
// makes after the post-season and before it drives the offseason on.
json Retirements(const Pennantry& pny)
{
    json list = json::array();
    for (const Team* team : pny.teams) {
        for (const PlayerPtr& p : team->retiringPlayers) {
            list.push_back({{"team", team->location_code}, {"name", FullName(p.get())}, {"position", p->position},
                            {"age", p->age}});
        }
    }
    return list;
}

// Plays the seasons one after another and returns a single document with one entry per season,
// from which both the text and the JSON output are made. An exception loses the seasons already
// gathered, since the document is returned only at the end.
json RunFranchise(long long seed, long long seasons, const std::optional<std::string>& userCode)
{
    // The streams are seeded once for the whole run and not again for each season.
    engine::SeedStreams(static_cast<uint64_t>(seed));
    GameSession session(std::make_unique<CountingSaveService>());
    Pennantry& pny = session.league();
    LoadLeagueFile(pny);
    // The lookup needs the teams that LoadLeagueFile has just filled in, so it cannot move above
    // that call.
    Team* user = &TeamOrFirst(pny, "--user", userCode);
    CreateNewFranchise(pny, *user);

    json out = {{"seed", seed}, {"user", user->location_code}, {"seasons", json::array()}};
    SeasonDriver driver(pny);
    // A reference, so the loop conditions below see the state and year as the driver changes them.
    auto& fm = pny.franchiseManager;
    for (long long n = 0; n < seasons; ++n) {
        json season = {{"year", fm.year}};
        // Kept aside because fm.year moves on while the second loop runs, and that loop has to
        // know which year it started from.
        const int startYear = fm.year;
        // Game days until the season's end, when the offseason begins.
        while (fm.state == State::regularSeason || fm.state == State::postSeason) {
            driver.Continue();
        }
        // From here to the user's record, everything is read between the two loops: the
        // post-season is over, but the driver has not yet been continued towards the next year.
        season["standings"] = Standings(pny);
        const BracketView bracket = ReadBracket(pny.playoffs);
        season["bracket"] = Bracket(bracket);
        season["champion"] = ShownCode(bracket.champion);
        season["awards"] = Awards(pny, *fm.awardsManager);
        season["retirements"] = Retirements(pny);
        season["user_record"] = {{"wins", user->wins}, {"losses", user->losses}};
        // Both tests are needed to stop at the right point. Starting from year 5, the loop runs on
        // through the offseason, even if the year already reads 6, until the regular season has
        // begun as well.
        while (!(fm.state == State::regularSeason && fm.year > startYear)) {
            // A false result is taken to mean that the franchise cannot go on. Throwing here, with
            // the name of the state, prevents an endless loop.
            if (!driver.Continue()) {
                throw std::runtime_error("the franchise stopped in state " + std::string(FranchiseManager::StateName(fm.state)));
            }
        }
        // Read after the second loop, so this is the pool as it stands when the next regular
        // season begins, not at the end of the season being reported.
        season["free_agent_pool"] = pny.freeAgents.players.size();
        // The next regular season has already begun at this point, and one is taken off the stored
        // count: a stored 2 is reported as 1.
        season["manager"] = {{"wins", pny.GM.wins}, {"losses", pny.GM.losses}, {"seasons", pny.GM.seasons - 1},
                             {"playoffs", pny.GM.playoffs}, {"championships", pny.GM.championships}};
        season["bytes"] = pny.bytes.bytes;
        out["seasons"].push_back(season);
    }
    return out;
}

// Works from the JSON entry alone and never touches the league. Looking up a missing key in a
// const JSON value is undefined behaviour and does not throw, so every key used here must have
// been written by RunFranchise or be tested with contains() first.
void PrintSeason(const json& s)
{
    std::printf("== %d ==\n", s["year"].get<int>());
    std::printf("Standings (season records; post-season games count)\n");
    for (const auto& league : s["standings"]) {
        for (const auto& division : league["divisions"]) {
            std::printf("  %s %-20s    W   L   RS   RA\n", league["league"].get<std::string>().c_str(),
                        division["name"].get<std::string>().c_str());
            for (const auto& t : division["teams"]) {
                std::printf("    %-4s %-18s %3d %3d %4d %4d\n", t["code"].get<std::string>().c_str(),
                        t["location"].get<std::string>().c_str(), t["wins"].get<int>(),
                            t["losses"].get<int>(), t["runs_scored"].get<int>(), t["runs_allowed"].get<int>());
            }
        }
    }
    std::printf("Post-season\n");
    // Sets the order of the rounds. This JSON type sorts its keys, so iterating over the bracket
    // itself would give "final" before "quarter_finals".
    const std::pair<const char*, const char*> rounds[] = {
        {"quarter_finals", "Quarter-finals"}, {"semi_finals", "Semi-finals"}, {"final", "Final"}};
    for (const auto& [key, title] : rounds) {
        std::printf("  %s\n", title);
        for (const auto& g : s["bracket"][key]) {
            // The strings made by get() are temporaries that last until printf returns, including
            // the one inside the conditional.
            std::printf("    %-3s (%d) %-4s v (%d) %-4s -> %s\n", g["league"].get<std::string>().c_str(),
                        g["seeds"][0].get<int>(),
                        g["teams"][0].get<std::string>().c_str(), g["seeds"][1].get<int>(),
                        g["teams"][1].get<std::string>().c_str(),
                        g.contains("winner") ? g["winner"].get<std::string>().c_str() : "-");
        }
    }
    std::printf("Champion: %s\n", s["champion"].get<std::string>().c_str());
    std::printf("Awards\n");
    for (const auto& a : s["awards"]) {
        std::printf("  %s %-4s %s (%s)\n", a["league"].get<std::string>().c_str(), a["award"].get<std::string>().c_str(),
                    a["name"].get<std::string>().c_str(), a["team"].get<std::string>().c_str());
    }
    std::printf("Retirements: %zu\n", s["retirements"].size());
    for (const auto& r : s["retirements"]) {
        std::printf("  %-4s %s (%s, %d)\n", r["team"].get<std::string>().c_str(), r["name"].get<std::string>().c_str(),
                    r["position"].get<std::string>().c_str(), r["age"].get<int>());
    }
    std::printf("Free-agent pool: %d\n", s["free_agent_pool"].get<int>());
    const auto& m = s["manager"];
    // The first pair of numbers is the user team's record for this season, the second comes from
    // the manager's own totals. The "s" is dropped only for exactly one, which gives "1
    // championship" but "0 championships".
    std::printf("Manager: %d-%d this season, %d-%d in %d season%s, %d post-season%s, %d championship%s\n",
                s["user_record"]["wins"].get<int>(), s["user_record"]["losses"].get<int>(), m["wins"].get<int>(),
                m["losses"].get<int>(), m["seasons"].get<int>(), m["seasons"].get<int>() == 1 ? "" : "s",
                m["playoffs"].get<int>(), m["playoffs"].get<int>() == 1 ? "" : "s", m["championships"].get<int>(),
                m["championships"].get<int>() == 1 ? "" : "s");
    std::printf("Bytes: %d\n\n", s["bytes"].get<int>());
}

int RunRun(const Args& args)
{
    const long long seed = args.Seed();
    const long long seasons = args.Number("--seasons", 1, kMaxSeasons);
    // Number accepts 0 as its lowest value, so the lower bound has to be checked here.
    if (seasons < 1) {
        throw UsageError("--seasons must be 1 to " + std::to_string(kMaxSeasons));
    }
    // All seasons are played before the first line is printed, so a run that fails leaves no
    // partial report on the output.
    const json result = RunFranchise(seed, seasons, args.Code("--user"));
    if (args.Flag("--json")) {
        std::printf("%s\n", result.dump(2).c_str());
        return 0;
    }
    std::printf("Franchise of %s, seed %lld\n\n", result["user"].get<std::string>().c_str(), seed);
    for (const auto& season : result["seasons"]) {
        PrintSeason(season);
    }
    return 0;
}

// Constructing this object hands RunRun over under the name "run"; nothing else in the file refers
// to it.
const Registrar kRun(Command{"run", "run --seed S --seasons N [--user CODE] [--json]", RunRun});

}  // namespace

}  // namespace pennantry::cli
