/*
 * Plays the CPU side's turns at bat against the user's pitcher and keeps the panel in step with
 * the model. LoadDisplay must come first: it sets the two sides, resets the model and puts the
 * starter in. SimulateNextAtBat then asks the model for one steal try or plate appearance, takes
 * over its result text and redraws, and SimHalfInning repeats that until EndSim is called back.
 * The pitcher's working ratings live in the model, where UpdatePitcher sets them and CheckStamina
 * wears them down.
 */
#include "field/sim_panel/simulation_panel.h"

#include <algorithm>
#include <cstdio>

#include "engine/scene/node.h"
#include "engine/ui/button.h"

#include "field/game/game_cues.h"
#include "field/game/game_manager.h"
#include "field/sim_panel/pitching_change_manager.h"
#include "field/sim_panel/player_names.h"
#include "league/core/pennantry.h"
#include "league/game/matchup.h"
#include "league/game/sim_odds.h"
#include "league/game/simulate_game.h"
#include "league/team/team.h"
#include "screens/common/cards/pitcher_card.h"

namespace pennantry {

namespace {

std::string Fixed2(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", value);
    return text;
}

// Matches by object identity, so two players with the same name stay distinct.
bool Contains(const std::vector<PlayerPtr>& list, const Player* p)
{
    return std::any_of(list.begin(), list.end(), [p](const PlayerPtr& q) { return q.get() == p; });
}

}  // namespace

TodayLine TodayLineTexts(int outs, int hits, int homers, int earnedRuns, int walks, int strikeouts)
{
    TodayLine line;
    const double er = earnedRuns;
    // With no out yet there is no inning to divide by, so the ERA stays "0.00" even if earned runs
    // are in.
    if (outs <= 0) {
        line.IP = "0";
        line.ERA = "0.00";
    } else if (outs == 1) {
        line.IP = "0.1";
        // One out counts as 0.33 of an inning: 2 earned runs give 18 / 0.33, written "54.55".
        line.ERA = Fixed2(er * 9 / 0.33);
    } else if (outs == 2) {
        line.IP = "0.2";
        line.ERA = Fixed2(er * 9 / 0.66);
    } else {
        // The digit after the point counts outs, not tenths: 7 outs read "2.1". The ERA divides by
        // the 2 whole innings, so 3 earned runs give 27 / 2 = "13.50".
        line.IP = std::to_string(outs / 3) + "." + std::to_string(outs % 3);
        line.ERA = Fixed2(er * 9 / (outs / 3));
    }
    line.H = std::to_string(hits);
    line.HR = std::to_string(homers);
    line.ER = std::to_string(earnedRuns);
    line.BB = std::to_string(walks);
    line.K = std::to_string(strikeouts);
    return line;
}

// League, model and matchup are held by reference, so they must outlive the panel.
SimulationPanel::SimulationPanel(Pennantry& league, SimulateGame& model)
    : pny_(league), model_(model), matchup_(league.matchup)
{
}

void SimulationPanel::Awake() { Instance.Publish(this); }

/* set-up */

void SimulationPanel::LoadDisplay()
{
    // If the home team is null or not the user's, the away team is taken as the user's.
    const bool userHome = matchup_.homeTeam != nullptr && matchup_.homeTeam->is_user_controlled;
    cpu = userHome ? matchup_.awayTeam : matchup_.homeTeam;
    user = userHome ? matchup_.homeTeam : matchup_.awayTeam;
    for (size_t k = 0; k < battingOrderNames.size(); ++k) {
        // A lineup of fewer than nine leaves the remaining rows as empty texts.
        const Player* p = cpu != nullptr && k < cpu->lineup.size() ? cpu->lineup[k].get() : nullptr;
        battingOrderNames[k] = p != nullptr ? p->position + " " + InitialAndLastName(*p) : "";
    }
    // The model's in-game mode: one plate appearance at a time, its runs and
    // outs reported to the state machine through the played game's hooks.
    model_.cpuGame = false;
    model_.matchup = &matchup_;
    model_.runners.clear();
    model_.outs = 0;
    model_.homeTeamUsedPitchers.clear();
    model_.awayTeamUsedPitchers.clear();
    if (user != nullptr) {
        // Going through UpdatePitcher gives the model the starter's ratings as well as his
        // pointer, before anything is drawn.
        UpdatePitcher(StarterForDay(*user, pny_.franchiseManager.currentDay % 3));
    }
    if (bullpen != nullptr && user != nullptr) {
        bullpen->SetupCards(*user);
    }
    popupName.clear();
    popupResult.clear();
    DrawTeams();
    DrawRelievers();
    DrawBattingOrder();
    DrawDueUp();
    DrawMarkers();
    DrawPopup();
    ReloadTodayStats();
    SimInitButtons();
}

// Clearing halfOver_ makes DrawMarkers read the model's outs again instead of showing three.
void SimulationPanel::SimInitButtons()
{
    halfOver_ = false;
    DrawInning();
    ShowButtons(true);
}

// Copies the ratings into the model, so fatigue wears the copies and the player's own values stay
// whole. A null `p` changes nothing and the previous pitcher stays in. Only a raw pointer is kept,
// so the player must be owned elsewhere.
void SimulationPanel::UpdatePitcher(const PlayerPtr& p)
{
    if (p == nullptr) {
        return;
    }
    pitcher = p.get();
    model_.pitcher = p.get();
    model_.gStam = p->stamina;
    model_.gVelo = p->velo;
    model_.gControl = p->control;
    model_.gMovement = p->movement;
    model_.pTotalAttr = p->stamina + p->velo + p->control + p->movement;
    DrawPitcher();
}

/* plate appearances */

std::string SimulationPanel::RowNameOf(const Player* p) const
{
    for (size_t k = 0; cpu != nullptr && k < cpu->lineup.size() && k < battingOrderNames.size(); ++k) {
        if (cpu->lineup[k].get() == p) {
            return battingOrderNames[k];
        }
    }
    // A player outside the lineup gets his name without a position, and null gives an empty text.
    return p != nullptr ? InitialAndLastName(*p) : "";
}

void SimulationPanel::SimulateNextAtBat()
{
    GameManager* game = GameManager::Instance.get();
    // The empty-lineup test also keeps the modulo below from dividing by zero.
    if (cpu == nullptr || cpu->lineup.empty() || (game != nullptr && game->gameOver())) {
        return;
    }
    // The modulo fits the index to a short lineup: index 7 with five batters gives slot 2.
    const size_t slot = static_cast<size_t>(simBatterIndex) % cpu->lineup.size();
    model_.batter = cpu->lineup[slot].get();
    // The runner the model sends when it tries a steal.
    const Player* leadRunner = model_.runners.empty() ? nullptr : model_.runners.front().player;
    // The lead runner is read before this call, so the popup can name him whatever the steal does
    // to the runner list.
    if (model_.CheckForAttemptedStolenBase()) {
        // The same batter stays up; the popup tells what became of the runner.
        popupResult = model_.batterResult;
        popupName = RowNameOf(leadRunner);
        DrawPopup();
    } else {
        model_.SimAtBat();
        // Counted before CheckStamina, which reads the new total. The wear follows the plate
        // appearance, so it is the next batter who meets the more tired pitcher.
        numBattersFaced += 1;
        CheckStamina();
        popupResult = model_.batterResult;
        popupName = battingOrderNames[slot];
        RaiseCue(CueKind::Text, popupName + ": " + popupResult);
        simBatterIndex = simBatterIndex >= 8 ? 0 : simBatterIndex + 1;
        DrawDueUp();
        DrawPopup();
        if (game != nullptr) {
            RaiseCue(CueKind::Record, game->i == Inn::top ? "NextBatter top" : "NextBatter bottom");
            matchup_.NextBatter(game->i);
        }
    }
    // Runs after both branches. If the third out came inside the model's call, EndSim has already
    // run, and this redraw shows the finished half.
    UpdateSimDisplay();
}

void SimulationPanel::SimHalfInning()
{
    if (ui.simInningButton != nullptr) {
        ui.simInningButton->interactable = false;
    }
    // Serves as the loop's flag, not as a count: nothing here raises it. EndSim left it at -1
    // after the last half, so without this reset the loop would not start.
    halfInningOuts = 0;
    // The loop also stops once the game is over (a walk-off of the CPU home side).
    while (halfInningOuts >= 0) {
        const GameManager* game = GameManager::Instance.get();
        if (game != nullptr && game->gameOver()) {
            break;
        }
        SimulateNextAtBat();
    }
}

// Runs while SimulateNextAtBat is still on the stack, so the rest of that call works with cleared
// runners and outs. The -1 ends the loop in SimHalfInning, and halfOver_ keeps three outs on show.
void SimulationPanel::EndSim()
{
    ShowButtons(false);
    model_.runners.clear();
    model_.outs = 0;
    halfInningOuts = -1;
    halfOver_ = true;
}

void SimulationPanel::BackToPlayBall()
{
    if (GameManager* game = GameManager::Instance.get()) {
        game->UpdateGameState(GameState::EndSim);
    }
}

// A due step costs one point of stamina, never below 1, and one call of DecrementAttribute. Once
// stamina is down to 1, DecrementAttribute is called for every batter, due or not: a due step from
// 2 to 1 is followed by another wear at the very next batter.
void SimulationPanel::CheckStamina()
{
    if (sim_odds::FatigueDue(pny_.settings.Innings, numBattersFaced)) {
        if (model_.gStam > 1) {
            model_.gStam -= 1;
        }
        model_.DecrementAttribute();
    } else if (model_.gStam <= 1) {
        model_.DecrementAttribute();
    }
}

/* display */

void SimulationPanel::UpdateSimDisplay()
{
    // The pitcher is redrawn because CheckStamina may have lowered his ratings. The due-up mark
    // and the popup are left to SimulateNextAtBat.
    DrawPitcher();
    DrawInning();
    DrawBattingOrder();
    DrawScoreBox();
    DrawMarkers();
    ReloadTodayStats();
}

void SimulationPanel::ReloadTodayStats()
{
    const PlayerGameStats* line = matchup_.GetPlayerGameStats(pitcher);
    // Without a line the default texts apply, with innings as "0.0"; a line with no outs reads
    // "0".
    todayStats = line != nullptr ? TodayLineTexts(line->outsRecorded, line->H, line->HR, line->ER, line->BB, line->K)
                                 : TodayLine{};
    DrawTodayLine();
}

// Blanks only the shown line; the matchup's figures stay, and the next ReloadTodayStats writes
// them back.
void SimulationPanel::InitTodayStats()
{
    todayStats = TodayLine{};
    DrawTodayLine();
}

/* the bullpen */

std::vector<PlayerPtr>& SimulationPanel::UserUsedPitchers()
{
    const bool userHome = matchup_.homeTeam != nullptr && matchup_.homeTeam == user;
    // Returns the model's own list, so a pitcher added through it is seen by SetCardsSelectable.
    return userHome ? model_.homeTeamUsedPitchers : model_.awayTeamUsedPitchers;
}

void SimulationPanel::SetCardsSelectable()
{
    if (bullpen == nullptr) {
        return;
    }
    for (PitcherCard* card : bullpen->pCards) {
        // Both sides' lists are searched, so the result does not depend on which side the user
        // has. A card without a pitcher takes the else branch.
        if (card->p != nullptr &&
            (Contains(model_.homeTeamUsedPitchers, card->p) || Contains(model_.awayTeamUsedPitchers, card->p))) {
            card->SetUnselectable();
        } else {
            card->SetSelectable();
        }
    }
}

void SimulationPanel::ChangePitcher()
{
    if (ui.simView != nullptr) {
        ui.simView->SetActive(false);
    }
    if (ui.bullpenView != nullptr) {
        ui.bullpenView->SetActive(true);
    }
    // Done at each opening, so the cards reflect the pitchers used up to now.
    SetCardsSelectable();
    if (bullpen != nullptr) {
        bullpen->ShowNowPitching();
    }
}

}  // namespace pennantry
