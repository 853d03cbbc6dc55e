/*
 * Plays a whole game without live batting: both sides are checked, the last game's state is reset,
 * and each inning runs as a top and a bottom half until the settings' innings are done. One set of
 * working pitcher ratings serves whichever side fields, so each half loads that side's stored
 * values first and writes them back at the end, all keyed on `teamOnOffense`. Plate appearances
 * themselves are played by SimHalf, which can come back here for a pitching change. A tie is
 * settled by a derby before the totals reach the game record.
 */
#include "league/game/simulate_game.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "league/core/league_limits.h"
#include "league/franchise/franchise_manager.h"
#include "league/game/matchup.h"
#include "league/core/pennantry.h"
#include "league/core/pennantry_settings.h"
#include "league/game/sim_odds.h"
#include "league/team/team.h"

namespace pennantry {

SimulateGame::SimulateGame() : rng_(&engine::RulesRandom())
{
    ResetHitWeights();
    // Sized once for the longest list a game needs, so no plate appearance allocates.
    runners.reserve(8);
    // The starter and up to three relievers: ShouldIChangePitchers refuses a change once four are
    // listed.
    homeTeamUsedPitchers.reserve(kMaxPitchersPerSide);
    awayTeamUsedPitchers.reserve(kMaxPitchersPerSide);
    relieverChoices_.reserve(8);
    batterResult.reserve(64);
    halfInningOuts_.fill(-1);
}

// Keeps plain pointers into `league`, so it has to outlive them or be dropped through Unbind
// first.
void SimulateGame::Bind(Pennantry& league)
{
    pny = &league;
    settings = &league.settings;
    franchiseManager = &league.franchiseManager;
    achievement = &league.achievements;
    matchup = &league.matchup;
}

// Assigning a fresh simulator also releases the player pointers held in the pitcher lists and
// looks the rules stream up again.
void SimulateGame::Unbind() { *this = SimulateGame(); }

void SimulateGame::ResetHitWeights()
{
    singles = sim_odds::kSinglesWeight;
    doubles = sim_odds::kDoublesWeight;
    triples = sim_odds::kTriplesWeight;
    homers = sim_odds::kHomersWeight;
}

void SimulateGame::CheckTeamCanPlay(const Team* t, int day) const
{
    if (t == nullptr) {
        throw std::invalid_argument("a simulated game needs two teams");
    }
    if (t->hitters.empty()) {
        throw std::invalid_argument("team " + t->location_code + " has no hitters to bat");
    }
    // LineupBatter hands out these places as they are, so a gap would send a null batter to the
    // plate.
    for (const PlayerPtr& p : t->hitters) {
        if (p == nullptr) {
            throw std::invalid_argument("team " + t->location_code + " has an empty place among its hitters");
        }
    }
    // The day's starter, who takes the mound: a team with no pitcher at all
    // has none, and neither has one whose rotation is empty at the day's place.
    if (StarterForDay(*t, day) == nullptr) {
        throw std::invalid_argument("team " + t->location_code + " has no starter for the day");
    }
}

/* whole games */

void SimulateGame::SimulateUserFullGame()
{
    // Tested here as well as in SimulateCPUGame, because the two teams are read through `matchup`
    // before that call is made.
    if (matchup == nullptr) {
        throw std::logic_error("the simulator is not bound to a league");
    }
    SimulateCPUGame(matchup->homeTeam, matchup->awayTeam);
}

void SimulateGame::SimulateCPUGame(Team* t, Team* t2)
{
    if (matchup == nullptr) {
        throw std::logic_error("the simulator is not bound to a league");
    }
    // Refuse a side that cannot take the field before anything changes. The
    // starter is the rotation entry at the day modulo the rotation's size; the
    // record gives the same players their lines.
    const int day = franchiseManager != nullptr ? franchiseManager->currentDay : 0;
    // Both sides are checked ahead of the first reset, so a refusal of either one leaves the last
    // game's results readable.
    CheckTeamCanPlay(t, day);
    CheckTeamCanPlay(t2, day);

    homeRuns = 0;
    awayRuns = 0;
    Inning = 0;
    outs = 0;
    homeBattersFaced = 0;
    awayBattersFaced = 0;
    homeLineupIndex = 0;
    awayLineupIndex = 0;
    saveOpp = false;
    homeTeamUsedPitchers.clear();
    awayTeamUsedPitchers.clear();
    runners.clear();
    halfInningOuts_.fill(-1);
    // With this clear, FieldingTeam would answer with the user's team and runs would go to the
    // played game's hooks.
    cpuGame = true;
    home = t;
    away = t2;

    matchup->SimInit(t, t2, day);
    currentHomePitcher = StarterForDay(*home, day);
    homeTeamUsedPitchers.push_back(currentHomePitcher);
    currentAwayPitcher = StarterForDay(*away, day);
    awayTeamUsedPitchers.push_back(currentAwayPitcher);
    // Dereferences both current pitchers, so it has to follow their assignment; CheckTeamCanPlay
    // has ruled out a null starter for this same day.
    CpuInitPitchers();

    gameResults.PlayerStats.clear();
    gameResults.SetMatchup(matchup);

    // Nothing shows the plays of a whole simulated game.
    struct QuietResults {
        explicit QuietResults(bool& flag) : quiet(flag) { quiet = true; }
        // Runs on an exception too, so later plate appearances on the panel write their text
        // again.
        ~QuietResults() { quiet = false; }
        bool& quiet;
    } quiet(quietResults_);
    SimCpuGame();

    // The derby has broken any tie by now, so the else case means the away side really scored
    // more.
    Team* winner = homeRuns > awayRuns ? home : away;
    Team* loser = winner == home ? away : home;
    AddToSeason(winner->wins);
    AddToSeason(loser->losses);
}

// The result holds references, not copies: assigning to its members writes the hg or ag fields.
// The order in the braces must match StoredPitcher's declaration.
SimulateGame::StoredPitcher SimulateGame::Stored(bool homeSide)
{
    if (homeSide) {
        return {hgStam, hgVelo, hgControl, hgMovement, hpTotalAttr};
    }
    return {agStam, agVelo, agControl, agMovement, apTotalAttr};
}

void SimulateGame::StorePitcher(bool homeSide, const Player& p)
{
    StoredPitcher s = Stored(homeSide);
    s.stam = p.stamina;
    s.velo = p.velo;
    s.control = p.control;
    s.movement = p.movement;
    // The yardstick for a change: ratings 7, 8, 6 and 5 give 26, and the pitcher is due out once
    // his working sum drops below 13, or his stamina reaches 1.
    s.total = s.stam + s.velo + s.control + s.movement;
}

void SimulateGame::CpuInitPitchers()
{
    StorePitcher(true, *currentHomePitcher);
    StorePitcher(false, *currentAwayPitcher);
}

void SimulateGame::SimCpuGame()
{
    const int innings = InningsPerGame();
    for (int i = 0; i < innings; ++i) {
        Inning = i + 1;
        SimInning(i);
    }
    // No extra innings: a 3-3 game ends 4-3. It comes before the totals are handed to the record
    // so that they include the deciding run.
    if (awayRuns == homeRuns) {
        SimHrDerby();
    }

    for (Team* side : {home, away}) {
        for (const PlayerPtr& p : side->players) {
            if (p == nullptr) {
                continue;
            }
            if (const PlayerGameStats* line = matchup->GetPlayerGameStats(p.get())) {
                SavePlayerStats(*p, *line);
            }
        }
    }

    matchup->homeRuns = homeRuns;
    matchup->awayRuns = awayRuns;
    matchup->EndGame();

    if (!engine::LogQuiet()) {
        engine::Log(home->location_code + ": " + std::to_string(homeRuns));
        engine::Log(away->location_code + ": " + std::to_string(awayRuns));
        engine::Log(std::string(96, '|'));
    }
}

// Each turn counts even-chance successes until three failures. The winner gets a single run
// whatever the margin, added directly to the total, so no pitcher or batter is charged with it.
void SimulateGame::SimHrDerby()
{
    engine::Random& rng = *rng_;
    int homeCount = 0;
    int awayCount = 0;
    auto turn = [&rng](int& count) {
        for (int derbyOuts = 0; derbyOuts < 3;) {
            if (rng.RangeInclusive(0, 1, "sim.derby") == 0) {
                count += 1;
            } else {
                derbyOuts += 1;
            }
        }
    };
    // Equal counts replay both turns; the counts add up over the repeats.
    while (homeCount == awayCount) {
        turn(awayCount);
        turn(homeCount);
    }
    if (homeCount > awayCount) {
        homeRuns += 1;
    } else {
        awayRuns += 1;
    }
    matchup->derbyHomeRuns = homeCount;
    matchup->derbyAwayRuns = awayCount;
}

void SimulateGame::SavePlayerStats(Player& p, const PlayerGameStats& pgs)
{
    if (!engine::LogQuiet()) {
        // The empty case is split off because size() - 1 would wrap around to a huge unsigned
        // number.
        engine::Log("index: " + std::to_string(p.myStats.empty() ? 0 : p.myStats.size() - 1));
    }
    AddGameToSeasonLine(p, pgs, franchiseManager != nullptr ? franchiseManager->year : 0);
}

/* innings */

void SimulateGame::SimInning(int i)
{
    const bool last = i == InningsPerGame() - 1;

    // Top half: the away side bats, the home side pitches.
    outs = 0;
    teamOnOffense = -1;
    runners.clear();
    // Looks up the batter due without moving the order on: SimHalf already stepped past the last
    // batter of this side's previous half.
    batter = LineupBatter(*away, awayLineupIndex, false);
    // Needs `teamOnOffense` set first, since that picks whose stored ratings are loaded.
    UpdateSimPitcher();
    if (last && homeRuns > awayRuns) {
        saveOpp = true;
    }
    SimHalf(true, i);
    // Saves the fatigue of this half for the side's next one; it must run before `teamOnOffense`
    // flips, or the ratings would land on the other side.
    CpuUpdatePitcherAttributes();
    if (last) {
        if (homeRuns > awayRuns) {
            // The save goes to whoever finished the half, which may be a reliever who came in
            // during it. A 5-1 win earns one, 6-1 does not.
            if (homeRuns - awayRuns <= 4 && saveOpp) {
                matchup->SavedGame(pitcher);
                saveOpp = false;
            }
            // The home side leads: the bottom half is not played.
            return;
        }
        // Home led when the half began and no longer does, as when 3-2 becomes 3-3.
        if (saveOpp) {
            matchup->BlownSave(pitcher);
        }
    }

    // Bottom half: the home side bats; it plays on to three outs even after
    // taking the lead in the last inning.
    outs = 0;
    runners.clear();
    teamOnOffense = 1;
    if (last) {
        // Overwrites whatever the top half left, so the flag now speaks for the away pitcher
        // alone.
        saveOpp = awayRuns > homeRuns;
    }
    batter = LineupBatter(*home, homeLineupIndex, false);
    UpdateSimPitcher();
    SimHalf(false, i);
    CpuUpdatePitcherAttributes();
    if (saveOpp) {
        // Judged only after the third out: away 4-2 up is a save, while 4-4 or worse is blown.
        const int lead = awayRuns - homeRuns;
        if (lead <= 0) {
            matchup->BlownSave(pitcher);
            saveOpp = false;
        } else if (lead <= 4) {
            matchup->SavedGame(pitcher);
            saveOpp = false;
        }
    }
}

/* pitching */

void SimulateGame::UpdateSimPitcher()
{
    const bool homeSide = teamOnOffense == -1;
    pitcher = (homeSide ? currentHomePitcher : currentAwayPitcher).get();
    const StoredPitcher s = Stored(homeSide);
    gStam = s.stam;
    gVelo = s.velo;
    gControl = s.control;
    gMovement = s.movement;
    pTotalAttr = s.total;
}

void SimulateGame::CpuUpdatePitcherAttributes()
{
    // The entry total stays as it was.
    StoredPitcher s = Stored(teamOnOffense == -1);
    s.stam = gStam;
    s.velo = gVelo;
    s.control = gControl;
    s.movement = gMovement;
}

void SimulateGame::CpuChangePitcher()
{
    const bool homeSide = teamOnOffense == -1;
    const Team* fielding = homeSide ? home : away;
    const auto& used = homeSide ? homeTeamUsedPitchers : awayTeamUsedPitchers;
    if (fielding == nullptr) {
        return;
    }
    // Only the first three of the bullpen who are there and have not pitched
    // yet can come in; with none left the pitcher stays.
    relieverChoices_.clear();
    // The window is fixed: with five in the bullpen and the first already used, the choice is
    // between the second and third, and the fourth never moves up.
    const size_t pen = std::min<size_t>(fielding->bullpen.size(), kBullpenChoices);
    for (size_t k = 0; k < pen; ++k) {
        const PlayerPtr& rp = fielding->bullpen[k];
        if (rp != nullptr && std::find(used.begin(), used.end(), rp) == used.end()) {
            relieverChoices_.push_back(rp);
        }
    }
    if (relieverChoices_.empty()) {
        return;
    }
    // The upper bound is exclusive here, unlike RangeInclusive: three choices give 0, 1 or 2.
    const int pick = rng_->Range(0, static_cast<int>(relieverChoices_.size()), "sim.reliever");
    EnterPitcher(relieverChoices_[static_cast<size_t>(pick)], homeSide);
}

void SimulateGame::EnterPitcher(const PlayerPtr& p, bool homeSide)
{
    (homeSide ? homeTeamUsedPitchers : awayTeamUsedPitchers).push_back(p);
    matchup->AddInitRpStats(p);
    (homeSide ? currentHomePitcher : currentAwayPitcher) = p;
    StorePitcher(homeSide, *p);
    // The change happens in mid-half, so the working ratings are reloaded at once; otherwise the
    // tired values of the man leaving would stay in play and be stored as the newcomer's when the
    // half ends.
    UpdateSimPitcher();
}

}  // namespace pennantry
