#pragma once

#include "engine/scene/component.h"
#include "league/save/app_paused.h"

namespace engine {
class Scene;
}

namespace pennantry {

class GameSession;

// Keeps the league when the app loses focus, as AppPaused has it: a menu
// screen saves the whole league and reads it back on return; any other screen
// writes the snapshot only. A scene object of every screen whose league the
// save system keeps.
class FocusSave : public engine::Component {
public:
    FocusSave(Pennantry& pny, SaveSystem& saves) : paused(pny, saves) {}

    void OnApplicationFocus(bool focused) override { paused.OnApplicationFocus(focused); }
    void OnApplicationPause(bool isPaused) override { paused.OnApplicationPause(isPaused); }

    AppPaused paused;
};

// A top-level object "FocusSave" of the scene; none when the session's league
// is not kept by the save system (a league of a test or a tool that saves
// nowhere on disk), which then returns null.
FocusSave* AddFocusSave(engine::Scene& scene, GameSession& session, bool isMenu);

}  // namespace pennantry
