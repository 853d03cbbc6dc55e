#pragma once

#include <vector>

#include "engine/core/material.h"
#include "league/game/inning.h"
#include "league/game/played_game_hooks.h"
#include "league/game/player_game_stats_map.h"

namespace pennantry {

class Achievements;
class GeneralManager;
class Pennantry;
class PennantrySettings;
class Team;

// The starter of `team` for an index (the day, or the day mod 3): the rotation
// entry at that index modulo the rotation's actual size; with an empty
// rotation the bullpen's, then the other pitchers'; null when the team has no
// pitcher at all. The entry itself, so that asking copies no pointer; it
// lasts while the team's lists do.
const PlayerPtr& StarterForDay(const Team& team, int index);

// The record of the one game being played or simulated: the two sides and
// their uniforms, the line score, the batting-order positions, one game line
// per player who takes part, the derby totals and the final score.
//
// Both game paths write into it only through the operations below: the played
// game (cpuGame clear, set up by Init) and the quick simulator (cpuGame set,
// set up by SimInit). In a played game the record reads the live half and
// inning from the played game's hooks; in a simulated game the callers pass
// them. A player given to an operation without a game line is skipped; the
// line score is still written. An inning outside 1 to Innings writes no row.
class Matchup {
public:
    /* set-up */
    // The played game, when its scene starts; `index` picks both starters.
    void Init(int index);
    // The quick simulator, at the start of each simulated game.
    void SimInit(Team* h, Team* a, int spIndex);
    // A new set of game lines: the home hitters and starter, then the away ones.
    void InitPlayerStats(int spIndex);
    // A reliever entering the game gets a line unless he has one.
    void AddInitRpStats(const PlayerPtr& p);

    /* recording: the played game */
    void NextBatter(Inn i);
    void AddBasehit(Inn i, int hit, Player* batter, Player* pitcher);
    void AtBatRegistered(Player* p);
    void Strikeout(Player* pitcher, Player* batter);
    void OutRecorded(Player* p);
    void Walk(Player* pitcher, Player* batter);
    void InsideTheParkHomer(Player* pitcher, Player* batter);

    /* recording: both paths */
    // The simulator's records of a plate appearance are defined below, inline:
    // a whole game makes a few of them for each of its plate appearances.
    void AddRBI(Player* batter, Player* pitcher);
    // teamOnOffense <= 0: the away side batted.
    void SimRun(Player* pitcher, Player* batter, int teamOnOffense, int inning);
    void SimWalk(Player* pitcher, Player* batter);
    void SimStrikeout(Player* pitcher, Player* batter);
    // hit 0 is an out in play, 1 to 4 a single to a home run.
    void SimHit(Player* pitcher, Player* batter, int hit, int teamOnOffense, int inning);
    // teamOnOffense < 0: the away side batted, so the home side erred.
    void ErrorCommitted(Player* p, int teamOnOffense, int inning);
    void SavedGame(Player* p);
    void BlownSave(Player* p);
    void StolenBase(Player* p);
    void CaughtStealing(Player* p);

    // The line of `p`, or null when he has none.
    PlayerGameStats* GetPlayerGameStats(const Player* p) { return PlayerStats.Find(p); }
    const PlayerGameStats* GetPlayerGameStats(const Player* p) const { return PlayerStats.Find(p); }

    /* end of the game */
    // Once, after homeRuns and awayRuns hold the final score.
    void EndGame();

