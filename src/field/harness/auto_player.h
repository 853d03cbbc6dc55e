#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "field/harness/auto_batter.h"

namespace engine {
class App;
class TestDriver;
}  // namespace engine

namespace pennantry {

class HeadlessGame;

// How the headless player bats: never swings, or as a fair human hitter
// (AutoBatter). In the derby, where a take can never end the game, the
// never-swinging player swings too, at every pitch.
enum class BattingPolicy { Never, Auto };

// "never" or "auto"; false for anything else.
bool ParseBattingPolicy(std::string_view text, BattingPolicy& policy);

struct AutoPlayResult {
    bool finished = false;     // the post-game scene was reached
    double gameSeconds = 0;    // game time from the first frame to the end
    double longestPlaySeconds = 0;  // from a pitch to the next pitch allowed
    int plays = 0;             // pitches thrown by the user's opponent
    int simulatedHalves = 0;
};

// A player of an opened game, through the game's controls: Pitch when the
// button would take it, Swing by the policy, Sim Inning and Continue on the
// simulation panel. His batting draws come from their own stream seeded
// with `seed`, so the game's draws stay its own.
class AutoPlayer {
public:
    AutoPlayer(HeadlessGame& game, BattingPolicy policy, uint64_t seed);
    // A player of a game that runs elsewhere (in the window, or a game scene
    // opened by the pre-game's Play): he reads the scene through `driver`,
    // and his game time counts from now.
    AutoPlayer(engine::App& app, engine::TestDriver& driver, BattingPolicy policy, uint64_t seed);

    // Once a frame of the game scene: the control to press now, or empty to
    // let the frame pass.
    std::string_view Decide();
    // Headless: one frame, a press or a frame of waiting. False once the
    // game is over (the post-game scene is open).
    bool Step();
    const AutoPlayResult& result() const { return result_; }

private:
    bool Finished() const;
    double GameSeconds() const;

    HeadlessGame* game_ = nullptr;
    engine::App& app_;
    engine::TestDriver& driver_;
    int64_t openedAt_ = 0;
    BattingPolicy policy_;
    AutoBatter batter_;
    AutoPlayResult result_;
    int64_t pitchedAt_ = -1;
    bool batting_ = false;  // he may still swing at this pitch
};

// Plays an opened game to its end (or `limitSeconds` of game time), calling
// `afterStep` (when set) after each of the player's steps.
AutoPlayResult PlayToTheEnd(HeadlessGame& game, BattingPolicy policy, uint64_t seed, double limitSeconds,
                            const std::function<void()>& afterStep = {});

}  // namespace pennantry
