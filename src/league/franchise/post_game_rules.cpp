// The post-game's rules as plain functions of the league and the game record.
#include <algorithm>
#include <string>

#include "engine/core/number_format.h"
#include "league/core/pennantry.h"
#include "league/franchise/post_game.h"
#include "league/game/matchup.h"
#include "league/views/box_score_view.h"

namespace pennantry {

namespace {

// Both rows get the inning count passed in. A side with fewer innings is filled up with 0, and
// innings beyond the count are not shown.
LineScoreRow Row(const BoxScoreSide& side, size_t innings, bool derby, int derbyCount)
{
    LineScoreRow row{.code = side.code, .runs = {}, .R = side.runs, .H = side.hits, .E = side.errors, .derby = "-"};
    for (size_t i = 0; i < innings; ++i) {
        row.runs.push_back(i < side.innings.size() ? side.innings[i].runs : 0);
    }
    if (derby) {
        row.derby = std::to_string(derbyCount);
    }
    return row;
}

}  // namespace

bool UserWon(const Pennantry& pny)
{
    const Matchup& m = pny.matchup;
    // An equal score counts as a win for the visitors.
    return (m.homeRuns > m.awayRuns ? m.homeTeam : m.awayTeam) == pny.userTeam;
}

// The score is home first even when the user team is away: a 5-3 win on the visitors' side reads
// "@ XYZ 3-5". Both teams must be set, as the opponent's code is read without a check.
std::string GameResultLine(const Pennantry& pny)
{
    const Matchup& m = pny.matchup;
    std::string line = m.homeTeam == pny.userTeam ? "v " + m.awayTeam->location_code : "@ " + m.homeTeam->location_code;
    line += " " + std::to_string(m.homeRuns) + "-" + std::to_string(m.awayRuns);
    // The lowest difficulty value, 0, is shown as D1.
    line += " D" + std::to_string(static_cast<int>(pny.settings.difficulty) + 1);
    line += " " + std::to_string(pny.settings.Innings) + "i";
    if (m.cpuGame) {
        line += "*";
    }
    return line;
}

BytesReward BytesRewardFor(float moraleByteMult, float fanByteMult)
{
    // Single precision, in this order, truncated: as the reward has always been paid.
    const float reward = moraleByteMult * static_cast<float>(Bytes::base_byte_gain) * fanByteMult;
    // The fraction is dropped, not rounded: multipliers of 1.1 and 1.1 on a base of 128 give
    // 154.88 and pay 154. Another order of multiplying could round differently and move a result
    // across a whole number.
    const int bytes = static_cast<int>(reward);
    return {.bytes = bytes,
            .moraleMult = engine::FormatReal(moraleByteMult) + "x",
            .fanMult = engine::FormatReal(fanByteMult) + "x",
            .total = std::to_string(bytes)};
}

PostGameLineScore ReadLineScore(const Matchup& m)
{
    // Without both teams the result is the default one: a board of 9 and rows with no innings.
    if (m.homeTeam == nullptr || m.awayTeam == nullptr) {
        return {};
    }
    const BoxScore box = ReadBoxScore(m, {}, {});
    const size_t innings = m.homeInnings.size();
    // A derby that was not played leaves a count of 0 or less on one side.
    const bool derby = m.derbyHomeRuns > 0 && m.derbyAwayRuns > 0;
    return {.board = innings == 6 ? 6 : 9,
            .home = Row(box.home, innings, derby, m.derbyHomeRuns),
            .away = Row(box.away, innings, derby, m.derbyAwayRuns)};
}

std::string BatterResultText(const PlayerGameStats& line)
{
    std::string text = std::to_string(line.H) + "-" + std::to_string(line.AB);
    // The order here is the order in the text, and a count of 0 leaves no gap: one hit in three at
    // bats, a double, reads "1-3, 1 2B".
    const std::pair<int, const char*> extras[] = {{line.BB, " BB"},     {line.doubles, " 2B"}, {line.triples, " 3B"},
                                                  {line.HR, " HR"},     {line.SB, " SB"},      {line.CS, " CS"}};
    for (const auto& [count, label] : extras) {
        if (count > 0) {
            text += ", " + std::to_string(count) + label;
        }
    }
    return text;
}

std::string PitcherResultText(const PlayerGameStats& line)
{
    std::string text = engine::FormatReal(PlayerGameStats::IP(line.outsRecorded)) + " IP, " + std::to_string(line.ER) + "R, " +
                       std::to_string(line.K) + " K, " + std::to_string(line.BB) + " BB, " + std::to_string(line.H) +
                       " H, ";
    // The text so far ends in a comma and a space, which stay when no home run follows.
    if (line.HR > 0) {
        text += std::to_string(line.HR) + " HR";
    }
    return text;
}

float ExperienceBar(double gainedXp, int xpBefore, int levelUpXp, bool batter)
{
    // A threshold of 0 or less would spoil the division, so the bar is simply full.
    if (levelUpXp <= 0) {
        return 1.0f;
    }
    // Uses the gain with its fraction: 99.6 of 100 is still short of full, just as the stored
    // experience of 99 is short of the level. A negative sum shows an empty bar.
    const double bar = std::clamp((gainedXp + static_cast<double>(xpBefore)) / static_cast<double>(levelUpXp), 0.0, 1.0);
    // A batter's bar never looks full before he has reached the level.
    if (batter && bar > 0.95 && bar < 1.0) {
        return 0.95f;
    }
    return static_cast<float>(bar);
}

}  // namespace pennantry
