/*
 * Connects a league to its services and disconnects it again. BindServices stores the set and
 * points each given service back at the league; UnbindServices undoes both directions, working
 * from the stored pointers and then clearing them, so a second call does nothing. Generator and
 * Simulator go through Bound, which turns a null pointer into an error.
 */
#include <stdexcept>
#include <string>

#include "league/core/pennantry.h"
#include "league/game/simulate_game.h"
#include "league/generation/create_team_players.h"
#include "league/season/awards_manager.h"

namespace pennantry {

namespace {

template <class Service>
Service& Bound(Service* service, const char* name)
{
    if (service == nullptr) {
        throw std::logic_error(std::string("the league has no ") + name + " bound (Pennantry::BindServices)");
    }
    return *service;
}

}  // namespace

void Pennantry::BindServices(const LeagueServices& services)
{
    // One stored pointer is enough to count as bound; a set with all three null leaves the league
    // open to a later binding.
    if (services_.generator != nullptr || services_.simulator != nullptr || services_.awards != nullptr) {
        throw std::logic_error("the league's services are bound already");
    }
    // Stored before the calls below, so Generator and Simulator already answer while a service is
    // being attached.
    services_ = services;
    if (services_.generator != nullptr) {
        services_.generator->Attach(*this);
    }
    if (services_.simulator != nullptr) {
        services_.simulator->Bind(*this);
    }
    if (services_.awards != nullptr) {
        services_.awards->pny = this;
        franchiseManager.awardsManager = services_.awards;
    }
}

void Pennantry::UnbindServices()
{
    if (services_.awards != nullptr) {
        franchiseManager.awardsManager = nullptr;
        services_.awards->pny = nullptr;
    }
    if (services_.simulator != nullptr) {
        services_.simulator->Unbind();
    }
    if (services_.generator != nullptr) {
        services_.generator->Detach(*this);
    }
    services_ = {};
}

CreateTeamPlayers& Pennantry::Generator() const { return Bound(services_.generator, "player generator"); }

SimulateGame& Pennantry::Simulator() const { return Bound(services_.simulator, "game simulator"); }

}  // namespace pennantry
