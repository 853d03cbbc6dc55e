// One frame of the widget gallery ("test" scene): the update and layout of
// a logical frame, a software render of the whole 1280 x 720 canvas, and
// start-up to the first drawn frame.
#include <benchmark/benchmark.h>

#include "headless_bench.h"
#include "engine/backend/software_canvas.h"
#include "engine/scene/app.h"
#include "flow/game_session.h"
#include "screens/common/menu_song_manager.h"
#include "app/scene_table.h"

namespace {

// The game's session: it outlives every app of the benchmarks.
pennantry::GameSession& Session()
{
    static pennantry::GameSession session;
    return session;
}

void StartGallery(engine::App& app)
{
    pennantry::RegisterScenes(app, Session());
    app.LoadSceneNow("test");
    app.RunFrame();
}

// The first run pays for drawing every sprite and opening the font once;
// later runs of the same process find them cached.
void BM_StartupToFirstFrame(benchmark::State& state)
{
    for (auto _ : state) {
        engine::App app;
        StartGallery(app);
        engine::SoftwareCanvas canvas;
        canvas.Render(app);
        benchmark::DoNotOptimize(canvas.PixelAt(640, 360));
        pennantry::MenuSongManager::Instance.Clear();
    }
}
BENCHMARK(BM_StartupToFirstFrame)->Name("StartupToFirstFrame/cold")->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartupToFirstFrame)->Name("StartupToFirstFrame/warm")->Unit(benchmark::kMillisecond);

void BM_UpdateAndLayout(benchmark::State& state)
{
    engine::App app;
    StartGallery(app);
    for (auto _ : state) {
        app.RunFrame();
    }
    pennantry::MenuSongManager::Instance.Clear();
}
BENCHMARK(BM_UpdateAndLayout)->Name("TestScene/UpdateAndLayout")->Unit(benchmark::kMicrosecond);

void BM_SoftwareRender(benchmark::State& state)
{
    engine::App app;
    StartGallery(app);
    engine::SoftwareCanvas canvas;
    canvas.Render(app);  // textures made once, as in the game
    for (auto _ : state) {
        canvas.Render(app);
        benchmark::DoNotOptimize(canvas.PixelAt(10, 10));
    }
    pennantry::MenuSongManager::Instance.Clear();
}
BENCHMARK(BM_SoftwareRender)->Name("TestScene/SoftwareRender")->Unit(benchmark::kMillisecond);

}  // namespace