    Pennantry* pny = nullptr;
    PennantrySettings* settings = nullptr;
    Achievements* achievements = nullptr;
    GeneralManager* GM = nullptr;
    Team* homeTeam = nullptr;
    Team* awayTeam = nullptr;
    // In a played game, the side that is not the user's.
    Team* cpuTeam = nullptr;
    // Set for a simulated game, clear for a played one.
    bool cpuGame = false;
    // The post-game of this record has run (league/franchise/post_game.h),
    // so entering it again records nothing twice; a new game clears it.
    bool consumed = false;
    int homelineupIndex = 0;
    int awaylineupIndex = 0;
    PlayerGameStatsMap PlayerStats;
    bool derby = false;
    bool saveOpportunity = false;
    std::vector<Inning> homeInnings;
    std::vector<Inning> awayInnings;
    int homeRuns = 0;
    int awayRuns = 0;
    int derbyHomeRuns = -1;
    int derbyAwayRuns = -1;
    // Team materials worn in this game (owned by the teams).
    engine::Material* cpuJersey = nullptr;
    engine::Material* userJersey = nullptr;

private:
    int InningsPerGame() const;
    void NewLineScore();
    // The row of an inning (from 1) in a side's line score, or null.
    Inning* Row(std::vector<Inning>& side, int inning);
    // The row of the live inning of a played game for the side batting in `half`.
    Inning* LiveRow(Inn battingHalf);
    void AddLine(const PlayerPtr& p, std::string_view pos);
    // One more of `counter` on the line of `p`, when he has one.
    void AddOne(Player* p, int PlayerGameStats::*counter);
    // Runs `add` on the batter's line and on the pitcher's, each when he has one.
    template <typename Add>
    void AddToBoth(Player* batter, Player* pitcher, Add add);
    // H for both, and the kind's counter (2 doubles, 3 triples, 4 HR).
    void CountHit(Player* batter, Player* pitcher, int hit);
    // The row of the live inning for a run in a played game.
    Inning* LiveRunRow();
    // A strikeout's or a hit's milestone; only a played game has any.
    void StrikeoutMilestone();
    void HitMilestone(int hit);
    // The user's milestones and his manager's totals count in a played game
    // only: these are null in a simulated one (and when none is bound).
    Achievements* UserAchievements() const;
    GeneralManager* UserManager() const;
    // The manager's hits and the kind's counter, as CountHit.
    void CountManagerHit(int hit);
};

inline Inning* Matchup::Row(std::vector<Inning>& side, int inning)
{
    if (inning < 1 || inning > static_cast<int>(side.size())) {
        return nullptr;
    }
    return &side[static_cast<size_t>(inning - 1)];
}

inline void Matchup::AddOne(Player* p, int PlayerGameStats::*counter)
{
    if (PlayerGameStats* line = GetPlayerGameStats(p)) {
        (line->*counter) += 1;
    }
}

template <typename Add>
void Matchup::AddToBoth(Player* batter, Player* pitcher, Add add)
{
    for (Player* p : {batter, pitcher}) {
        if (PlayerGameStats* line = GetPlayerGameStats(p)) {
            add(*line);
        }
    }
}

inline void Matchup::CountHit(Player* batter, Player* pitcher, int hit)
{
    AddToBoth(batter, pitcher, [hit](PlayerGameStats& line) {
        line.H += 1;
        line.doubles += hit == 2 ? 1 : 0;
        line.triples += hit == 3 ? 1 : 0;
        line.HR += hit == 4 ? 1 : 0;
    });
}

inline void Matchup::AddRBI(Player* batter, Player* pitcher)
{
    AddOne(batter, &PlayerGameStats::RBI);
    AddOne(pitcher, &PlayerGameStats::ER);
}

inline void Matchup::SimRun(Player* pitcher, Player* batter, int teamOnOffense, int inning)
{
    AddRBI(batter, pitcher);
    Inning* row = cpuGame ? Row(teamOnOffense <= 0 ? awayInnings : homeInnings, inning) : LiveRunRow();
    if (row != nullptr) {
        row->runs += 1;
    }
}

inline void Matchup::SimWalk(Player* pitcher, Player* batter)
{
    AddToBoth(batter, pitcher, [](PlayerGameStats& line) { line.BB += 1; });
}

inline void Matchup::SimStrikeout(Player* pitcher, Player* batter)
{
    if (PlayerGameStats* line = GetPlayerGameStats(batter)) {
        line->K += 1;
        line->AB += 1;
    }
    if (PlayerGameStats* line = GetPlayerGameStats(pitcher)) {
        line->K += 1;
        line->outsRecorded += 1;
    }
    if (!cpuGame) {
        StrikeoutMilestone();
    }
}

inline void Matchup::SimHit(Player* pitcher, Player* batter, int hit, int teamOnOffense, int inning)
{
    AddOne(batter, &PlayerGameStats::AB);
    if (hit == 0) {
        AddOne(pitcher, &PlayerGameStats::outsRecorded);
        return;
    }
    if (hit < 1 || hit > 4) {
        return;
    }
    CountHit(batter, pitcher, hit);
    if (Inning* row = Row(teamOnOffense <= 0 ? awayInnings : homeInnings, inning)) {
        row->hits += 1;
    }
    if (!cpuGame) {
        HitMilestone(hit);
    }
}

}  // namespace pennantry
