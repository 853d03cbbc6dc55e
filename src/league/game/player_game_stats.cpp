/*
 * Turns the counters of one game line into displayed innings, experience points and additions to a
 * season line. The position fixed by the constructor selects the experience formula, while the
 * season line follows the player's own IsPitcher. All innings arithmetic starts from whole outs,
 * so thirds of an inning never have to be added up as fractions.
 */
#include "league/game/player_game_stats.h"

#include "league/core/league_limits.h"
#include "league/player/player.h"
#include "league/player/player_stats.h"

namespace pennantry {

PlayerGameStats::PlayerGameStats(std::string_view p)
    : pos(IsPitcherPosition(p) ? position::pitcher : position::batter)
{
}

// outs / 3 is an integer division and drops the remainder, which the second term brings back as
// tenths.
double PlayerGameStats::IP(int outs) { return outs / 3 + (outs % 3) / 10.0; }

std::string PlayerGameStats::IPText(int outs)
{
    return std::to_string(outs / 3) + "." + std::to_string(outs % 3);
}

int PlayerGameStats::InningsXP(int outs)
{
    // (outs mod 3) / 10 x 5 is 0, 0.5 or 1.0, so only two remaining outs add a point.
    return IP_XP * (outs / 3) + (outs % 3 == 2 ? 1 : 0);
}

double PlayerGameStats::SumGameXP() const
{
    int xp = 0;
    if (pos == position::batter) {
        xp = K * BK_XP + BB * BBB_XP + AB * AB_XP + H * H_XP + doubles * DOUBLES_XP + triples * TRIPLES_XP +
             HR * HOMERS_XP + SB * SB_XP + CS * CS_XP;
    } else {
        // Five strikeouts, two walks, one home run and 16 outs give 10 - 6 - 10 + 25 = 19.
        xp = K * PK_XP + BB * PBB_XP + SV * SV_XP + HR * HR_XP + InningsXP(outsRecorded);
    }
    return static_cast<double>(xp);
}

void AddGameToSeasonLine(Player& p, const PlayerGameStats& pgs, int year)
{
    // back() on an empty vector is undefined, so a first line must exist before it is taken. The
    // year is used only here; an existing last line is taken whatever its year.
    if (p.myStats.empty()) {
        p.AddStatline(PlayerStats(year));
    }
    PlayerStats& line = p.myStats.back();
    AddToSeason(line.Games);
    // Hits are the batter's own or those the pitcher allowed.
    AddToSeason(line.H, pgs.H);
    AddToSeason(line.doubles, pgs.doubles);
    AddToSeason(line.triples, pgs.triples);
    AddToSeason(line.HR, pgs.HR);
    AddToSeason(line.BB, pgs.BB);
    AddToSeason(line.K, pgs.K);
    if (p.IsPitcher()) {
        AddToSeason(line.ER, pgs.ER);
        AddToSeason(line.SV, pgs.SV);
        AddToSeason(line.BS, pgs.BS);
        AddToSeason(line.outsRecorded, pgs.outsRecorded);
    } else {
        AddToSeason(line.AB, pgs.AB);
        AddToSeason(line.SB, pgs.SB);
        AddToSeason(line.CS, pgs.CS);
    }
}

}  // namespace pennantry
