#pragma once

namespace pennantry {

class AwardsManager;
class CreateTeamPlayers;
class SimulateGame;

// The services a running league uses besides saving: held by the owner of the
// running game (flow's GameSession), bound to the league root in one call
// (Pennantry::BindServices) and reached by the league core only through it.
struct LeagueServices {
    CreateTeamPlayers* generator = nullptr;
    SimulateGame* simulator = nullptr;
    AwardsManager* awards = nullptr;
};

}  // namespace pennantry
