#pragma once

#include <memory>

#include "field/park/field_ballpark_showcases.h"
#include "flow/scene_names.h"
#include "screens/pregame/pregame_scene.h"
#include "support/screen_test.h"

namespace pennantry::pregame_test {

// The pre-game screen on a new franchise, with the parks of the ballpark
// files and a stand-in for the post-game screen it leads to.
class PreGameTest : public screen_test::ScreenTest {
protected:
    PreGameTest()
    {
        app.AddSystem(std::make_unique<FieldBallparkShowcases>());
        Register(scenes::kPreGame, BuildPreGameScene);
        RegisterStandIns({scenes::kPostGame});
    }

    // The first day from `from` on which the user team plays at home, or away.
    int DayWhereUserIs(bool atHome, int from = 0) const
    {
        const auto& games = pny.schedule.User_Schedule;
        for (int d = from; d < static_cast<int>(games.size()); ++d) {
            if ((games[static_cast<size_t>(d)][Schedule::home_index] == pny.userTeam) == atHome) {
                return d;
            }
        }
        return -1;
    }
};

}  // namespace pennantry::pregame_test
