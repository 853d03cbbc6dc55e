// The halves of the quick simulator, plate appearance by plate appearance:
// walk, hit or out, errors, double plays, steals, the runners and the
// pitcher's fatigue. Every draw is named so that tests can script a plate
// appearance ("sim.walk", "sim.hit", ...).

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>

#include "engine/core/random.h"
#include "league/game/matchup.h"
#include "league/core/pennantry.h"
#include "league/core/pennantry_settings.h"
#include "league/game/played_game_hooks.h"
#include "league/game/sim_odds.h"
#include "league/game/simulate_game.h"
#include "league/team/team.h"

namespace pennantry {

namespace {

// Fielders by the number the play-by-play draws.
constexpr std::array<std::string_view, 9> kContextFielders = {" to C",  " to P",  " to 1B", " to 2B", " to SS",
                                                              " to 3B", " to LF", " to CF", " to RF"};
constexpr std::array<std::string_view, 3> kDoublePlayFielders = {"SS", "3B", "2B"};

// Position codes are a letter or two, so both letters are compared at once,
// without a branch on either (the second of a one-letter code against the
// terminator that follows it); anything longer or empty is compared whole.
bool IsPosition(const std::string& position, std::string_view code)
{
    if (position.empty() || position.size() > 2 || code.empty() || code.size() > 2) {
        return position == code;
    }
    const char* letters = position.c_str();
    const char second = code.size() == 2 ? code[1] : '\0';
    return (position.size() == code.size()) & (letters[0] == code[0]) & (letters[1] == second);
}

// One of two by the side at bat, picked by a mask on their addresses rather
// than by a branch: the side changes every half, and a branch on it would be
// mispredicted once a half at every place that asks.
template <typename T>
T& PickSide(bool awayBats, T& forAway, T& forHome)
{
    const std::uintptr_t away = reinterpret_cast<std::uintptr_t>(&forAway);
    const std::uintptr_t home = reinterpret_cast<std::uintptr_t>(&forHome);
    const std::uintptr_t mask = std::uintptr_t{0} - static_cast<std::uintptr_t>(awayBats);
    return *reinterpret_cast<T*>((away & mask) | (home & ~mask));
}

// Where a runner on `base` stands after a walk: only a forced runner moves.
int BaseAfterWalk(int base, bool onFirst, bool onSecond)
{
    if (base == 0 || base == 1) {
        return base + 1;
    }
    if (base == 2 && onFirst) {
        return 3;
    }
    if (base == 3 && onFirst && onSecond) {
        return 4;
    }
    return base;
}

}  // namespace

/* queries */

int SimulateGame::InningsPerGame() const { return settings != nullptr ? settings->Innings : 9; }

Team* SimulateGame::FieldingTeam() const
{
    if (!cpuGame) {
        return pny != nullptr ? pny->userTeam : nullptr;
    }
    // The away side bats, so the home side fields.
    return PickSide(teamOnOffense == -1, home, away);
}

Player* SimulateGame::FindUserPlayer(std::string_view pos) const
{
    const Team* fielding = FieldingTeam();
    if (fielding == nullptr) {
        return nullptr;
    }
    for (const PlayerPtr& p : fielding->hitters) {
        if (p != nullptr && IsPosition(p->position, pos)) {
            return p.get();
        }
    }
    return nullptr;
}

bool SimulateGame::isRunnerOnBase(int b) const
{
    return std::any_of(runners.begin(), runners.end(), [b](const simRunner& r) { return r.currentBase == b; });
}

/* the half */

Player* SimulateGame::LineupBatter(const Team& side, int& index, bool advance)
{
    // The order runs through the first nine hitters, or through all of a shorter list.
    const int size = static_cast<int>(side.hitters.size());
    const int slots = size < 9 ? size : 9;
    const int next = advance ? index + 1 : index;
    // Wrapped by a mask, not a branch: the wrap comes once in nine, at no
    // place a branch could foresee. (A negative place wraps too.)
    const int inOrder = -static_cast<int>(static_cast<unsigned>(next) < static_cast<unsigned>(slots));
    index = next & inOrder;
    return side.hitters[static_cast<size_t>(index)].get();
}

// The hot path of every simulated game: the plate appearances of a half and
// their steps (the walk, the hit, the out, errors, double plays, runners,
// fatigue) are built into this one function.
[[gnu::flatten]] void SimulateGame::SimHalf(bool top, int i)
{
    Team& batting = top ? *away : *home;
    int& lineupIndex = top ? awayLineupIndex : homeLineupIndex;
    int& battersFaced = top ? homeBattersFaced : awayBattersFaced;

    while (outs < 3) {
        if (CheckForAttemptedStolenBase()) {
            continue;
        }
        SimAtBat();
        battersFaced += 1;
        CpuCheckStamina(battersFaced);
        batter = LineupBatter(batting, lineupIndex, true);
    }
    if (const size_t half = static_cast<size_t>(2 * i + (top ? 0 : 1)); half < halfInningOuts_.size()) {
        halfInningOuts_[half] = outs;
    }
}

/* fatigue */

void SimulateGame::CpuCheckStamina(int battersFaced)
{
    if (sim_odds::FatigueDue(InningsPerGame(), battersFaced)) {
        if (gStam > 1) {
            gStam -= 1;
        }
    } else if (gStam > 1) {
        return;
    }
    DecrementAttribute();
    if (ShouldIChangePitchers()) {
        CpuChangePitcher();
    }
}

void SimulateGame::DecrementAttribute()
{
    // Each rating that is already at 1 passes the loss on to the next one.
    switch (rng_->RangeInclusive(0, 2, "sim.fatigue")) {
    case 0:
        if (gVelo > 1) {
            gVelo -= 1;
            break;
        }
        [[fallthrough]];
    case 1:
        if (gMovement > 1) {
            gMovement -= 1;
            break;
        }
        [[fallthrough]];
    default:
        if (gControl > 1) {
            gControl -= 1;
        }
        break;
    }
}

bool SimulateGame::ShouldIChangePitchers() const
{
    const auto& used = PickSide(teamOnOffense == -1, homeTeamUsedPitchers, awayTeamUsedPitchers);
    if (static_cast<int>(used.size()) >= kMaxPitchersPerSide) {
        return false;
    }
    if (gStam == 1) {
        return true;
    }
    return gStam + gVelo + gControl + gMovement < pTotalAttr / 2;
}

/* the plate appearance */

// Played alone by the simulation panel, and in every half (see SimHalf).
[[gnu::flatten]] void SimulateGame::SimAtBat()
{
    // The batter's seat: his side and his place in its batting order; the
    // pitcher's mound: the other side's.
    const bool awayBats = teamOnOffense == -1;
    const int place = PickSide(awayBats, awayLineupIndex, homeLineupIndex) + (awayBats ? 0 : 9);
    matchup->PlayerStats.Face(batter, static_cast<size_t>(place), pitcher, awayBats ? 0 : 1);
    if (rng_->RangeInclusive(0, 99, "sim.walk") < sim_odds::WalkThreshold(gControl)) {
        SetResult("Walked");
        AdvanceRunners(1, true, false);
        matchup->SimWalk(pitcher, batter);
        return;
    }
    const int chance = sim_odds::HitChance(gVelo, gMovement, batter != nullptr ? batter->hit : 0);
    if (rng_->RangeInclusive(0, 99, "sim.hit") <= chance) {
        DetermineHit();
        return;
    }
    DetermineOut();
    if (!cpuGame && outs >= 3) {
        PlayedGame().EndSim();
    }
}

void SimulateGame::DetermineHit()
{
    const sim_odds::HitWeights w =
        batter != nullptr ? sim_odds::WeightsForBatter(batter->hit, batter->power, batter->speed) : sim_odds::HitWeights{};
    singles = w.singles;
    doubles = w.doubles;
    triples = w.triples;
    homers = w.homers;
    const int hit = sim_odds::HitKindForDraw(w, rng_->RangeInclusive(0, w.Total() - 1, "sim.hitKind"));

    if (cpuGame) {
        matchup->SimHit(pitcher, batter, hit, teamOnOffense, Inning);
        AdvanceRunners(hit, false, false);
    } else {
        static constexpr std::array<std::string_view, 4> kTexts = {"Singled", "Doubled", "Tripled", "Homered"};
        batterResult = kTexts[static_cast<size_t>(hit - 1)];
        PlayedGameHooks& game = PlayedGame();
        if (hit == 4) {
            game.PlayAudioHomerOpp();
        }
        AdvanceRunners(hit, false, false);
        matchup->AddBasehit(game.Half(), hit, batter, pitcher);
        matchup->AtBatRegistered(batter);
        game.AddHit();
    }
    ResetHitWeights();
}

void SimulateGame::DetermineOut()
{
    if (RollForError()) {
        return;
    }
    if (rng_->RangeInclusive(0, 9, "sim.strikeout") < 3) {
        SetResult("Struck out");
        matchup->SimStrikeout(pitcher, batter);
        outs += 1;
    } else {
        const int kind = rng_->RangeInclusive(0, 3, "sim.inPlay");
        if (kind == 0 && RollForDoublePlay()) {
            // Neither an at-bat for the batter nor outs for the pitcher.
            outs += 2;
            runners.erase(runners.begin());
            SetResult("Grounded into double play");
            AdvanceRunners(1, false, true);
        } else {
            if (kind == 0) {
                // Runners move up on a ground out, even on the third out.
                AdvanceRunners(1, false, true);
                SetResult("Grounded out");
            } else {
                static constexpr std::array<std::string_view, 3> kTexts = {"Popped out", "Lined out", "Flied out"};
                SetResult(kTexts[static_cast<size_t>(kind - 1)]);
            }
            matchup->SimHit(pitcher, batter, 0, 0, 0);
            GetSimmedContext(kind);
            outs += 1;
        }
    }
    if (!cpuGame) {
        PlayedGame().PlayAudioOut();
    }
}

void SimulateGame::GetSimmedContext(int i)
{
    // The fielders each kind of out can reach: 1 to 8 on a line, 6 to 8 in
    // the air, else 0 to 5. Read from a table rather than chosen by branches
    // the draws would decide.
    struct Reach {
        int low;
        int high;
    };
    static constexpr std::array<Reach, 4> kReach = {{{0, 5}, {0, 5}, {1, 8}, {6, 8}}};
    const Reach reach = i >= 0 && i < 4 ? kReach[static_cast<size_t>(i)] : kReach[0];
    const int f = rng_->RangeInclusive(reach.low, reach.high, "sim.fielder");
    if (!quietResults_) {
        batterResult += kContextFielders[static_cast<size_t>(f)];
    }
}

bool SimulateGame::RollForDoublePlay()
{
    if (outs == 2 || runners.empty()) {
        return false;
    }
    const Player* fielder =
        FindUserPlayer(kDoublePlayFielders[static_cast<size_t>(rng_->RangeInclusive(0, 2, "sim.doublePlay"))]);
    const Player* runner = runners.front().player;
    return fielder != nullptr && runner != nullptr && runner->speed < fielder->defense;
}

/* errors */

bool SimulateGame::RollForError()
{
    const Team* fielding = FieldingTeam();
    const int index = rng_->RangeInclusive(0, 8, "sim.error.fielder");
    if (fielding == nullptr || index >= static_cast<int>(fielding->hitters.size())) {
        return false;
    }
    Player* fielder = fielding->hitters[static_cast<size_t>(index)].get();
    if (fielder == nullptr || IsPosition(fielder->position, "DH")) {
        return false;
    }
    if (rng_->RangeInclusive(0, 99, "sim.error") > sim_odds::ErrorLimit(fielder->defense)) {
        return false;
    }
    ErrorCommitted(*fielder);
    return true;
}

void SimulateGame::ErrorCommitted(Player& P)
{
    if (!cpuGame) {
        batterResult = "reached on error by ";
        batterResult += P.position;
    }
    // The batter reaches first and every runner moves up; no at-bat, no out.
    AdvanceRunners(1, false, false);
    matchup->ErrorCommitted(&P, teamOnOffense, Inning);
}

/* runners */

void SimulateGame::AdvanceRunners(int hit, bool walkFlag, bool batterOut)
{
    if (!batterOut) {
        // The batter-runner goes in front; with at most three runners ahead of
        // him, shifting them in place is cheaper than an insert.
        runners.push_back(simRunner(batter));
        for (size_t k = runners.size() - 1; k > 0; --k) {
            runners[k] = runners[k - 1];
        }
        runners.front() = simRunner(batter);
    }
    // On a walk only forced runners move, judged on the bases before it.
    const bool onFirst = walkFlag && isRunnerOnBase(1);
    const bool onSecond = walkFlag && isRunnerOnBase(2);
    // Runners who reach home drop out of the list; the rest keep their order.
    // Written without branches on who scores: that is the dice's to say.
    int scored = 0;
    size_t kept = 0;
    for (size_t k = 0; k < runners.size(); ++k) {
        simRunner r = runners[k];
        r.currentBase = walkFlag ? BaseAfterWalk(r.currentBase, onFirst, onSecond) : r.currentBase + hit;
        const bool home = r.currentBase >= 4;
        runners[kept] = r;
        kept += home ? 0 : 1;
        scored += home ? 1 : 0;
    }
    runners.erase(runners.begin() + static_cast<std::ptrdiff_t>(kept), runners.end());
    for (int run = 0; run < scored; ++run) {
        Score();
    }
}

void SimulateGame::Score()
{
    if (cpuGame) {
        PickSide(teamOnOffense == -1, awayRuns, homeRuns) += 1;
        matchup->SimRun(pitcher, batter, teamOnOffense, Inning);
    } else {
        PlayedGame().AddRun();
    }
}

/* steals */

bool SimulateGame::RollForStolenBase()
{
    if (rng_->RangeInclusive(0, 99, "sim.steal") > 14) {
        return false;
    }
    AttemptStolenBase(runners.front());
    if (!cpuGame && outs >= 3) {
        PlayedGame().EndSim();
    }
    return true;
}

void SimulateGame::AttemptStolenBase(simRunner& r)
{
    Player* runner = r.player;
    const Player* catcher = FindUserPlayer("C");
    const int catcherDefense = catcher != nullptr ? catcher->defense : 0;
    if (runner->speed > catcherDefense) {
        r.currentBase += 1;
        matchup->StolenBase(runner);
        SetResult("stole 2nd base");
    } else {
        matchup->CaughtStealing(runner);
        runners.erase(runners.begin() + (&r - runners.data()));
        outs += 1;
        matchup->OutRecorded(pitcher);
        SetResult("caught stealing");
    }
    if (!cpuGame) {
        PlayedGame().ShowStealResult(*runner, batterResult);
    }
}

}  // namespace pennantry
