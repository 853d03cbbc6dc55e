/*
 * Prints a box score as fixed-width columns, or turns one side of it into ordered JSON. The line
 * score takes the whole game, while the batting and pitching lines and the JSON take a single
 * side, so a caller runs those once for each team. Both forms read the same rows, so a new
 * statistic has to be added to each.
 */
#include "tools/cli/box_score_output.h"

#include <cstdio>

namespace pennantry::cli {

void PrintLineScore(const BoxScore& box)
{
    std::printf("%-6s", "");
    // The away side decides how many inning headings appear, whereas each row below prints as many
    // innings as its own side has.
    for (size_t i = 1; i <= box.away.innings.size(); ++i) {
        std::printf("%3zu", i);
    }
    std::printf("   %3s%3s%3s\n", "R", "H", "E");
    for (const BoxScoreSide* side : {&box.away, &box.home}) {
        std::printf("%-6s", side->code.c_str());
        for (const Inning& inning : side->innings) {
            std::printf("%3d", inning.runs);
        }
        std::printf("   %3d%3d%3d\n", side->runs, side->hits, side->errors);
    }
}

void PrintLines(const BoxScoreSide& side)
{
    std::printf("\n%s %s\n", side.code.c_str(), side.location.c_str());
    // The 26 columns of the heading match a row's position (3), space (1) and name (22). A width
    // only pads, so a longer name is printed whole and pushes its numbers to the right.
    std::printf("  %-26s%3s%3s%3s%3s%3s%4s%3s%3s%3s%3s%3s\n", "batting", "AB", "H", "2B", "3B", "HR", "RBI", "BB",
                "K", "SB", "CS", "E");
    for (const GameLineRow& row : side.batting) {
        const PlayerGameStats& s = row.line;
        std::printf("  %-3s %-22s%3d%3d%3d%3d%3d%4d%3d%3d%3d%3d%3d\n", row.position.c_str(), row.name.c_str(), s.AB,
                    s.H, s.doubles, s.triples, s.HR, s.RBI, s.BB, s.K, s.SB, s.CS, s.errors);
    }
    std::printf("  %-26s%5s%4s%4s%4s%4s%4s%4s%4s\n", "pitching", "IP", "H", "ER", "BB", "K", "HR", "SV", "BS");
    for (const GameLineRow& row : side.pitching) {
        const PlayerGameStats& s = row.line;
        // The text that IPText returns is a temporary that lives until printf has returned, so its
        // c_str() stays valid for the call.
        std::printf("  %-3s %-22s%5s%4d%4d%4d%4d%4d%4d%4d\n", row.position.c_str(), row.name.c_str(),
                    PlayerGameStats::IPText(s.outsRecorded).c_str(), s.H, s.ER, s.BB, s.K, s.HR, s.SV, s.BS);
    }
}

nlohmann::ordered_json SideJson(const BoxScoreSide& side)
{
    // Started as an explicit array, since a default JSON value is null and a side without rows
    // would print as null instead of [].
    nlohmann::ordered_json innings = nlohmann::ordered_json::array();
    for (const Inning& row : side.innings) {
        innings.push_back({{"runs", row.runs}, {"hits", row.hits}, {"errors", row.errors}});
    }
    nlohmann::ordered_json batting = nlohmann::ordered_json::array();
    for (const GameLineRow& row : side.batting) {
        const PlayerGameStats& s = row.line;
        batting.push_back({{"name", row.name}, {"position", row.position}, {"AB", s.AB}, {"H", s.H},
                           {"doubles", s.doubles}, {"triples", s.triples}, {"HR", s.HR}, {"RBI", s.RBI},
                           {"BB", s.BB}, {"K", s.K}, {"SB", s.SB}, {"CS", s.CS}, {"errors", s.errors}});
    }
    nlohmann::ordered_json pitching = nlohmann::ordered_json::array();
    for (const GameLineRow& row : side.pitching) {
        const PlayerGameStats& s = row.line;
        // The innings appear both as display text and as the plain count of outs, which a reader
        // can add up without parsing the text.
        pitching.push_back({{"name", row.name}, {"position", row.position},
                            {"IP", PlayerGameStats::IPText(s.outsRecorded)}, {"outs", s.outsRecorded},
                            {"H", s.H}, {"ER", s.ER}, {"BB", s.BB}, {"K", s.K}, {"HR", s.HR},
                            {"SV", s.SV}, {"BS", s.BS}});
    }
    return {
        {"code", side.code},
        {"location", side.location},
        {"runs", side.runs},
        {"hits", side.hits},
        {"errors", side.errors},
        {"innings", std::move(innings)},
        {"batting", std::move(batting)},
        {"pitching", std::move(pitching)},
    };
}

}  // namespace pennantry::cli
