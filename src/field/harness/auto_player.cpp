/*
 * Plays an opened game through its on-screen controls, one click or one frame at a time. Step asks
 * Decide for a control, clicks it, and runs a plain frame when there is none or the click is
 * refused. Decide looks at the visible panels first, then at whether a pitch is allowed, then at
 * the ball in flight, which it hands to the batter for a swing decision. PlayToTheEnd repeats Step
 * until the game is over or the time limit is reached.
 */
#include "field/harness/auto_player.h"

#include <algorithm>
#include <optional>

#include "engine/physics/collider_2d.h"
#include "engine/scene/app.h"
#include "engine/scene/clock.h"
#include "engine/scene/node.h"
#include "engine/ui/test_driver.h"
#include "field/game/game_manager.h"
#include "field/game/game_scene.h"
#include "field/harness/headless_game.h"
#include "field/plate/batter_controller.h"
#include "field/plate/pitch_traverse_trajectory.h"
#include "field/plate/strike_zone.h"
#include "flow/scene_names.h"

namespace pennantry {

namespace {

// What is on the screen at the plate while a pitch flies: nothing while none does.
std::optional<PlateView> LookAtThePlate()
{
    const pitchTraverseTrajectory* pitch = pitchTraverseTrajectory::Instance.get();
    // If a piece is missing there is no view, and Decide tries again on the next frame with
    // batting_ still set.
    if (pitch == nullptr || !pitch->InFlight() || pitch->ball == nullptr || !BatterController::Instance ||
        !StrikeZone::Instance) {
        return std::nullopt;
    }
    const auto* ball = pitch->ball->GetComponent<engine::Collider2D>();
    const auto* bat = BatterController::Instance->node().GetComponent<engine::Collider2D>();
    const auto* zone = StrikeZone::Instance->node().GetComponent<engine::Collider2D>();
    if (ball == nullptr || bat == nullptr || zone == nullptr) {
        return std::nullopt;
    }
    const engine::Aabb ballBounds = ball->Bounds();
    return PlateView{pitch->ball->WorldPosition(), ballBounds.Size().y / 2, bat->Bounds(), zone->Bounds()};
}

}  // namespace

bool ParseBattingPolicy(std::string_view text, BattingPolicy& policy)
{
    if (text == "never") {
        policy = BattingPolicy::Never;
        return true;
    }
    if (text == "auto") {
        policy = BattingPolicy::Auto;
        return true;
    }
    return false;
}

AutoPlayer::AutoPlayer(HeadlessGame& game, BattingPolicy policy, uint64_t seed)
    : AutoPlayer(game.app(), game.driver(), policy, seed)
{
    // With game_ set, Finished and GameSeconds ask the headless game; with it null they use the
    // scene name and the ticks since openedAt_.
    game_ = &game;
}

AutoPlayer::AutoPlayer(engine::App& app, engine::TestDriver& driver, BattingPolicy policy, uint64_t seed)
    : app_(app), driver_(driver), openedAt_(app.clock().ticks()), policy_(policy), batter_(seed ^ 0x5eedba77ULL)
{
}

bool AutoPlayer::Finished() const
{
    return game_ != nullptr ? game_->Finished() : app_.sceneName() == scenes::kPostGame;
}

double AutoPlayer::GameSeconds() const
{
    return game_ != nullptr ? game_->GameSeconds() : engine::TicksToSeconds(app_.clock().ticks() - openedAt_);
}

// The caller makes sure that GameManager::Instance exists, as Step does before calling.
std::string_view AutoPlayer::Decide()
{
    const int64_t now = app_.clock().ticks();
    const GameManager& g = *GameManager::Instance;
    if (driver_.Visible(game_controls::kDerbyChooser)) {
        // The derby is batted by the top of the order.
        return game_controls::kDerbyFirstBatter;
    }
    if (driver_.Visible(game_controls::kSimPanel)) {
        if (driver_.Visible(game_controls::kContinue)) {
            result_.simulatedHalves += 1;
            return game_controls::kContinue;
        }
        return driver_.Interactable(game_controls::kSimInning) ? game_controls::kSimInning : "";
    }
    if (g.PitchAllowed()) {
        // pitchedAt_ is -1 until the first pitch, so nothing is measured before it. Afterwards a
        // pitch allowed 12 s after the last one gives a play of 12 s, whatever happened in
        // between.
        if (pitchedAt_ >= 0) {
            result_.longestPlaySeconds = std::max(result_.longestPlaySeconds, engine::TicksToSeconds(now - pitchedAt_));
        }
        pitchedAt_ = now;
        result_.plays += 1;
        batting_ = policy_ == BattingPolicy::Auto || g.homerunderby;
        batter_.NewPitch();
        return game_controls::kPitch;
    }
    if (batting_ && g.state == GameState::MidPitch) {
        if (const std::optional<PlateView> view = LookAtThePlate()) {
            const bool swing = batter_.SwingNow(now, *view, g.homerunderby);
            // Once he has decided, swing or take, batting_ drops and he leaves the rest of this
            // pitch alone.
            batting_ = !batter_.Decided();
            if (swing) {
                return game_controls::kSwing;
            }
        }
    }
    return "";
}

bool AutoPlayer::Step()
{
    if (Finished() || !GameManager::Instance) {
        result_.finished = Finished();
        result_.gameSeconds = GameSeconds();
        return false;
    }
    const std::string_view press = Decide();
    // A refused press runs no frame: the game's clock must still move on.
    if (press.empty() || !driver_.TryClick(press)) {
        app_.RunFrames(1);
    }
    result_.gameSeconds = GameSeconds();
    return true;
}

AutoPlayResult PlayToTheEnd(HeadlessGame& game, BattingPolicy policy, uint64_t seed, double limitSeconds,
                            const std::function<void()>& afterStep)
{
    AutoPlayer player(game, policy, seed);
    // The limit counts from this call, not from the game's opening, and is tested between steps,
    // so the last step may run past it.
    const int64_t limit = game.app().clock().ticks() + engine::SecondsToTicks(limitSeconds);
    while (game.app().clock().ticks() < limit && player.Step()) {
        if (afterStep) {
            afterStep();
        }
    }
    AutoPlayResult result = player.result();
    // A loop stopped by the limit does not reach the branch of Step that sets finished, so both
    // values are read from the game itself.
    result.finished = game.Finished();
    result.gameSeconds = game.GameSeconds();
    return result;
}

}  // namespace pennantry
