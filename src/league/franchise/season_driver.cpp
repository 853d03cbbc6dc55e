/*
 * Moves a franchise through its year without screens. Continue looks at the manager's state and
 * runs the matching step: a game with its post-game work, the offseason steps, the draft or the
 * rollover to a new season. RunSeason repeats Continue until the year has moved on. The driver
 * keeps no progress of its own: state, day and year live in the league object it refers to, so the
 * operations it calls must move that state forward, and a step count guards against a standstill.
 */
#include "league/franchise/season_driver.h"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string>

#include "league/generation/create_team_players.h"
#include "league/generation/new_league.h"
#include "league/franchise/event_reward.h"
#include "league/franchise/offseason_draft.h"
#include "league/franchise/offseason_steps.h"
#include "league/franchise/post_game.h"
#include "league/franchise/todays_game.h"
#include "league/core/pennantry.h"
#include "league/player/player_list.h"
#include "league/save/save_service.h"
#include "league/game/simulate_game.h"

namespace pennantry {

namespace {

using State = FranchiseManager::FranchiseState;
using SubState = FranchiseManager::FranchiseSubState;

// Far more hub steps than a season takes (20 days, 3 post-season days, the
// offseason, the draft and the roster fill): a franchise that needs more has stopped moving.
constexpr int kMaxStepsPerSeason = 100;

}  // namespace

void CreateNewFranchise(Pennantry& pny, Team& user)
{
    // InitNewFranchise goes last because it saves, and that save has to hold the user's team and
    // the generated rosters.
    SetUserTeam(pny, user);
    pny.Generator().CreateTeams();
    pny.franchiseManager.InitNewFranchise();
}

SeasonDriver::SeasonDriver(Pennantry& pny) : SeasonDriver(pny, Options{}) {}

SeasonDriver::SeasonDriver(Pennantry& pny, Options options) : pny_(pny), options_(options) {}

bool SeasonDriver::Continue()
{
    auto& fm = pny_.franchiseManager;
    switch (fm.state) {
    case State::regularSeason:
    case State::postSeason:
        PlayUserGame();
        PostGame();
        return true;
    case State::offSeason: {
        // A step the offseason screen does not know (a save restored into one) goes nowhere.
        bool stepped = false;
        // The state is tested again before each step because a step can leave the offseason;
        // whatever state follows then waits for the next Continue. If the first step is refused,
        // stepped stays false and RunSeason throws.
        while (fm.state == State::offSeason && StepOffseason()) {
            stepped = true;
        }
        return stepped;
    }
    case State::draft:
        Draft();
        return true;
    case State::rosterFill:
        StartNewSeason();
        return true;
    default:
        return false;
    }
}

void SeasonDriver::RunSeason()
{
    const auto& fm = pny_.franchiseManager;
    const int startYear = fm.year;
    for (int step = 0; step < kMaxStepsPerSeason; ++step) {
        if (!Continue()) {
            throw std::runtime_error("the franchise stopped in state " +
                                     std::string(FranchiseManager::StateName(fm.state)));
        }
        // The state alone would end the run after the first game day. Begun in 2048, the run ends
        // in the regular season of 2049.
        if (fm.state == State::regularSeason && fm.year > startYear) {
            return;
        }
    }
    throw std::runtime_error("the season of " + std::to_string(startYear) + " did not end within " +
                             std::to_string(kMaxStepsPerSeason) + " steps");
}

void SeasonDriver::PlayUserGame()
{
    const auto& fm = pny_.franchiseManager;
    const std::optional<TodaysGame> game = TodaysUserGame(pny_);
    if (!game) {
        throw std::logic_error("no game of the user team on day " + std::to_string(fm.currentDay + 1) + " in state " +
                               std::string(FranchiseManager::StateName(fm.state)));
    }
    SetUpUserGame(pny_, *game);
    pny_.Simulator().SimulateUserFullGame();
}

void SeasonDriver::PostGame()
{
    // The qualifier is needed: inside this member function the bare name PostGame means the
    // method, not the class.
    pennantry::PostGame post(pny_);
    post.Start();
    post.LoadPostGameResults();
    for (const PlayerPtr& p : post.PlayersToLevelUp()) {
        const LevelUpCard card = post.FillPlayerInfoCard(*p);
        const auto first = std::find(card.ratingUsable.begin(), card.ratingUsable.end(), true);
        if (first != card.ratingUsable.end()) {
            // Ratings are numbered from 1: with {false, true, true, false} the first usable index
            // is 1, so rating 2 gets the point. A card with no usable rating spends none.
            post.PointSpent(*p, static_cast<int>(first - card.ratingUsable.begin()) + 1);
        }
    }
    if (post.PostGameComplete().eliminationNotice) {
        post.EliminationContinue();
    }
    LeaveEventCard(pny_);
}

bool SeasonDriver::StepOffseason()
{
    auto& fm = pny_.franchiseManager;
    // Read before the advance, which moves the substate on; re-signing has to see the players
    // while they are still pending.
    const bool leavingFreeAgency = fm.state == State::offSeason && fm.substate == SubState::freeAgents;
    if (leavingFreeAgency && options_.resignAffordable) {
        ResignAffordablePlayers();
    }
    if (!AdvanceOffseasonStep(fm)) {
        return false;
    }
    if (fm.state == State::offSeason && fm.substate == SubState::awards) {
        HoldSeasonAwardWinners(pny_);
    }
    return true;
}

void SeasonDriver::ResignAffordablePlayers()
{
    Team* user = pny_.userTeam;
    if (user == nullptr) {
        return;
    }
    // A copy, so the loop stays valid if re-signing takes a player out of user->freeAgents.
    const std::vector<PlayerPtr> pending = user->freeAgents;
    for (const PlayerPtr& p : pending) {
        if (ResignPendingPlayer(pny_, *p)) {
            SaveService::Current().SaveGame(pny_);
        }
    }
}

void SeasonDriver::Draft()
{
    // Every pick, the user team's too, by the CPU rule.
    DraftBoard& board = pny_.draftBoard;
    board.Open(pny_);
    while (!board.Done()) {
        board.RunCpuPicks(pny_);
        board.PickByCpuRule(pny_);
    }
    board.Finish(pny_);
}

void SeasonDriver::StartNewSeason()
{
    auto& fm = pny_.franchiseManager;
    // The roster check comes first, so it sees the rosters before the year turns.
    fm.CheckRosterIntegrity();
    fm.AdvanceSeason();
}

}  // namespace pennantry
