/*
 * Adds a focus-saving node built from the session's league and save system; without a save system
 * it adds nothing, so callers must accept null.
 */
#include "screens/common/focus_save.h"

#include "engine/scene/scene.h"
#include "flow/game_session.h"
#include "league/save/save_system.h"

namespace pennantry {

FocusSave* AddFocusSave(engine::Scene& scene, GameSession& session, bool isMenu)
{
    SaveSystem* saves = session.findSaves<SaveSystem>();
    if (saves == nullptr) {
        return nullptr;
    }
    auto* focus = scene.Add("FocusSave")->AddComponent<FocusSave>(session.league(), *saves);
    focus->paused.isMenu = isMenu;
    return focus;
}

}  // namespace pennantry
