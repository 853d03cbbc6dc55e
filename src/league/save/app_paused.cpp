/*
 * Writes the league when focus goes and reads it back when focus returns. `wroteSnapshot_` ties
 * the two halves together: a loss sets it after a successful write, and the next regain uses it
 * up.
 */
#include "league/save/app_paused.h"

#include <exception>
#include <string>

#include "engine/core/log.h"
#include "league/core/pennantry.h"
#include "league/save/save_system.h"
#include "league/save/snapshot.h"

namespace pennantry {

void AppPaused::OnApplicationFocus(bool hasFocus)
{
    if (hasFocus) {
        FocusRegained();
    } else {
        FocusLost();
    }
}

// Both halves ask this, so a slot changed between loss and regain also stops the reading.
bool AppPaused::LeagueInPlay() const { return saves_.LeagueActive() && pny_.saveNumber == saves_.ActiveSlot(); }

void AppPaused::FocusLost()
{
    isPaused = true;
    engine::Log("APP PAUSED SAVE");
    // Cleared before the early return and the write, so a skipped or failed save leaves no claim
    // from an earlier loss.
    wroteSnapshot_ = false;
    if (!LeagueInPlay()) {
        return;
    }
    try {
        if (isMenu) {
            saves_.SaveGame(pny_);
        } else {
            saves_.SaveSnapshot(pny_);
        }
        wroteSnapshot_ = true;
    } catch (const std::exception& e) {
        engine::Log(std::string("APP PAUSED SAVE failed: ") + e.what());
    }
}

void AppPaused::FocusRegained()
{
    isPaused = false;
    engine::Log("RELOAD");
    // Only a snapshot this run wrote is read back: at start-up the store may
    // hold an older league of the slot.
    if (!wroteSnapshot_ || !LeagueInPlay()) {
        return;
    }
    // Cleared before reading, so one write is read back at most once, even if the reading throws.
    wroteSnapshot_ = false;
    try {
        if (const auto error = save::RestoreSnapshot(pny_, pny_.saveNumber, saves_.Store())) {
            engine::Log("RELOAD: the snapshot cannot be read, nothing restored: " + *error);
        }
        // Reached even when RestoreSnapshot reports an error, but not when it throws.
        if (isMenu) {
            saves_.HotReload(pny_, std::to_string(pny_.saveNumber), pny_.currentSave);
        }
    } catch (const std::exception& e) {
        engine::Log(std::string("RELOAD failed, the league is unchanged: ") + e.what());
    }
}

}  // namespace pennantry
