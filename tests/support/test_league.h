#pragma once

#include <string>

#include "flow/game_session.h"
#include "league/core/division.h"
#include "league/core/league.h"
#include "league/core/pennantry.h"
#include "league/team/team.h"

namespace pennantry::testing {

// A league root with the league's shape built in code (two leagues of four
// divisions of four teams, codes "E00".."E33" and "W00".."W33" by division
// and place), so a test does not depend on the league file.
inline void BuildTestLeague(Pennantry& pny)
{
    for (League* league : {&pny.EVR, &pny.WVR}) {
        const char prefix = league == &pny.EVR ? 'E' : 'W';
        for (int d = 0; d < 4; ++d) {
            Division& division = pny.NewDivision(*league);
            division.division_name = std::string(1, prefix) + "-div-" + std::to_string(d);
            for (int t = 0; t < 4; ++t) {
                Team& team = pny.NewTeam();
                team.ogLocCode = std::string(1, prefix) + std::to_string(d) + std::to_string(t);
                team.location_code = team.ogLocCode;
                team.OgLocation = "Team " + team.ogLocCode;
                team.location = team.OgLocation;
                team.league = league;
                team.division = &division;
                division.teams.push_back(&team);
            }
        }
    }
    pny.LoadTeamsDict();
}

// A test league in a session of its own (nothing saved), its services bound.
struct TestLeague {
    TestLeague() { BuildTestLeague(pny); }
    TestLeague(const TestLeague&) = delete;
    TestLeague& operator=(const TestLeague&) = delete;

    CreateTeamPlayers& generator() { return session.generator(); }

    GameSession session;
    Pennantry& pny = session.league();
};

}  // namespace pennantry::testing
