/*
 * Ties the services to the league for the session's lifetime.
 */
#include "flow/game_session.h"

#include <utility>

namespace pennantry {

GameSession::GameSession() : GameSession(nullptr) {}

GameSession::GameSession(std::unique_ptr<SaveService> saves) : saves_(std::move(saves))
{
    if (saves_ != nullptr) {
        installed_.emplace(*saves_);
    }
    league_.BindServices({.generator = &generator_, .simulator = &simulator_, .awards = &awards_});
}

GameSession::~GameSession()
{
    league_.UnbindServices();
    // Released while `saves_` still exists, since it was made from `*saves_`.
    installed_.reset();
}

}  // namespace pennantry
