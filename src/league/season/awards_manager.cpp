/*
 * Picks each league's best hitter, pitcher and rookie from the players' latest season lines, then
 * a most valuable player among those three, and gives the winners their awards and experience.
 * ChooseAwardWinners fills the winner fields, with FindLeagueMVPs last because it reads what the
 * other passes stored. GrantAwards works from those fields and remembers the year and winners it
 * served, so that repeating it changes nothing.
 */
#include "league/season/awards_manager.h"

#include <functional>

#include "league/core/division.h"
#include "league/core/league.h"
#include "league/core/league_limits.h"
#include "league/core/pennantry.h"
#include "league/team/team.h"

namespace pennantry {

namespace {

// The last entry of myStats is taken as the season being judged. A player without entries gives
// null, which the scores below turn into 0.
const PlayerStats* SeasonLine(const Player& p) { return p.myStats.empty() ? nullptr : &p.myStats.back(); }

// The player of the league's teams' `list` with the strictly highest score,
// met first on equal scores; null when the lists are empty.
PlayerPtr Best(const League& l, std::vector<PlayerPtr> Team::*list, const std::function<bool(const Player&)>& eligible,
               int (*score)(const Player&))
{
    PlayerPtr leader;
    int leaderScore = 0;
    for (const Division* d : l.divisions) {
        if (d == nullptr) {
            continue;
        }
        for (const Team* t : d->teams) {
            if (t == nullptr) {
                continue;
            }
            for (const PlayerPtr& p : t->*list) {
                if (p == nullptr || !eligible(*p)) {
                    continue;
                }
                const int s = score(*p);
                // The first eligible player leads whatever the score, so the initial 0 is no
                // floor: a pitcher at -3 still wins if the others are lower. The strict comparison
                // keeps the earlier player on a tie.
                if (leader == nullptr || s > leaderScore) {
                    leader = p;
                    leaderScore = s;
                }
            }
        }
    }
    return leader;
}

bool Anyone(const Player&) { return true; }

void Grant(const PlayerPtr& p, AwardType type, int xp)
{
    // A winner may be null, for example when a league's lists held nobody eligible.
    if (p != nullptr) {
        p->AddAward(Award(type));
        AddToCareer(p->current_xp, xp);
    }
}

}  // namespace

/* scores */

int AwardsManager::HitterScore(const Player& p)
{
    const PlayerStats* s = SeasonLine(p);
    // With 150 H, 30 doubles, 5 triples and 20 HR the score is 150 + 60 + 15 + 80 = 305.
    return s == nullptr ? 0 : s->H + 2 * s->doubles + 3 * s->triples + 4 * s->HR;
}

int AwardsManager::PitcherScore(const Player& p)
{
    const PlayerStats* s = SeasonLine(p);
    // Earned runs count against the pitcher, so the score can be negative: 10 IP, 5 K and 18 ER
    // give -3.
    return s == nullptr ? 0 : s->IP + s->K - s->ER;
}

int AwardsManager::RookieScore(const Player& p)
{
    const PlayerStats* s = SeasonLine(p);
    if (s == nullptr) {
        return 0;
    }
    // Every hit counts once, whatever its kind.
    return p.IsPitcher() ? s->IP + s->K + s->SV : s->H + s->doubles + s->triples + s->HR + s->SB;
}

double AwardsManager::SumXP(const Player& p)
{
    const PlayerStats* s = SeasonLine(p);
    if (s == nullptr) {
        return 0;
    }
    int xp = 0;
    if (p.IsPitcher()) {
        // Innings come from whole-number division, so 200 outs count as 66 innings and the two
        // left over earn nothing.
        xp = s->K * PK_XP + s->BB * PBB_XP + IP_XP * (s->outsRecorded / 3) + s->SV * SV_XP + s->HR * HR_XP;
    } else {
        xp = s->K * BK_XP + s->BB * BBB_XP + s->AB * AB_XP + s->H * H_XP + s->doubles * DOUBLES_XP +
             s->triples * TRIPLES_XP + s->HR * HOMERS_XP + s->SB * SB_XP + s->CS * CS_XP;
    }
    return static_cast<double>(xp);
}

/* choosing */

bool AwardsManager::IsFirstLeague(const League& l) const { return pny == nullptr || &l == &pny->EVR; }

int AwardsManager::SeasonYear() const { return pny != nullptr ? pny->franchiseManager.year : 0; }

void AwardsManager::FindLeagueHOTY(const League& l)
{
    PlayerPtr winner = Best(l, &Team::lineup, Anyone, &HitterScore);
    (IsFirstLeague(l) ? EVR_Hitter : WVR_Hitter) = winner;
}

void AwardsManager::FindLeaguePOTY(const League& l)
{
    PlayerPtr winner = Best(l, &Team::pitchers, Anyone, &PitcherScore);
    (IsFirstLeague(l) ? EVR_Pitcher : WVR_Pitcher) = winner;
}

void AwardsManager::FindLeagueROTY(const League& l)
{
    const bool first = IsFirstLeague(l);
    // The search covers all players, so rookie hitters and pitchers compete, each scored by the
    // formula for his role.
    PlayerPtr winner = Best(
        l, &Team::players, [](const Player& p) { return p.years == 0; }, &RookieScore);
    // When no rookie is found, the winner field keeps its earlier player. This flag tells whether
    // the field belongs to the current pass, so check it before using the field.
    rookieChosen_[first ? 0 : 1] = winner != nullptr;
    if (winner != nullptr) {
        (first ? EVR_Rookie : WVR_Rookie) = winner;
    }
}

void AwardsManager::FindLeagueMVPs()
{
    // Only this pass's winners stand: a league without a rookie this season
    // puts up its hitter and pitcher alone.
    auto choose = [](const PlayerPtr& hitter, const PlayerPtr& pitcher, const PlayerPtr& rookie) {
        PlayerPtr mvp = hitter;
        auto score = [](const PlayerPtr& p) { return p == nullptr ? 0 : static_cast<int>(SumXP(*p)); };
        for (const PlayerPtr& challenger : {pitcher, rookie}) {
            // Candidates are compared by SumXP, not by their award scores, and a challenger must
            // be strictly better. With hitter 900, pitcher 950 and rookie 950, the pitcher wins.
            if (challenger != nullptr && (mvp == nullptr || score(challenger) > score(mvp))) {
                mvp = challenger;
            }
        }
        return mvp;
    };
    WVR_MVP = choose(WVR_Hitter, WVR_Pitcher, rookieChosen_[1] ? WVR_Rookie : nullptr);
    EVR_MVP = choose(EVR_Hitter, EVR_Pitcher, rookieChosen_[0] ? EVR_Rookie : nullptr);
}

/* the pass */

void AwardsManager::ChooseAwardWinners()
{
    if (pny == nullptr) {
        return;
    }
    FindLeagueHOTY(pny->EVR);
    FindLeagueHOTY(pny->WVR);
    FindLeaguePOTY(pny->EVR);
    FindLeaguePOTY(pny->WVR);
    FindLeagueROTY(pny->EVR);
    FindLeagueROTY(pny->WVR);
    FindLeagueMVPs();
}

std::array<PlayerPtr, 8> AwardsManager::Winners() const
{
    return {WVR_Hitter, WVR_Pitcher, WVR_Rookie, WVR_MVP, EVR_Hitter, EVR_Pitcher, EVR_Rookie, EVR_MVP};
}

bool AwardsManager::GrantAwards()
{
    // The same year alone is not enough: a save of that season loaded after
    // the grant (another league, or an earlier point of this one) has not had it.
    if (grantedYear_ == SeasonYear() && granted_ == Winners()) {
        return false;
    }
    grantedYear_ = SeasonYear();
    granted_ = Winners();
    // Awards add up: a rookie who is also the best hitter and most valuable player receives three
    // awards and the experience for each.
    Grant(EVR_Hitter, AwardType::HOTY, kAwardXp);
    Grant(WVR_Hitter, AwardType::HOTY, kAwardXp);
    Grant(EVR_Pitcher, AwardType::POTY, kAwardXp);
    Grant(WVR_Pitcher, AwardType::POTY, kAwardXp);
    if (rookieChosen_[0]) {
        Grant(EVR_Rookie, AwardType::ROTY, kAwardXp);
    }
    if (rookieChosen_[1]) {
        Grant(WVR_Rookie, AwardType::ROTY, kAwardXp);
    }
    // The second league's most valuable player is rewarded first.
    Grant(WVR_MVP, AwardType::MVP, kMvpXp);
    Grant(EVR_MVP, AwardType::MVP, kMvpXp);
    return true;
}

void AwardsManager::FindAwardWinners()
{
    ChooseAwardWinners();
    GrantAwards();
}

}  // namespace pennantry
