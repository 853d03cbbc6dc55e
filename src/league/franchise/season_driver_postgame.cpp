// The post-game screen's bookkeeping of the user team's game, as plain steps.
#include <array>
#include <string>
#include <vector>

#include "league/core/pennantry.h"
#include "league/game/player_game_stats.h"
#include "league/franchise/season_driver.h"
#include "league/game/simulate_game.h"

namespace pennantry {

namespace postgame {

namespace {

using State = FranchiseManager::FranchiseState;
using SubState = FranchiseManager::FranchiseSubState;

Team* Winner(const Matchup& m) { return m.homeRuns > m.awayRuns ? m.homeTeam : m.awayTeam; }
Team* Loser(const Matchup& m) { return m.homeRuns > m.awayRuns ? m.awayTeam : m.homeTeam; }

// The user's result in the current pairing: his entry alive or out, the opponent's the other way.
void MarkPairing(Pennantry& pny, bool userAlive)
{
    for (const auto& entry : pny.playoffs.GetCurrentGameOpponent(pny.userTeam)) {
        if (entry != nullptr) {
            // The two comparisons cover all four cases. With userAlive true, the user's entry gets
            // true == true and the opponent's false == true, so the opponent is out; with
            // userAlive false both results flip.
            entry->alive = (entry->team == pny.userTeam) == userAlive;
        }
    }
}

void EnterOffseasonAfterFinal(FranchiseManager& fm)
{
    fm.UpdateFranchiseState(State::offSeason);
    // The substate is written last, so championship stands whatever UpdateFranchiseState leaves
    // there.
    fm.substate = SubState::championship;
}

// One result row: the game's experience, the season line of a played game,
// and whether he reached his next level.
void ExperienceRow(Pennantry& pny, const PlayerPtr& p, const PlayerGameStats& line, std::vector<PlayerPtr>& levelUps)
{
    const double gained = line.SumGameXP();
    // The sum is truncated to a whole number: 10 experience plus 7.6 gained leaves 17.
    p->current_xp = static_cast<int>(gained + static_cast<double>(p->current_xp));
    if (!pny.matchup.cpuGame) {
        // A played game's season lines follow the simulator's rule for its own games.
        pny.Simulator().SavePlayerStats(*p, line);
    }
    // Reaching the threshold exactly is enough. The experience is not spent here; the player is
    // just put on the list that GiveGameExperience returns.
    if (p->current_xp >= p->level_up_xp) {
        levelUps.push_back(p);
    }
}

}  // namespace

bool UserWon(const Pennantry& pny) { return Winner(pny.matchup) == pny.userTeam; }

bool UpdateTeamRecords(Pennantry& pny)
{
    auto& fm = pny.franchiseManager;
    const Matchup& m = pny.matchup;
    const bool inPostSeason = fm.state == State::postSeason;
    const bool finals = inPostSeason && pny.playoffs.round == Round::finals;
    if (finals) {
        pny.playoffs.SetChampion(Winner(m));
    }
    if (m.cpuGame) {
        // The simulator has recorded the teams' wins and losses already.
        pny.GM.simmedGames += 1;
    } else {
        Winner(m)->wins += 1;
        Loser(m)->losses += 1;
    }
    bool eliminated = false;
    // The GM's own record is counted for simulated and played games alike; only the teams' records
    // above depend on cpuGame.
    if (UserWon(pny)) {
        pny.GM.wins += 1;
        if (inPostSeason) {
            pny.achievements.WonPlayoffGame();
            MarkPairing(pny, true);
            if (finals) {
                pny.achievements.WonChampionship();
                EnterOffseasonAfterFinal(fm);
            }
        }
    } else {
        pny.GM.losses += 1;
        if (inPostSeason) {
            // A lost final counts as elimination as well, so a true result can come with the
            // offseason already entered.
            eliminated = true;
            MarkPairing(pny, false);
            if (finals) {
                EnterOffseasonAfterFinal(fm);
            }
        }
    }
    return eliminated;
}

void RecomputeUserMeters(Pennantry& pny)
{
    Team* user = pny.userTeam;
    if (user == nullptr) {
        return;
    }
    user->UpdateSalary();
    user->morale.CaclulateTeamMorale();
    user->fanbase.CalculateFanbaseSupport();
    user->owner.CalculateOwnerSupport();
}

int PayBytesReward(Pennantry& pny)
{
    Team* user = pny.userTeam;
    if (user == nullptr) {
        return 0;
    }
    // Single precision, in this order, truncated: as the reward has always been paid.
    const float reward = user->morale.byteMult * static_cast<float>(Bytes::base_byte_gain) * user->fanbase.byteMult;
    // The cast drops the fraction instead of rounding: 104.9 pays 104. Double precision or another
    // order of multiplication could land on the other side of a whole number and change the
    // payout.
    const int bytes = static_cast<int>(reward);
    pny.bytes.AddBytes(bytes);
    return bytes;
}

std::string GameResultLine(const Pennantry& pny)
{
    const Matchup& m = pny.matchup;
    // The score is in home-away order whichever side the user is on. At a home team coded ABC that
    // wins 5-3, with difficulty value 0 and nine innings, the line reads "@ ABC 5-3 D1 9i", with a
    // star added for a simulated game.
    std::string line = m.homeTeam == pny.userTeam ? "v " + m.awayTeam->location_code : "@ " + m.homeTeam->location_code;
    line += " " + std::to_string(m.homeRuns) + "-" + std::to_string(m.awayRuns);
    line += " D" + std::to_string(static_cast<int>(pny.settings.difficulty) + 1);
    line += " " + std::to_string(pny.settings.Innings) + "i";
    if (m.cpuGame) {
        line += "*";
    }
    return line;
}

std::vector<PlayerPtr> GiveGameExperience(Pennantry& pny)
{
    std::vector<PlayerPtr> levelUps;
    Team* user = pny.userTeam;
    if (user == nullptr) {
        return levelUps;
    }
    auto& lines = pny.matchup.PlayerStats;
    constexpr size_t kLineupRows = 9;
    for (size_t i = 0; i < user->lineup.size() && i < kLineupRows; ++i) {
        const PlayerPtr& p = user->lineup[i];
        if (p == nullptr) {
            continue;
        }
        if (const PlayerGameStats* line = lines.Find(p.get())) {
            ExperienceRow(pny, p, *line, levelUps);
        }
    }
    // The starter's row, then one row for relievers: each reliever in turn
    // until the first who recorded an out.
    std::vector<PlayerPtr> pitched;
    // The rotation is read first, so a starter who pitched stands ahead of the relievers, as the
    // loop below expects at index 0.
    for (const auto* list : {&user->rotation, &user->bullpen}) {
        for (const PlayerPtr& p : *list) {
            if (p != nullptr && lines.Contains(p.get())) {
                pitched.push_back(p);
            }
        }
    }
    for (size_t i = 0; i < pitched.size(); ++i) {
        // Find cannot return null here, since just the players with a line were collected.
        const PlayerGameStats& line = *lines.Find(pitched[i].get());
        ExperienceRow(pny, pitched[i], line, levelUps);
        // Index 0 does not end the loop, even with outs. Given a starter, a reliever with 0 outs,
        // one with 3 and one with 2, the first three get rows and the fourth does not.
        if (i > 0 && line.outsRecorded > 0) {
            break;
        }
    }
    return levelUps;
}

bool AutoLevelUp(Player& p)
{
    struct Choice {
        int* rating;
        const int* potential;
    };
    const std::array<Choice, 4> choices =
        p.IsPitcher() ? std::array<Choice, 4>{{{&p.velo, &p.velo_potential},
                                               {&p.movement, &p.movement_potential},
                                               {&p.control, &p.control_potential},
                                               {&p.stamina, &p.stamina_potential}}}
                      : std::array<Choice, 4>{{{&p.hit, &p.hit_potential},
                                               {&p.power, &p.power_potential},
                                               {&p.speed, &p.speed_potential},
                                               {&p.defense, &p.defense_potential}}};
    // One point goes to the first rating below its potential, in the listed order: a pitcher with
    // velo 50 of 50 and movement 45 of 55 ends with movement 46. With all four at their potential
    // the player is left unchanged and the result is false.
    for (const Choice& c : choices) {
        if (*c.rating < *c.potential) {
            *c.rating += 1;
            p.RecalculateFV();
            p.LevelUp();
            return true;
        }
    }
    return false;
}

}  // namespace postgame

}  // namespace pennantry
