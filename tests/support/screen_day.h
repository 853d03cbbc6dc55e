#pragma once

#include <stdexcept>
#include <string>

#include "engine/ui/test_driver.h"
#include "flow/scene_names.h"
#include "screens/franchise_event/franchise_event_scene.h"
#include "screens/franchise_home/franchise_home_scene.h"
#include "screens/postgame/postgame_scene.h"
#include "screens/pregame/pregame_scene.h"

// A franchise day played through the screens with the UI driver alone, as a
// person plays it; shared by the screen tests and the benchmarks. A screen
// that is not where the day expects it throws std::runtime_error.
namespace pennantry::screen_day {

// The scene `scene` is open after `after`, and has run its first frame (its
// parts have started), as a person sees it before pressing anything.
inline void Arrive(engine::TestDriver& driver, const char* scene, const char* after)
{
    if (driver.SceneName() != scene) {
        throw std::runtime_error(std::string("after ") + after + " the scene is \"" + driver.SceneName() +
                                 "\", not \"" + scene + "\"");
    }
    driver.Frames(1);
}

// Every level-up card: its first rating that can rise, then Continue.
inline void TakeLevelUps(engine::TestDriver& driver)
{
    const std::string card = postgame::kLevelUpCard;
    while (driver.SceneName() == scenes::kPostGame && driver.Visible(postgame::kLevelUpCard)) {
        for (int attr = 1; attr <= 4; ++attr) {
            if (driver.TryClick(card + "/attr" + std::to_string(attr) + "Button")) {
                break;
            }
        }
        driver.Click(postgame::kLevelUpContinue);
    }
}

// The post-game from its line score through the results and the level-up
// cards to its completion (the elimination notice, when it comes, is left open).
inline void PageThroughPostGame(engine::TestDriver& driver)
{
    driver.Click(postgame::kBoxscoreContinue);
    driver.Click(postgame::kResultsContinue);
    TakeLevelUps(driver);
}

// What a day through the screens met on its way.
struct DayTaken {
    bool eliminationNotice = false;
    bool answered = false;
};

// From the hub: Continue, Simulate on the pre-game screen, the post-game
// (taking the elimination notice when it comes), the event card (its first
// answer when it asks a question, then Continue), and the hub again. Each
// screen runs its first frame before anything on it is pressed.
inline DayTaken PlayDay(engine::TestDriver& driver)
{
    DayTaken taken;
    if (driver.SceneName() != scenes::kFranchiseHome) {
        throw std::runtime_error("a day starts on the hub, not on \"" + driver.SceneName() + "\"");
    }
    driver.Click(franchise_home::kContinue);
    Arrive(driver, scenes::kPreGame, "the hub's Continue");
    driver.Click(pregame::kSimulate);
    Arrive(driver, scenes::kPostGame, "Simulate");
    PageThroughPostGame(driver);
    if (driver.SceneName() == scenes::kPostGame && driver.Visible(postgame::kElimination)) {
        taken.eliminationNotice = true;
        driver.Click(postgame::kEliminationContinue);
    }
    Arrive(driver, scenes::kFranchiseEvent, "the post-game");
    if (driver.Visible(franchise_event::kButton1)) {
        taken.answered = true;
        driver.Click(franchise_event::kButton1);
    }
    driver.Click(franchise_event::kButton2);
    Arrive(driver, scenes::kFranchiseHome, "the event card");
    return taken;
}

}  // namespace pennantry::screen_day
