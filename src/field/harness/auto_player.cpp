#include "field/harness/auto_player.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/scene/clock.h"
#include "field/game/game_manager.h"
#include "field/game/game_scene.h"
#include "field/harness/headless_game.h"

namespace pennantry {

namespace {

// The swing comes this long after the delivery starts: early, on time or late.
constexpr double kEarliestSwingSeconds = 0.3;
constexpr double kLatestSwingSeconds = 1.3;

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
    : game_(game), policy_(policy), hands_(seed ^ 0x5eedba77ULL)
{
}

bool AutoPlayer::Step()
{
    if (game_.Finished()) {
        result_.finished = true;
        result_.gameSeconds = game_.GameSeconds();
        return false;
    }
    const int64_t now = game_.app().clock().ticks();
    GameManager& g = game_.game();
    if (game_.Shown(game_controls::kSimPanel)) {
        if (game_.Shown(game_controls::kContinue)) {
            result_.simulatedHalves += 1;
            game_.Press(game_controls::kContinue);
        } else if (game_.driver().Interactable(game_controls::kSimInning)) {
            game_.Press(game_controls::kSimInning);
        } else {
            game_.Frames(1);
        }
    } else if (g.PitchAllowed()) {
        if (pitchedAt_ >= 0) {
            result_.longestPlaySeconds = std::max(result_.longestPlaySeconds, engine::TicksToSeconds(now - pitchedAt_));
        }
        pitchedAt_ = now;
        result_.plays += 1;
        const bool swings = policy_ == BattingPolicy::Auto || g.homerunderby;
        swingAt_ = swings ? now + engine::SecondsToTicks(hands_.Real(kEarliestSwingSeconds, kLatestSwingSeconds)) : -1;
        game_.Press(game_controls::kPitch);
    } else if (swingAt_ >= 0 && now >= swingAt_ && g.state == GameState::MidPitch) {
        swingAt_ = -1;
        game_.Press(game_controls::kSwing);
    } else {
        game_.Frames(1);
    }
    result_.gameSeconds = game_.GameSeconds();
    return true;
}

AutoPlayResult PlayToTheEnd(HeadlessGame& game, BattingPolicy policy, uint64_t seed, double limitSeconds,
                            const std::function<void()>& afterStep)
{
    AutoPlayer player(game, policy, seed);
    const int64_t limit = game.app().clock().ticks() + engine::SecondsToTicks(limitSeconds);
    while (game.app().clock().ticks() < limit && player.Step()) {
        if (afterStep) {
            afterStep();
        }
    }
    AutoPlayResult result = player.result();
    result.finished = game.Finished();
    result.gameSeconds = game.GameSeconds();
    return result;
}

}  // namespace pennantry
