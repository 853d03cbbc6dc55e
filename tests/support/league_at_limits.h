#pragma once

#include "league/core/league_limits.h"
#include "league/core/pennantry.h"

// A league whose every counter stands at the largest value a save may hold,
// as after a career far longer than any played: the tests play on from it,
// and the fuzzer's seeds start from its text.
namespace pennantry::limits_test {

inline void PutAtLimits(Pennantry& pny)
{
    using namespace limits;
    GeneralManager& gm = pny.GM;
    for (int* counter : {&gm.wins, &gm.losses, &gm.championships, &gm.playoffs, &gm.gamesPlayed, &gm.simmedGames,
                         &gm.seasons, &gm.RS, &gm.RA, &gm.hits, &gm.walks, &gm.homers, &gm.atbats, &gm.sb, &gm.doubles,
                         &gm.triples, &gm.bb}) {
        *counter = kMaxCareerCount;
    }
    gm.runDif = -kMaxCareerCount;
    for (int* bytes : {&pny.bytes.bytes, &pny.bytes.bytesEarned, &pny.bytes.bytesSpent, &pny.bytes.bytesPurchased}) {
        *bytes = kMaxBytes;
    }
    pny.franchiseManager.year = kLastYear;
    Achievements& a = pny.achievements;
    for (int* counter : {&a.hitsPG_10, &a.runsPG_10, &a.strikeoutsPG_10, &a.stolenBasesPG_5, &a.walksPG_7,
                         &a.doublesPG_5, &a.triplesPG_3, &a.homersPG4, &a.homersSeason, &a.strikeoutsSeason,
                         &a.hitsSeason, &a.grandslam, &a.foulPoleHomer, &a.noHitter, &a.perfectGame, &a.careerHomers,
                         &a.careerHits, &a.careerStrikeouts, &a.careerStolenBases, &a.playoffWin, &a.championshipWin,
                         &a.perfectSeason}) {
        *counter = kMaxCareerCount;
    }
    for (Team* team : pny.teams) {
        team->wins = team->losses = team->runs_scored = team->runs_allowed = kMaxSeasonCount;
        team->payroll = kMaxPayroll;
        team->owner.payroll = kMaxPayrollBudget;
        team->owner.daysSinceLastPayrollRequest = kMaxCareerCount;
        TeamMorale& m = team->morale;
        m.practice_facilities = m.locker_facilities = m.stadium_facilities = m.rehab_facilities = kMaxFacility;
        bool oldest = true;
        for (const PlayerPtr& p : team->players) {
            p->salary = kMaxSalary;
            p->current_xp = kMaxCareerCount;
            p->level = kMaxCareerCount;
            p->level_up_xp = kMaxLevelUpXp;
            // Every other player is as old as a player gets, his contract long run out.
            p->age = oldest ? kMaxAge : p->age;
            p->contract_years = oldest ? -kMaxContractYears : kMaxContractYears;
            oldest = !oldest;
            PlayerStats& line = p->myStats.back();
            for (int* counter : {&line.Games, &line.AB, &line.H, &line.doubles, &line.triples, &line.HR, &line.BB,
                                 &line.K, &line.SB, &line.RBI, &line.CS, &line.IP, &line.SV, &line.BS, &line.ER,
                                 &line.outsRecorded, &line.errors}) {
                *counter = kMaxSeasonCount;
            }
        }
    }
}

}  // namespace pennantry::limits_test
