/*
 * Picks out moments of a running game by polling: the caller steps the game and calls Look, which
 * compares the game's state with what earlier calls noted and has Save write a frame that is due.
 * The notes are never reset for another game, so each game needs its own object.
 */
#include "tools/cli/game_shots.h"

#include <filesystem>
#include <stdexcept>

#include "engine/backend/software_canvas.h"
#include "engine/scene/clock.h"
#include "field/game/game_manager.h"
#include "field/harness/headless_game.h"

namespace pennantry::cli {

namespace {

// Balls in play saved, and how long after contact (the ball well on its way
// and the fielders going).
constexpr int kPlaysToSave = 3;
constexpr double kAfterContactSeconds = 0.8;

}  // namespace

// Park 7 gives the prefix "park07", so its pitch frame is named "park07-pitch.png"; park 12 gives
// "park12".
GameShots::GameShots(HeadlessGame& game, std::string folder, int park)
    : game_(game), folder_(std::move(folder)), prefix_("park" + std::string(park < 10 ? "0" : "") + std::to_string(park))
{
    std::filesystem::create_directories(folder_);
}

void GameShots::Look()
{
    if (game_.Finished() || GameManager::Instance == nullptr) {
        return;
    }
    const GameManager& g = game_.game();
    const int64_t now = game_.app().clock().ticks();
    if (!pitchSaved_ && g.PitchAllowed()) {
        pitchSaved_ = true;
        Save("pitch");
    }
    if (g.state != GameState::InPlay) {
        // Forgets the contact tick, so the next ball in play is timed from its own start.
        inPlaySince_ = -1;
        return;
    }
    if (inPlaySince_ < 0) {
        inPlaySince_ = now;
        playSaved_ = false;
    }
    // Tests for "at least" because a look may not fall on the exact tick; playSaved_ then stops
    // repeats. A ball dead sooner gets no frame and uses up none of the three.
    if (playsSaved_ < kPlaysToSave && !playSaved_ && now - inPlaySince_ >= engine::SecondsToTicks(kAfterContactSeconds)) {
        playSaved_ = true;
        playsSaved_ += 1;
        Save("play-" + std::to_string(playsSaved_));
    }
}

void GameShots::Save(const std::string& what)
{
    const std::string path = (std::filesystem::path(folder_) / (prefix_ + "-" + what + ".png")).string();
    std::string error;
    if (!engine::RenderToPng(game_.app(), path, error)) {
        throw std::runtime_error(error);
    }
    saved_.push_back(path);
}

}  // namespace pennantry::cli
