// A screen's scene built and laid out for its first frame, on a league in its
// first season as the game has it: the scene load, every component's start
// (the screen's reading of the league, the post-game's bookkeeping) and the
// layout pass. Drawings made once per run (portraits, ballpark pictures) are
// made before the timing starts.
#include <benchmark/benchmark.h>

#include <functional>
#include <memory>

#include "headless_bench.h"
#include "app/scene_table.h"
#include "engine/core/random.h"
#include "engine/scene/app.h"
#include "engine/ui/ui_system.h"
#include "flow/game_session.h"
#include "flow/scene_names.h"
#include "league/core/league_file.h"
#include "league/franchise/draft_board.h"
#include "league/franchise/season_driver.h"
#include "league/franchise/todays_game.h"
#include "league/game/simulate_game.h"
#include "league/save/save_service.h"
#include "screens/common/menu_song_manager.h"
#include "screens/common/cards/load_fa_roster_cuts.h"
#include "screens/draft/draft_manager.h"
#include "screens/frontoffice/front_office_scene_manager.h"
#include "screens/free_agent/free_agent_scene_manager.h"
#include "screens/offseason/offseason_scene_manager.h"
#include "screens/roster/team_view_manager.h"

namespace {

// A new franchise on its first day, saves counted, with the app's scenes.
struct Game {
    Game()
    {
        pennantry::LoadLeagueFile(pny);
        pennantry::CreateNewFranchise(pny, *pny.teams.front());
        app.system<engine::UiSystem>();
        pennantry::RegisterScenes(app, session);
    }
    ~Game() { pennantry::MenuSongManager::Instance.Clear(); }

    engine::ScopedStreams streams{1};
    pennantry::GameSession session{std::make_unique<pennantry::CountingSaveService>()};
    pennantry::Pennantry& pny = session.league();
    engine::App app;
};

// The user team's game of the day simulated, as the pre-game's Simulate leaves it.
void SimulateTodaysGame(pennantry::Pennantry& pny)
{
    pennantry::SetUpUserGame(pny, *pennantry::TodaysUserGame(pny));
    pny.Simulator().SimulateUserFullGame();
}

void BuildAndLayOut(benchmark::State& state, const char* scene, const std::function<void(Game&)>& before)
{
    Game game;
    before(game);
    game.app.LoadSceneNow(scene);
    game.app.RunFrame();
    for (auto _ : state) {
        state.PauseTiming();
        before(game);
        state.ResumeTiming();
        game.app.LoadSceneNow(scene);
        game.app.RunFrame();
    }
}

void BM_PreGame(benchmark::State& state)
{
    BuildAndLayOut(state, pennantry::scenes::kPreGame, [](Game&) {});
}
BENCHMARK(BM_PreGame)->Name("BuildAndFirstLayout/pregame")->Unit(benchmark::kMillisecond);

// Each post-game records a game of its own.
void BM_PostGame(benchmark::State& state)
{
    BuildAndLayOut(state, pennantry::scenes::kPostGame, [](Game& game) { SimulateTodaysGame(game.pny); });
}
BENCHMARK(BM_PostGame)->Name("BuildAndFirstLayout/PostGame")->Unit(benchmark::kMillisecond);

// The screens that read the league and change nothing as they open; each is drawn anew.
void BM_Screen(benchmark::State& state, const char* scene)
{
    BuildAndLayOut(state, scene, [](Game&) {});
}
BENCHMARK_CAPTURE(BM_Screen, franchise_event, pennantry::scenes::kFranchiseEvent)
    ->Name("BuildAndFirstLayout/franchise_event")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Screen, franchise_home, pennantry::scenes::kFranchiseHome)
    ->Name("BuildAndFirstLayout/franchise_home")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Screen, league_summary, pennantry::scenes::kLeagueSummary)
    ->Name("BuildAndFirstLayout/league_summary")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Screen, FrontOffice, pennantry::scenes::kFrontOffice)
    ->Name("BuildAndFirstLayout/FrontOffice")
    ->Unit(benchmark::kMillisecond);
// 15 cards with their portraits.
BENCHMARK_CAPTURE(BM_Screen, Roster, pennantry::scenes::kRoster)
    ->Name("BuildAndFirstLayout/Roster")
    ->Unit(benchmark::kMillisecond);
// The first page's 15 free-agent cards with their portraits, and the panels over them.
BENCHMARK_CAPTURE(BM_Screen, free_agent, pennantry::scenes::kFreeAgent)
    ->Name("BuildAndFirstLayout/free_agent")
    ->Unit(benchmark::kMillisecond);

// The roster's browser on to the next team: its 15 cards and ranks redrawn
// and the frame laid out. Every team's portraits are drawn once before.
void BM_RosterNextTeam(benchmark::State& state)
{
    Game game;
    game.app.LoadSceneNow(pennantry::scenes::kRoster);
    game.app.RunFrame();
    auto& browser = *pennantry::TeamViewManager::Instance;
    for (size_t i = 0; i < game.pny.teams.size(); ++i) {
        browser.DisplayNextTeam();
        game.app.RunFrame();
    }
    for (auto _ : state) {
        browser.DisplayNextTeam();
        game.app.RunFrame();
    }
}
BENCHMARK(BM_RosterNextTeam)->Name("Roster/NextTeam")->Unit(benchmark::kMillisecond);

