#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/app.h"
#include "engine/ui/test_driver.h"
#include "field/harness/event_log.h"
#include "league/core/pennantry_settings.h"

namespace pennantry {

class GameManager;
class GameSession;
class SimulationPanel;

// How a headless played game is made.
struct PlayedGameSetup {
    // Seeds both random streams (and, for a league made here, the league).
    uint64_t seed = 1;
    int park = 1;
    int innings = 9;
    bool quickCounts = false;
    PennantrySettings::Difficulty difficulty = PennantrySettings::Difficulty::normal;
    // Whether the user's team bats last; none keeps the day's schedule.
    std::optional<bool> userHome;
};

// A played game run headless, for tests and tools: the game scene "Game - N"
// on a league, stepped frame by frame on the game clock, its buttons pressed
// as a player would, the rules' draws forced by name, and an ordered log of
// everything it announced. "PostGame" is an empty stand-in whose load marks
// the game's end.
class HeadlessGame {
public:
    // A league generated from the seed as a new franchise, with the first
    // team of the league file as the user's, playing its first game.
    explicit HeadlessGame(const PlayedGameSetup& setup);
    // The user's game of the day of the caller's league (set up as the
    // pre-game does).
    HeadlessGame(GameSession& session, const PlayedGameSetup& setup);
    ~HeadlessGame();
    HeadlessGame(const HeadlessGame&) = delete;
    HeadlessGame& operator=(const HeadlessGame&) = delete;

    // Runs after the game scene is built, before its objects start (tests
    // put stand-ins in the controller's roles here).
    std::function<void(engine::Scene&)> onBuilt;

    /* running */
    // Loads the game scene and runs its first frame.
    void Open();
    void Frames(int count);
    // Runs frames until `done` holds (checked before each frame) or
    // `limitSeconds` of game time have passed; false at the limit.
    bool RunUntil(const std::function<bool()>& done, double limitSeconds);
    // Game seconds since Open.
    double GameSeconds() const;
    // The post-game scene was loaded: the game is over.
    bool Finished() const;

    /* the player's hands (each runs one frame) */
    bool Press(std::string_view control);
    bool Hold(std::string_view control);
    void Release();
    // The next draws named `draw` of the rules stream give `values`.
    void Force(std::string draw, std::vector<double> values);

    /* reading */
    GameManager& game() const;
    SimulationPanel& panel() const;
    GameSession& session() const { return *session_; }
    engine::App& app() { return app_; }
    engine::TestDriver& driver() { return driver_; }
    EventLog& log() { return *log_; }
    bool Shown(std::string_view control) const;

private:
    void Prepare(const PlayedGameSetup& setup);

    std::unique_ptr<GameSession> ownSession_;
    GameSession* session_ = nullptr;
    engine::App app_;
    engine::TestDriver driver_{app_};
    std::unique_ptr<EventLog> log_;
    int park_ = 1;
    int64_t openedAtTick_ = 0;
};

}  // namespace pennantry
