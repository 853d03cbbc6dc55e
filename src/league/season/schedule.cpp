/*
 * Builds a season from fixed tables of division and team indexes, so the same team order gives the
 * same games. BuildSchedule checks both leagues, lays out each league's 20 days from divisional
 * and interdivisional gamedays, then picks out the user's games. That step comes last because it
 * copies from the finished lists. The games hold plain Team pointers and own nothing, so the teams
 * must outlive any use of the schedule.
 */
#include "league/season/schedule.h"

#include <stdexcept>
#include <string>

#include "league/core/division.h"
#include "league/core/league.h"
#include "league/team/team.h"

namespace pennantry {

namespace {

// The builder's tables index four divisions of four teams.
void RequireFourByFour(const League& league)
{
    bool ok = league.divisions.size() == 4;
    for (const Division* d : league.divisions) {
        // The null test stands before the size test, so a missing division fails the check instead
        // of being dereferenced. All four must pass, since At indexes teams without a bounds
        // check.
        ok = ok && d != nullptr && d->teams.size() == 4;
    }
    if (!ok) {
        throw std::invalid_argument("cannot build a schedule for league '" + league.league_name +
                                    "': it needs four divisions of four teams");
    }
}

Team* At(const Division& d, int i) { return d.teams[static_cast<size_t>(i)]; }

// The four games of division a against division b on one interdivisional gameday.
void AppendPairing(Schedule::GameDay& day, int gameday, const Division& a, const Division& b)
{
    for (int i = 0; i < 4; ++i) {
        switch (gameday) {
        case 1:
            day.push_back({At(a, i), At(b, i)});
            break;
        case 2:
            // Shifting b by one place each gameday lets every team of a meet all four of b in four
            // days. Here a's team 0 hosts b's team 3 and a's team 1 hosts b's team 0; on gameday
            // 3, b's team 2 hosts a's team 0.
            day.push_back({At(a, i), At(b, (i + 3) % 4)});
            break;
        case 3:
            day.push_back({At(b, (i + 2) % 4), At(a, i)});
            break;
        case 4:
            day.push_back({At(b, (i + 1) % 4), At(a, i)});
            break;
        default:
            return;
        }
    }
}

// One league's 20 days: divisional days 1-3 and 16-18, the three
// interdivisional blocks between them, and the first block's opening two
// gamedays again on days 19 and 20.
std::vector<Schedule::GameDay> BuildLeague(const League& league)
{
    const auto& d = league.divisions;
    struct Block {
        int first, second, third, fourth;  // d[first] v d[second], d[third] v d[fourth]
    };
    // The blocks cover all six pairs of the four divisions once: 1-3 and 2-0, 1-0 and 2-3, 3-0 and
    // 2-1. Each row names every division exactly once, which keeps each team to one game a day.
    constexpr Block kBlocks[] = {{1, 3, 2, 0}, {1, 0, 2, 3}, {3, 0, 2, 1}};
    std::vector<Schedule::GameDay> days;
    auto interdivisional = [&](const Block& b, int gameday) {
        days.push_back(Schedule::CreateInterdivisionalMatchups(gameday, *d[b.first], *d[b.second], *d[b.third],
                                                               *d[b.fourth]));
    };
    for (int g = 1; g <= 3; ++g) {
        days.push_back(Schedule::CreateDivisionalMatchups(league, g));
    }
    for (const Block& block : kBlocks) {
        for (int g = 1; g <= 4; ++g) {
            interdivisional(block, g);
        }
    }
    for (int g = 1; g <= 3; ++g) {
        days.push_back(Schedule::CreateDivisionalMatchups(league, g));
    }
    // Days 19 and 20 repeat days 4 and 5, home sides included, which brings 3 + 12 + 3 up to 20.
    for (int g = 1; g <= 2; ++g) {
        interdivisional(kBlocks[0], g);
    }
    return days;
}

}  // namespace

void Schedule::BuildSchedule(const League& EVQ, const League& WVQ)
{
    // Check both before touching anything, so a refused build keeps the old schedule.
    RequireFourByFour(EVQ);
    RequireFourByFour(WVQ);
    EVQ_Schedule = BuildLeague(EVQ);
    WVQ_Schedule = BuildLeague(WVQ);
    PopulateUserSchedule(EVQ, WVQ);
}

Schedule::GameDay Schedule::CreateDivisionalMatchups(const League& league, int gameday)
{
    // (home, away) of the division's two games on each gameday.
    constexpr int kGames[3][2][2] = {{{0, 1}, {2, 3}}, {{3, 0}, {1, 2}}, {{1, 3}, {2, 0}}};
    GameDay day;
    if (gameday < 1 || gameday > 3) {
        return day;
    }
    for (const Division* division : league.divisions) {
        // Over the three gamedays a team meets each of its division rivals once: team 0 plays 1,
        // then 3, then 2.
        for (const auto& game : kGames[gameday - 1]) {
            day.push_back({At(*division, game[0]), At(*division, game[1])});
        }
    }
    return day;
}

Schedule::GameDay Schedule::CreateInterdivisionalMatchups(int gameday, const Division& d1_1, const Division& d1_2,
                                                          const Division& d2_1, const Division& d2_2)
{
    GameDay day;
    if (gameday < 1 || gameday > 4) {
        return day;
    }
    AppendPairing(day, gameday, d1_1, d1_2);
    AppendPairing(day, gameday, d2_1, d2_2);
    return day;
}

void Schedule::PopulateUserSchedule(const League& EVQ, const League& /*WVQ*/)
{
    User_Schedule.clear();
    const auto& days = EVQ.isUserLeague ? EVQ_Schedule : WVQ_Schedule;
    for (const GameDay& day : days) {
        for (const Game& game : day) {
            const bool user = (game[home_index] != nullptr && game[home_index]->is_user_controlled) ||
                              (game[away_index] != nullptr && game[away_index]->is_user_controlled);
            // One test over both sides lists a game once even when both its teams are user
            // controlled.
            if (user) {
                User_Schedule.push_back(game);
            }
        }
    }
}

void Schedule::InitForLoad()
{
    EVQ_Schedule.clear();
    WVQ_Schedule.clear();
    User_Schedule.clear();
}

}  // namespace pennantry
