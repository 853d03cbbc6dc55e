#include "league/game/player_game_stats.h"

#include "league/player/player.h"

namespace pennantry {

PlayerGameStats::PlayerGameStats(std::string_view p)
    : pos(IsPitcherPosition(p) ? position::pitcher : position::batter)
{
}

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
        xp = K * PK_XP + BB * PBB_XP + SV * SV_XP + HR * HR_XP + InningsXP(outsRecorded);
    }
    return static_cast<double>(xp);
}

}  // namespace pennantry
