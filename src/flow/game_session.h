#pragma once

#include <memory>
#include <optional>
#include <stdexcept>

#include "league/core/pennantry.h"
#include "league/game/simulate_game.h"
#include "league/generation/create_team_players.h"
#include "league/save/save_service.h"
#include "league/season/awards_manager.h"

namespace pennantry {

// The one owner of a running league: the league root, its save service, the
// simulator, the player generator and the awards record. It binds them in its
// constructor and unbinds them in reverse order when it goes, so that nothing
// it held is left pointing at its league. The game executable makes one for
// the run and hands it to every scene builder; the tools and the tests make
// their own where they need a running league.
//
// The league starts empty: the caller loads the league file (LoadLeagueFile)
// or a save into it.
class GameSession {
public:
    // A league that is never saved: a save it asks for throws std::logic_error
    // (no save service installed) unless the caller installs one.
    GameSession();
    // A league saved through `saves`, installed as the save service for the
    // session's lifetime; the one installed before comes back when it goes.
    explicit GameSession(std::unique_ptr<SaveService> saves);
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    Pennantry& league() { return league_; }
    const Pennantry& league() const { return league_; }
    CreateTeamPlayers& generator() { return generator_; }
    SimulateGame& simulator() { return simulator_; }
    AwardsManager& awards() { return awards_; }
    // The save service as the type it was made as (CountingSaveService,
    // SaveSystem); std::logic_error when the session has none of that type.
    template <class Saves>
    Saves& saves()
    {
        auto* typed = findSaves<Saves>();
        if (typed == nullptr) {
            throw std::logic_error("the session's league is not saved by that kind of save service");
        }
        return *typed;
    }
    // The same, or null when the session's league is saved otherwise or not at all.
    template <class Saves>
    Saves* findSaves()
    {
        return dynamic_cast<Saves*>(saves_.get());
    }

private:
    // Declared in binding order: the league first, so that it is destroyed last.
    Pennantry league_;
    std::unique_ptr<SaveService> saves_;
    CreateTeamPlayers generator_;
    SimulateGame simulator_;
    AwardsManager awards_;
    // Installs `saves_` while the session lives.
    std::optional<SaveService::Scoped> installed_;
};

}  // namespace pennantry
