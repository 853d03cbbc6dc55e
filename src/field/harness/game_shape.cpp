/*
 * Sums finished games into totals and formats them as report lines. Add takes runs, hits, errors
 * and batting figures from the game's record, then goes through the event log for how each ball in
 * play ended and for the timing texts of the contacts. Lines divides these sums: the first line by
 * the number of games, the shares by the balls in play or the contacts counted.
 */
#include "field/harness/game_shape.h"

#include <algorithm>
#include <cstdio>

#include "field/harness/event_log.h"
#include "league/game/matchup.h"
#include "league/game/player_game_stats.h"
#include "league/player/player_enums.h"
#include "league/team/team.h"

namespace pennantry {

namespace {

// The balls in play of a log, each from its InPlay to the next EndPlay (or
// the end of the log), by what happened in between.
void CountEndings(const EventLog& log, std::array<int, kPlayEndingCount>& endings)
{
    const auto& e = log.entries();
    for (size_t i = 0; i < e.size(); ++i) {
        if (e[i].kind != "state" || e[i].what != "InPlay") {
            continue;
        }
        bool homer = false, hit = false, error = false, foul = false, baseOut = false, out = false;
        for (size_t k = i + 1; k < e.size(); ++k) {
            const auto& x = e[k];
            // A new InPlay also closes the play, so one without an EndPlay does not take in the
            // events of the next.
            if (x.kind == "state" && (x.what == "EndPlay" || x.what == "InPlay")) {
                break;
            }
            homer = homer || (x.kind == "state" && x.what == "Homerun") || x.what == "InsideTheParkHomer";
            // rfind at position 0 is a prefix test, so whatever follows AddBasehit in the text is
            // accepted.
            hit = hit || (x.kind == "record" && x.what.rfind("AddBasehit", 0) == 0);
            error = error || (x.kind == "record" && x.what == "ErrorCommitted");
            foul = foul || (x.kind == "state" && x.what == "Foul");
            baseOut = baseOut || (x.kind == "umpire" && x.what.rfind("Out ", 0) == 0);
            out = out || (x.kind == "sound" && x.what == "PlayAudioOut");
        }
        PlayEnding ending = PlayEnding::NoPlay;
        // One play can set several flags, so the order ranks them: a hit with a later out on the
        // bases counts as Hit, and an error followed by an out counts as the out. A foul with an
        // out sound goes on to the out cases.
        if (homer) {
            ending = PlayEnding::HomeRun;
        } else if (hit) {
            ending = PlayEnding::Hit;
        } else if (foul && !out) {
            ending = PlayEnding::Foul;
        } else if (baseOut) {
            ending = PlayEnding::OutAtABase;
        } else if (out) {
            ending = PlayEnding::CaughtInTheAir;
        } else if (error) {
            ending = PlayEnding::Error;
        }
        endings[static_cast<size_t>(ending)] += 1;
    }
}

void CountTimings(const EventLog& log, std::array<int, kSwingTimingCount>& timings)
{
    for (size_t k = 0; k < kSwingTimingCount; ++k) {
        timings[k] += log.Count("text", kSwingTimingNames[k]);
    }
}

}  // namespace

void GameShape::Add(const Matchup& m, const EventLog& log)
{
    // The user's side bats the played halves; the other side's are simulated.
    const bool userHome = m.homeTeam != nullptr && m.homeTeam->is_user_controlled;
    // Unless the home team is marked as user-controlled, the away side is taken as the user's.
    const Team* user = userHome ? m.homeTeam : m.awayTeam;
    games += 1;
    runs += userHome ? m.homeRuns : m.awayRuns;
    for (const Inning& i : userHome ? m.homeInnings : m.awayInnings) {
        hits += i.hits;
    }
    // The errors of the CPU side, whose fielders play those halves.
    for (const Inning& i : userHome ? m.awayInnings : m.homeInnings) {
        errors += i.errors;
    }
    for (const auto& entry : m.PlayerStats) {
        // Players are matched against the user's roster; without a user team neither home runs nor
        // strikeouts are added.
        const bool ours = user != nullptr && std::any_of(user->players.begin(), user->players.end(),
                                                         [&entry](const PlayerPtr& p) { return p == entry.player; });
        if (ours && entry.stats.pos == position::batter) {
            homeRuns += entry.stats.HR;
            strikeouts += entry.stats.K;
        }
    }
    CountEndings(log, endings);
    CountTimings(log, timings);
}

// The cast comes before the division: 7 runs in 2 games give 3.5, not 3.
double GameShape::PerTeamGame(int total) const { return games > 0 ? static_cast<double>(total) / games : 0; }

int GameShape::BallsInPlay() const
{
    int n = 0;
    for (int c : endings) {
        n += c;
    }
    return n;
}

std::vector<std::string> GameShape::Lines() const
{
    std::vector<std::string> out;
    char line[160];
    std::snprintf(line, sizeof line,
                  "%d games; the played side per game: %.2f runs, %.2f hits, %.2f home runs, %.2f errors, %.2f strikeouts",
                  games, PerTeamGame(runs), PerTeamGame(hits), PerTeamGame(homeRuns), PerTeamGame(errors),
                  PerTeamGame(strikeouts));
    out.emplace_back(line);
    // The endings are shares of this total, not of the games: 3 hits in 12 balls give 25.0%, and
    // with no balls the share prints as 0.0 without a division by zero.
    const int all = BallsInPlay();
    for (int k = 0; k < kPlayEndingCount; ++k) {
        std::snprintf(line, sizeof line, "  %-18s %5.1f%% of %d balls in play", kPlayEndingNames[static_cast<size_t>(k)],
                      all > 0 ? 100.0 * endings[static_cast<size_t>(k)] / all : 0.0, all);
        out.emplace_back(line);
    }
    // Contacts have their own total, taken from the timing texts, which need not equal the balls
    // in play.
    int contacts = 0;
    for (int c : timings) {
        contacts += c;
    }
    std::string timing = "  contacts by timing:";
    for (size_t k = 0; k < kSwingTimingCount; ++k) {
        std::snprintf(line, sizeof line, " %s %.1f%%", kSwingTimingNames[k],
                      contacts > 0 ? 100.0 * timings[k] / contacts : 0.0);
        timing += line;
    }
    std::snprintf(line, sizeof line, " of %d", contacts);
    out.push_back(timing + line);
    return out;
}

}  // namespace pennantry
