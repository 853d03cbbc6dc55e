#pragma once

// A small league for the simulator, bracket, award and repair tests: two
// leagues of four divisions of four teams, each with a complete roster of
// players made by Player::InitPlayer and then given plain ratings, so that a
// scripted plate appearance does not depend on the roll.

#include <array>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/random.h"
#include "flow/game_session.h"
#include "league/core/pennantry.h"
#include "league/generation/new_league.h"
#include "league/player/player.h"
#include "league/game/simulate_game.h"
#include "league/team/team.h"
#include "support/roster_fixture.h"
#include "support/test_league.h"

namespace pennantry::test {

// The hitters in the order the tests rely on: the DH bats ninth.
inline constexpr std::array<std::string_view, 9> kHitterPositions = {"C",  "1B", "2B", "3B", "SS",
                                                                     "LF", "CF", "RF", "DH"};

inline PlayerPtr MakePlayer(std::string_view pos, std::string fname = "Test", std::string lname = "Player")
{
    auto p = std::make_shared<Player>();
    p->InitPlayer(50, 50, "USA", std::move(fname), std::move(lname), Gender::male, 1, 1, std::string(pos),
                  kNewFranchiseYear);
    roster_fixture::GivePlainRatings(*p);
    return p;
}

// Fifteen players: the nine hitters, three starters and three relievers.
inline void FillRoster(Team& team)
{
    team.ClearTeam();
    int n = 0;
    for (std::string_view pos : kHitterPositions) {
        team.players.push_back(MakePlayer(pos, team.ogLocCode, "H" + std::to_string(n++)));
    }
    for (int i = 0; i < 3; ++i) {
        team.players.push_back(MakePlayer("SP", team.ogLocCode, "SP" + std::to_string(i)));
    }
    for (int i = 0; i < 3; ++i) {
        team.players.push_back(MakePlayer("RP", team.ogLocCode, "RP" + std::to_string(i)));
    }
    team.ResetTeam();
    team.SetInitialLineup();
}

// A complete roster whose grades are drawn and whose ratings are rolled by
// InitPlayer, as the generator's would be.
inline void RollRoster(Team& team)
{
    static constexpr std::array<int, 7> kGrades = {20, 30, 40, 50, 60, 70, 80};
    team.ClearTeam();
    auto add = [&team](std::string_view pos) {
        const int fv = kGrades[static_cast<size_t>(engine::RulesRandom().Range(0, 7))];
        auto p = std::make_shared<Player>();
        p->InitPlayer(fv, fv, "USA", "Rolled", "Player", Gender::female, 1, 1, std::string(pos), kNewFranchiseYear);
        team.players.push_back(p);
    };
    for (std::string_view pos : kHitterPositions) {
        add(pos);
    }
    for (std::string_view pos : {"SP", "SP", "SP", "RP", "RP", "RP"}) {
        add(pos);
    }
    team.ResetTeam();
    team.SetInitialLineup();
}

// The hitter of `team` at `pos`.
inline Player& Hitter(Team& team, std::string_view pos)
{
    if (const PlayerPtr p = roster_fixture::FirstAt(team.hitters, pos)) {
        return *p;
    }
    throw std::logic_error("no hitter at " + std::string(pos));
}

struct SimLeague {
    SimLeague()
    {
        testing::BuildTestLeague(pny);
        for (Team* t : pny.teams) {
            FillRoster(*t);
        }
        pny.settings.Innings = 9;
    }

    Team& team(int i) { return *pny.teams[static_cast<size_t>(i)]; }

    engine::ScopedStreams streams{2048};
    GameSession session;
    Pennantry& pny = session.league();
    SimulateGame& sim = session.simulator();
};

}  // namespace pennantry::test
