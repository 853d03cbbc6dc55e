#pragma once

#include <array>

#include "league/season/award.h"
#include "league/player/player.h"
#include "league/game/player_game_stats.h"

namespace pennantry {

class League;
class Pennantry;

// The season awards: each league's hitter, pitcher and rookie of the year and
// most valuable player, chosen from the season lines (the last line of each
// player's `myStats`), and kept for the offseason screens.
//
// Choosing is repeatable and changes nothing but the winner fields, however
// often the screens ask. Granting (the Award in the winner's list and his
// experience) happens once per season: the first FindAwardWinners of a season
// year grants, later ones that choose the same winners only choose again. A
// league loaded in the meantime has players of its own, so its pass grants.
// What was granted is not saved. The owner of the running league (flow's
// GameSession) holds the record and binds it to the league root.
//
// Walking order is division by division, each division's teams in order; a
// candidate replaces the leader only with a strictly higher score, so on
// equal scores the player met first keeps the award.
class AwardsManager {
public:
    // Experience weights of the most-valuable-player score (those of a game line).
    static constexpr int PK_XP = PlayerGameStats::PK_XP;
    static constexpr int PBB_XP = PlayerGameStats::PBB_XP;
    static constexpr int IP_XP = PlayerGameStats::IP_XP;
    static constexpr int SV_XP = PlayerGameStats::SV_XP;
    static constexpr int HR_XP = PlayerGameStats::HR_XP;
    static constexpr int BK_XP = PlayerGameStats::BK_XP;
    static constexpr int BBB_XP = PlayerGameStats::BBB_XP;
    static constexpr int AB_XP = PlayerGameStats::AB_XP;
    static constexpr int H_XP = PlayerGameStats::H_XP;
    static constexpr int DOUBLES_XP = PlayerGameStats::DOUBLES_XP;
    static constexpr int TRIPLES_XP = PlayerGameStats::TRIPLES_XP;
    static constexpr int HOMERS_XP = PlayerGameStats::HOMERS_XP;
    static constexpr int SB_XP = PlayerGameStats::SB_XP;
    static constexpr int CS_XP = PlayerGameStats::CS_XP;
    // Experience that comes with an award.
    static constexpr int kAwardXp = 50;
    static constexpr int kMvpXp = 100;

    /* the pass */
    // Chooses all eight winners; grants them unless this season's were granted.
    void FindAwardWinners();
    // Chooses without granting.
    void ChooseAwardWinners();
    // Grants the chosen winners once per season year; false when already done.
    bool GrantAwards();

    /* choosing, one league at a time (the first league's fields when `l` is
       the league root's first league, else the second's) */
    void FindLeagueHOTY(const League& l);
    void FindLeaguePOTY(const League& l);
    // Leaves the league's rookie field as it was when the league has no rookie.
    void FindLeagueROTY(const League& l);
    void FindLeagueMVPs();

    /* scores */
    // The most-valuable-player score of `p`'s season line.
    static double SumXP(const Player& p);
    static int HitterScore(const Player& p);
    static int PitcherScore(const Player& p);
    static int RookieScore(const Player& p);

    // The league it is bound to (Pennantry::BindServices), or null.
    Pennantry* pny = nullptr;
    PlayerPtr WVR_Hitter;
    PlayerPtr WVR_Pitcher;
    PlayerPtr WVR_Rookie;
    PlayerPtr WVR_MVP;
    PlayerPtr EVR_Hitter;
    PlayerPtr EVR_Pitcher;
    PlayerPtr EVR_Rookie;
    PlayerPtr EVR_MVP;

private:
    bool IsFirstLeague(const League& l) const;
    int SeasonYear() const;
    std::array<PlayerPtr, 8> Winners() const;

    // Whether the last choosing found a rookie in the first and second league.
    std::array<bool, 2> rookieChosen_{};
    // The season year whose awards were granted; none yet.
    int grantedYear_ = -1;
    // The eight winners granted then, in the order of the fields.
    std::array<PlayerPtr, 8> granted_{};
};

}  // namespace pennantry
