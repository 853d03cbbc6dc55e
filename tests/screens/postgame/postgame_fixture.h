#pragma once

#include <string>

#include "flow/scene_names.h"
#include "screens/postgame/postgame_scene.h"
#include "support/finished_game.h"
#include "support/screen_day.h"
#include "support/screen_test.h"

namespace pennantry::postgame_test {

// The post-game screen on a new franchise, with stand-ins for the event card
// and the hub it leads to (a test that needs the app without the event card
// builds its own).
class PostGameTest : public screen_test::ScreenTest {
protected:
    explicit PostGameTest(bool withEventCard = true)
    {
        if (withEventCard) {
            RegisterStandIns({scenes::kFranchiseEvent});
        }
        Register(scenes::kPostGame, BuildPostGameScene);
        RegisterStandIns({scenes::kFranchiseHome});
    }

    // The line score's board of `innings` and one of its cells.
    std::string Board(int innings, const std::string& cell) const
    {
        const std::string board = innings == 6 ? postgame::kBoxscore6 : postgame::kBoxscore9;
        return driver.ReadText(board + "/" + cell);
    }
    // The results' row `row` and one of its labels.
    std::string Result(int row, const char* label) const
    {
        return driver.ReadText(std::string(postgame::kResultRows) + "/row" + std::to_string(row) + "/" + label);
    }
    std::string Card(const std::string& label) const
    {
        return driver.ReadText(std::string(postgame::kLevelUpCard) + "/" + label);
    }
    std::string CardPath(const std::string& child) const { return std::string(postgame::kLevelUpCard) + "/" + child; }

    // From the line score through the results and every level-up card, each
    // taking its first rating that can rise, to the screen's completion.
    void PageThrough() { screen_day::PageThroughPostGame(driver); }
};

}  // namespace pennantry::postgame_test
