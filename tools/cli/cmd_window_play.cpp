// pennantry-cli window-play [--seed S] [--innings 6|9] [--frames DIR]: the
// first game of a new franchise made with this seed, played in the game's
// window by a script that clicks as a player would: Play on the pre-game
// screen, then the space key for Pitch and Swing (the auto-batting policy)
// and clicks on the simulation panel's buttons, to the post-game screen. It saves frames along the way
// and prints how steadily the window kept its 60 frames a second. Needs a
// display (a virtual one will do: xvfb-run).
#include <algorithm>
#include <chrono>
#include <cinttypes>
#include <cstdio>
#include <filesystem>
#include <string>

#include "app/scene_table.h"
#include "engine/backend/window.h"
#include "engine/core/random.h"
#include "engine/gfx/canvas.h"
#include "engine/scene/app.h"
#include "engine/ui/test_driver.h"
#include "engine/ui/ui_system.h"
#include "field/game/game_manager.h"
#include "field/game/game_scene.h"
#include "field/harness/auto_player.h"
#include "flow/game_session.h"
#include "flow/scene_names.h"
#include "league/core/league_file.h"
#include "league/franchise/season_driver.h"
#include "league/save/save_service.h"
#include "tools/cli/command.h"

namespace pennantry::cli {

namespace {

using Clock = std::chrono::steady_clock;

constexpr const char* kPlay = "Canvas/PlayBall";
// Frames shown on each screen before the script acts, and the most a game
// may take (an hour of frames) before the script gives up.
constexpr int64_t kSettleFrames = 30;
constexpr int64_t kFrameLimit = 60 * 60 * 60;
constexpr int kPlaysToSave = 3;
constexpr int64_t kAfterContactFrames = 48;

// What the script has seen of the run.
struct Run {
    std::string folder;
    std::string scene;
    int64_t sceneSince = 0;
    int64_t inPlaySince = -1;
    bool pitchSaved = false;
    int playsSaved = 0;
    bool reachedPostGame = false;
    std::string error;
    // Timing of the frames drawn during the game.
    Clock::time_point last;
    int64_t timed = 0;
    double seconds = 0;
    double longestGapMs = 0;
    int64_t late = 0;  // frames drawn more than 1/60 s and a half after the one before
};

void Save(engine::WindowFrame& frame, Run& run, const std::string& name)
{
    const std::string path = (std::filesystem::path(run.folder) / (name + ".png")).string();
    std::string error;
    if (frame.SavePng(path, error)) {
        std::printf("saved %s\n", path.c_str());
    } else {
        run.error = error;
        frame.Close();
    }
}

void ClickControl(engine::WindowFrame& frame, engine::TestDriver& driver, std::string_view path)
{
    if (engine::Node* n = driver.Find(path); n != nullptr && driver.Interactable(path)) {
        frame.Click(engine::CanvasRect(*n).Center());
    }
}

void Time(Run& run)
{
    const Clock::time_point now = Clock::now();
    if (run.timed > 0) {
        const double gap = std::chrono::duration<double, std::milli>(now - run.last).count();
        run.seconds += gap / 1000;
        run.longestGapMs = std::max(run.longestGapMs, gap);
        run.late += gap > 1000.0 / 60 * 1.5 ? 1 : 0;
    }
    run.last = now;
    run.timed += 1;
}

void InTheGame(engine::WindowFrame& frame, Run& run, engine::TestDriver& driver, AutoPlayer& player, int64_t inScene)
{
    Time(run);
    if (GameManager::Instance == nullptr || inScene < 2) {
        return;
    }
    const GameManager& g = *GameManager::Instance;
    if (!run.pitchSaved && g.PitchAllowed()) {
        run.pitchSaved = true;
        Save(frame, run, "game-pitch");
    }
    if (g.state == GameState::InPlay) {
        run.inPlaySince = run.inPlaySince < 0 ? frame.drawn : run.inPlaySince;
        if (run.playsSaved < kPlaysToSave && frame.drawn - run.inPlaySince == kAfterContactFrames) {
            run.playsSaved += 1;
            Save(frame, run, "game-play-" + std::to_string(run.playsSaved));
        }
    } else {
        run.inPlaySince = -1;
    }
    const std::string_view press = player.Decide();
    if (press == game_controls::kPitch || press == game_controls::kSwing) {
        // As a player at a desktop would: the key works whichever of the two is up.
        frame.PressKey(engine::ControlKey::Space);
    } else if (!press.empty()) {
        ClickControl(frame, driver, press);
    }
}

int RunWindowPlay(const Args& args)
{
    const uint64_t seed = static_cast<uint64_t>(args.Number("--seed", 1, kMaxSeed));
    const long long innings = args.Number("--innings", 6, 9);
    if (innings != 6 && innings != 9) {
        throw UsageError("--innings must be 6 or 9, not " + std::to_string(innings));
    }
    Run run;
    run.folder = args.ValueOr("--frames", "build/window-play");
    std::filesystem::create_directories(run.folder);

    GameSession session(std::make_unique<CountingSaveService>());
    Pennantry& pny = session.league();
    LoadLeagueFile(pny);
    engine::SeedStreams(seed);
    CreateNewFranchise(pny, *pny.teams.front());
    pny.settings.Innings = static_cast<int>(innings);

    engine::App app;
    app.SetCatchErrors(true);
    app.system<engine::UiSystem>();
    RegisterScenes(app, session);
    app.LoadSceneNow(scenes::kPreGame);
    engine::TestDriver driver(app);
    AutoPlayer player(app, driver, BattingPolicy::Auto, seed);

    engine::WindowOptions options;
    options.afterDraw = [&](engine::WindowFrame& frame) {
        if (app.sceneName() != run.scene) {
            run.scene = app.sceneName();
            run.sceneSince = frame.drawn;
        }
        const int64_t inScene = frame.drawn - run.sceneSince;
        if (frame.drawn > kFrameLimit) {
            run.error = "the game did not end within an hour of frames";
            frame.Close();
        } else if (run.scene == scenes::kPreGame) {
            if (inScene == kSettleFrames) {
                Save(frame, run, "pregame");
                ClickControl(frame, driver, kPlay);
            }
        } else if (run.scene.rfind(scenes::kGamePrefix, 0) == 0) {
            InTheGame(frame, run, driver, player, inScene);
        } else if (run.scene == scenes::kPostGame) {
            if (inScene == kSettleFrames) {
                run.reachedPostGame = true;
                Save(frame, run, "postgame");
                frame.Close();
            }
        } else if (inScene == kSettleFrames) {
            Save(frame, run, "unexpected");
            run.error = "the script did not expect the scene \"" + run.scene + "\"";
            frame.Close();
        }
    };
    const int code = engine::RunWindow(app, options);
    if (code != 0) {
        return code;
    }
    if (run.timed > 1) {
        std::printf("game frames drawn: %" PRId64 " in %.1f s, %.1f a second; longest gap %.1f ms; %" PRId64
                    " late (over 25 ms)\n",
                    run.timed, run.seconds, static_cast<double>(run.timed - 1) / run.seconds, run.longestGapMs, run.late);
    }
    if (!run.error.empty()) {
        std::fprintf(stderr, "window-play: %s\n", run.error.c_str());
        return 1;
    }
    if (!run.reachedPostGame) {
        std::fprintf(stderr, "window-play: the window closed before the post-game screen\n");
        return 1;
    }
    std::printf("reached the post-game screen after %d pitches\n", player.result().plays);
    return 0;
}

const Registrar kWindowPlay(Command{"window-play", "window-play [--seed S] [--innings 6|9] [--frames DIR]",
                                    RunWindowPlay});

}  // namespace

}  // namespace pennantry::cli
