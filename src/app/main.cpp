// The game executable: the window by default, or a headless run that can
// save a frame as PNG (pennantry --headless --scene NAME --frames N
// --screenshot FILE.png). With --slot N the league of save slot N is loaded
// first, so any screen can be looked at on a saved league.
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <random>
#include <string>
#include <string_view>

#include "engine/backend/software_canvas.h"
#include "engine/backend/window.h"
#include "engine/core/data_folder.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/scene/app.h"
#include "engine/ui/ui_system.h"
#include "field/park/ballpark_loader.h"
#include "flow/game_session.h"
#include "flow/scene_names.h"
#include "league/core/league_file.h"
#include "league/save/save_slots.h"
#include "league/save/save_system.h"
#include "app/scene_table.h"
#include "screens/franchise_event/franchise_event.h"
#include "screens/home/outside_links.h"

namespace {

struct Options {
    bool headless = false;
    std::string scene;
    int frames = 1;
    std::string screenshot;
    // 0: no save is loaded.
    int slot = 0;
};

int Usage(const char* why)
{
    std::fprintf(stderr,
                 "pennantry: %s\n"
                 "usage: pennantry [--slot N] [--scene NAME]\n"
                 "       pennantry --headless [--slot N] [--scene NAME] [--frames N] [--screenshot FILE.png]\n"
                 "  --slot N loads save slot N (1 to 5) of the data folder first; the scene\n"
                 "  is then \"franchise_home\" unless --scene names another\n",
                 why);
    return 64;
}

bool ParseFrames(std::string_view text, int& out)
{
    if (text.empty() || text.size() > 6 || text.find_first_not_of("0123456789") != std::string_view::npos) {
        return false;
    }
    out = std::atoi(std::string(text).c_str());
    return out >= 1;
}

// The league of save slot `slot` into the session, as the home page loads
// one. The window's league is played on, so it takes the data folder for
// writing at once, as the home page does; a headless look only reads.
bool LoadSlot(pennantry::GameSession& session, int slot, bool forPlay, std::string& error)
{
    const std::string n = std::to_string(slot);
    try {
        auto& saves = session.saves<pennantry::SaveSystem>();
        const pennantry::SlotInfo info = pennantry::SaveSystem::LoadSaveFileNames()[static_cast<size_t>(slot - 1)];
        if (!info.filled) {
            error = "save slot " + n + " of " + engine::DataDir().string() + " is empty";
            return false;
        }
        if (forPlay) {
            saves.OpenForWriting();
        }
        pennantry::LoadLeagueFile(session.league());
        const auto loaded = saves.LoadGame(session.league(), n, info.fileName);
        if (loaded.fromBackup) {
            std::fprintf(stderr, "pennantry: slot %s came from its backup (%s)\n", n.c_str(),
                         loaded.primaryProblem.c_str());
        }
    } catch (const std::exception& e) {
        error = "save slot " + n + " did not load: " + e.what();
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--scene" && hasValue) {
            options.scene = argv[++i];
        } else if (arg == "--frames" && hasValue) {
            if (!ParseFrames(argv[++i], options.frames)) {
                return Usage("--frames takes a whole number from 1 to 999999");
            }
        } else if (arg == "--slot" && hasValue) {
            const std::string_view slot = argv[++i];
            if (slot.size() != 1 || slot[0] < '1' || slot[0] > '0' + pennantry::kSaveSlotCount) {
                return Usage("--slot takes a slot number from 1 to 5");
            }
            options.slot = slot[0] - '0';
        } else if (arg == "--screenshot" && hasValue) {
            options.screenshot = argv[++i];
        } else {
            return Usage(("unknown or incomplete option '" + std::string(arg) + "'").c_str());
        }
    }
    if (!options.screenshot.empty() && !options.headless) {
        return Usage("--screenshot needs --headless");
    }

    // The league file, the ballparks, the event card's texts and the outside
    // links are checked at start-up: a broken one stops the game with the file
    // and line at fault.
    try {
        pennantry::ReadLeagueFile(pennantry::DefaultLeagueFilePath());
        pennantry::Ballparks();
        pennantry::GameEventTexts();
        pennantry::OutsideLinks();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "pennantry: %s\n", e.what());
        return 1;
    }

    // A played session draws anew each launch (the event card, the games); a
    // headless run keeps the fixed streams so its frames can be compared.
    if (!options.headless) {
        engine::SeedStreams((uint64_t{std::random_device{}()} << 32) | std::random_device{}());
    }

    // The running league, saved in the data folder; it outlives every scene.
    pennantry::GameSession session(std::make_unique<pennantry::SaveSystem>());
    // A walkthrough finished in an earlier run stays finished.
    session.saves<pennantry::SaveSystem>().KeepTutorialProgress(session.league().globalSettings);
    engine::App app;
    app.SetCatchErrors(true);
    app.system<engine::UiSystem>();
    pennantry::RegisterScenes(app, session);
    if (options.slot != 0) {
        std::string error;
        if (!LoadSlot(session, options.slot, !options.headless, error)) {
            std::fprintf(stderr, "pennantry: %s\n", error.c_str());
            return 1;
        }
    }
    const std::string first = !options.scene.empty() ? options.scene
                              : options.slot != 0    ? std::string(pennantry::scenes::kFranchiseHome)
                                                     : pennantry::FirstScene(app);
    if (!app.HasScene(first)) {
        std::string known;
        for (const auto& name : app.SceneNames()) {
            known += " \"" + name + "\"";
        }
        std::fprintf(stderr, "pennantry: no scene named \"%s\"; scenes:%s\n", first.c_str(), known.c_str());
        return 64;
    }
    app.LoadSceneNow(first);

    if (!options.headless) {
        // The game keeps its debug log in the data folder.
        try {
            engine::SetLogFile(engine::DataPath("pennantry.log").string().c_str());
        } catch (const std::exception& e) {
            std::fprintf(stderr, "pennantry: the log stays on stderr (%s)\n", e.what());
        }
        return engine::RunWindow(app);
    }
    app.RunFrames(options.frames);
    if (!options.screenshot.empty()) {
        std::string error;
        if (!engine::RenderToPng(app, options.screenshot, error)) {
            std::fprintf(stderr, "pennantry: %s\n", error.c_str());
            return 1;
        }
        std::printf("%s\n", options.screenshot.c_str());
    }
    return 0;
}
