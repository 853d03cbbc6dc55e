/*
 * Holds one pointer to the installed hooks and falls back to a shared do-nothing object while it
 * is null.
 */
#include "league/game/played_game_hooks.h"

namespace pennantry {

namespace {

PlayedGameHooks& IdleHooks()
{
    static PlayedGameHooks idle;
    return idle;
}

PlayedGameHooks* current = nullptr;

}  // namespace

PlayedGameHooks& PlayedGame() { return current != nullptr ? *current : IdleHooks(); }

// Stores only the address, so the caller keeps ownership and must pass null before the object is
// destroyed.
void SetPlayedGameHooks(PlayedGameHooks* hooks) { current = hooks; }

}  // namespace pennantry