// A price tap on the front office: the level moved, fan and owner support
// recomputed, the rows redrawn, the league saved (counted, not written) and
// the frame laid out. Up and down in turn, so the level stays inside its bounds.
void BM_FrontOfficePriceTap(benchmark::State& state)
{
    Game game;
    game.app.LoadSceneNow(pennantry::scenes::kFrontOffice);
    game.app.RunFrame();
    auto& office = *pennantry::FrontOfficeSceneManager::Instance;
    bool up = true;
    for (auto _ : state) {
        if (up) {
            office.IncreaseTicketPrices();
        } else {
            office.DecreaseTicketPrices();
        }
        up = !up;
        game.app.RunFrame();
    }
}
BENCHMARK(BM_FrontOfficePriceTap)->Name("FrontOffice/PriceTap")->Unit(benchmark::kMillisecond);

// Free agency's next page: 15 cards drawn and locked or not, the frame laid
// out. The pool's portraits are drawn once before.
void BM_FreeAgentNextPage(benchmark::State& state)
{
    Game game;
    game.app.LoadSceneNow(pennantry::scenes::kFreeAgent);
    game.app.RunFrame();
    auto& screen = *pennantry::FreeAgentSceneManager::Instance;
    for (int i = 0; i < 3; ++i) {
        screen.LoadNextPage();
        game.app.RunFrame();
    }
    for (auto _ : state) {
        screen.pages.currentPage = 0;
        screen.LoadNextPage();
        game.app.RunFrame();
    }
}
BENCHMARK(BM_FreeAgentNextPage)->Name("free_agent/NextPage")->Unit(benchmark::kMillisecond);

// The league played to the offseason's re-signing step (once: the step is
// kept while the screen only looks).
void ReachOffseasonResigning(Game& game)
{
    auto& fm = game.pny.franchiseManager;
    pennantry::SeasonDriver season(game.pny);
    while (fm.state != pennantry::FranchiseManager::FranchiseState::offSeason) {
        season.Continue();
    }
    fm.substate = pennantry::FranchiseManager::FranchiseSubState::freeAgents;
}

// The offseason on its re-signing step: the pending players' cards, locked or
// not, and the payroll.
void BM_OffseasonResigning(benchmark::State& state)
{
    BuildAndLayOut(state, pennantry::scenes::kOffseason, [](Game& game) {
        if (game.pny.franchiseManager.state != pennantry::FranchiseManager::FranchiseState::offSeason) {
            ReachOffseasonResigning(game);
        }
    });
}
BENCHMARK(BM_OffseasonResigning)->Name("BuildAndFirstLayout/offseason")->Unit(benchmark::kMillisecond);

// A pending player's card tapped open and closed again, each with its frame laid out.
void BM_OffseasonCardTap(benchmark::State& state)
{
    Game game;
    ReachOffseasonResigning(game);
    game.app.LoadSceneNow(pennantry::scenes::kOffseason);
    game.app.RunFrame();
    auto& screen = *pennantry::OffseasonSceneManager::Instance;
    for (auto _ : state) {
        screen.PendingFaPlayerCardSelected(0);
        game.app.RunFrame();
        screen.BackFromPlayerCard();
        game.app.RunFrame();
    }
}
BENCHMARK(BM_OffseasonCardTap)->Name("offseason/CardTap")->Unit(benchmark::kMillisecond);

// The league at the draft with every team's picks, the room opened on the
// user's first pick and every page of the class drawn once.
void OpenDraftRoom(Game& game)
{
    for (pennantry::Team* team : game.pny.teams) {
        team->SetupPicks();
    }
    game.pny.draftBoard = pennantry::DraftBoard{};
    game.pny.franchiseManager.state = pennantry::FranchiseManager::FranchiseState::draft;
    game.app.LoadSceneNow(pennantry::scenes::kDraft);
    game.app.RunFrame();
    auto& room = *pennantry::DraftManager::Instance;
    for (int i = 0; i < 10; ++i) {
        room.LoadNextPage();
        game.app.RunFrame();
    }
    room.pages.currentPage = 0;
    room.LoadFrames();
}

// The draft room entered again mid-draft: the scene built on the draft in
// progress (the class kept), the first page's 15 prospect cards and the
// panels, the save at the user's pick counted, the frame laid out.
void BM_DraftScene(benchmark::State& state)
{
    Game game;
    OpenDraftRoom(game);
    for (auto _ : state) {
        game.app.LoadSceneNow(pennantry::scenes::kDraft);
        game.app.RunFrame();
    }
}
BENCHMARK(BM_DraftScene)->Name("BuildAndFirstLayout/draft")->Unit(benchmark::kMillisecond);

// The user's pick: the first prospect's card, Draft player, the cut chosen
// and Continue when his group is full; then the 31 CPU picks to the user's
// next turn, the list redrawn, the save counted and the frame laid out.
// After the user's third pick the room is opened afresh, untimed.
void BM_DraftPickTap(benchmark::State& state)
{
    Game game;
    OpenDraftRoom(game);
    for (auto _ : state) {
        if (!game.pny.draftBoard.UserOnTheClock(game.pny)) {
            state.PauseTiming();
            OpenDraftRoom(game);
            state.ResumeTiming();
        }
        auto& room = *pennantry::DraftManager::Instance;
        room.DrafteeSelected(game.pny.draftFreeAgents.players.front().get());
        room.PlayerChoseToDraft();
        if (room.currentlySelectedDraftee != nullptr) {
            room.PlayersElligibleToCut->SetButtonSelected(0);
            room.SetPlayerToCut(0);
            room.CompleteUserPick();
        }
        game.app.RunFrame();
    }
}
BENCHMARK(BM_DraftPickTap)->Name("draft/PickTap")->Unit(benchmark::kMillisecond);

}  // namespace
