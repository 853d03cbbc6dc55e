// Overall ratings, the record modifier, payroll, draft picks and roster holes.
#include <algorithm>
#include <array>
#include <cstdint>

#include "league/core/league_limits.h"
#include "league/team/team.h"

namespace pennantry {

void Team::GetTeamOverallStats()
{
    // The three sums below read `hitters` and `pitchers`, so both are refilled from the roster
    // first.
    FindTeamHitters();
    FindTeamPitchers();
    CalculateDefense();
    CalculateOffense();
    CalculatePitching();
}

void Team::CalculateOffense()
{
    // A plain sum, not an average, so the rating also grows with the number of hitters.
    OverallOffense = 0;
    for (const PlayerPtr& p : hitters) {
        OverallOffense += p->hit + p->power;
    }
}

void Team::CalculateDefense()
{
    OverallDefense = 0;
    for (const PlayerPtr& p : hitters) {
        OverallDefense += p->defense + p->speed;
    }
}

void Team::CalculatePitching()
{
    OverallPitching = 0;
    for (const PlayerPtr& p : pitchers) {
        OverallPitching += p->velo + p->movement + p->control + p->stamina;
    }
}

int Team::GetTeamWinPercentageQuantifier() const { return WinPercentageQuantifier(wins, losses); }

int Team::WinPercentageQuantifier(int wins_in, int losses_in)
{
    // Widened to 64 bits so that neither the sum nor the products by a thousand can overflow.
    const int64_t games = static_cast<int64_t>(wins_in) + losses_in;
    if (games == 0) {
        return 1;  // no game played counts as .500
    }
    // pct compared with a threshold in thousandths: wins / games <= t / 1000
    // exactly when wins x 1000 <= games x t.
    const int64_t w = static_cast<int64_t>(wins_in) * 1000;
    auto atMost = [&](int64_t t) { return w <= games * t; };
    auto below = [&](int64_t t) { return w < games * t; };
    // Thresholds rise, so the first match decides. The lower bands include their upper limit and
    // those from .500 exclude it: exactly .450 gives -3, exactly .550 gives 3. For 81-81, w is
    // 81000 and games x 500 is also 81000, so below(500) fails and below(550) gives 1.
    if (atMost(250)) {
        return -21;
    }
    if (atMost(300)) {
        return -13;
    }
    if (atMost(350)) {
        return -8;
    }
    if (atMost(400)) {
        return -5;
    }
    if (atMost(450)) {
        return -3;
    }
    if (atMost(499)) {
        return -1;
    }
    // Reached only in long records, such as 500-501: 500000 lies between 499499 and 500500. One
    // loss more than wins in under 500 games is already at or below .499.
    if (below(500)) {
        return 0;  // strictly between .499 and .500
    }
    if (below(550)) {
        return 1;
    }
    if (below(600)) {
        return 3;
    }
    if (below(650)) {
        return 5;
    }
    if (below(700)) {
        return 8;
    }
    if (below(750)) {
        return 13;
    }
    return 21;
}

void Team::UpdateSalary()
{
    payroll = 0;
    // Counts only men in `players`, so a sidelined player's salary is left out and his
    // replacement's is included.
    for (const PlayerPtr& p : players) {
        AddCapped(payroll, p->salary, limits::kMaxPayroll);
    }
}

void Team::RecalculatePayroll()
{
    // The offseason view: expiring contracts no longer count.
    payroll = 0;
    for (const PlayerPtr& p : players) {
        if (p->contract_years > 0) {
            AddCapped(payroll, p->salary, limits::kMaxPayroll);
        }
    }
}

void Team::SetupPicks()
{
    picks.clear();
    for (int round = 1; round <= 3; ++round) {
        // Inserting at the front leaves the picks in the order of rounds 3, 2, 1.
        picks.insert(picks.begin(), std::make_shared<DraftPick>(this, round));
    }
}

DraftPickPtr Team::GetPickForRound(int i) const
{
    for (const DraftPickPtr& pick : picks) {
        if (pick->Round == i) {
            return pick;
        }
    }
    return nullptr;
}

std::vector<std::string> Team::FindRosterHoles() const
{
    std::vector<std::string> holes = {"C",  "1B", "2B", "3B", "SS", "LF", "CF", "RF",
                                      "DH", "SP", "SP", "SP", "RP", "RP", "RP"};
    for (const PlayerPtr& p : players) {
        auto it = std::find(holes.begin(), holes.end(), p->position);
        if (it != holes.end()) {
            // Each player removes one matching entry. Two SP leave a single "SP" hole, while a
            // fourth SP finds none left and changes nothing.
            holes.erase(it);
        }
    }
    return holes;
}

void Team::SetupTeamMechanics()
{
    fanbase.FanbaseInit();
    morale.TeamMoraleInit();
    owner.TeamOwnerInit();
}

}  // namespace pennantry
