// What the simulation panel shows: its widgets drawn from the game and the model.
#include <algorithm>
#include <string>

#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "field/game/game_manager.h"
#include "field/sim_panel/player_names.h"
#include "field/sim_panel/simulation_panel.h"
#include "league/core/pennantry.h"
#include "league/game/matchup.h"
#include "league/game/simulate_game.h"
#include "league/team/team.h"
#include "screens/common/team_badge.h"

namespace pennantry {

namespace {

// The null test sits here and in Fill and Show, so the Draw methods can pass most handles straight
// on.
void Write(engine::Text* text, const std::string& value)
{
    if (text != nullptr) {
        text->text = value;
    }
}

// A rating of 0 to 10 as a bar's fill.
void Fill(engine::Image* bar, int rating)
{
    if (bar != nullptr) {
        // The cast comes before the division: 7 gives 0.7, where whole-number division would give
        // 0 for every rating under 10.
        bar->SetFillAmount(static_cast<float>(rating) / 10.0f);
    }
}

void Show(engine::Node* node, bool shown)
{
    if (node != nullptr) {
        node->SetActive(shown);
    }
}

// Hides the button's whole node, whereas `interactable` leaves it in view.
void Show(engine::Button* button, bool shown)
{
    if (button != nullptr) {
        button->node().SetActive(shown);
    }
}

// A null player blanks the texts and empties the bar, so a row never keeps the previous man. The
// bar shows the player's own stamina, not the model's worn value.
void DrawPitcherRow(const SimPanelWidgets::PitcherRow& row, const Player* p)
{
    Write(row.pos, p != nullptr ? p->position : "");
    Write(row.name, p != nullptr ? InitialAndLastName(*p) : "");
    Fill(row.stamina, p != nullptr ? p->stamina : 0);
}

}  // namespace

void SimulationPanel::ShowButtons(bool halfPlaying)
{
    Show(ui.simButton, halfPlaying);
    Show(ui.simInningButton, halfPlaying);
    if (ui.simInningButton != nullptr) {
        // SimHalfInning switches this off when pressed. Without turning it on here, the button
        // would come back for the next half but stay dead.
        ui.simInningButton->interactable = halfPlaying;
    }
    Show(ui.changePitcherButton, halfPlaying);
    Show(ui.continueButton, !halfPlaying);
}

void SimulationPanel::DrawTeams()
{
    Write(ui.userTeamName, user != nullptr ? user->location : "");
    Write(ui.cpuTeamName, cpu != nullptr ? cpu->location : "");
    // ShowTeamChip takes the image by reference, so the handle has to be tested before it is
    // dereferenced.
    if (ui.userStripe != nullptr) {
        ShowTeamChip(*ui.userStripe, user);
    }
    if (ui.cpuStripe != nullptr) {
        ShowTeamChip(*ui.cpuStripe, cpu);
    }
    if (ui.homeTeamLoc != nullptr) {
        // The badges follow home and away, while the names and stripes above follow user and CPU.
        ui.homeTeamLoc->Show(matchup_.homeTeam);
    }
    if (ui.awayTeamLoc != nullptr) {
        ui.awayTeamLoc->Show(matchup_.awayTeam);
    }
    const Player* starter =
        cpu != nullptr ? StarterForDay(*cpu, pny_.franchiseManager.currentDay % 3).get() : nullptr;
    DrawPitcherRow(ui.cpuPitcher, starter);
}

// The texts come from the player but the bars from the model's working ratings, which is how
// fatigue becomes visible. UpdatePitcher must therefore fill the model before it calls this.
void SimulationPanel::DrawPitcher()
{
    Write(ui.currentPitcher.pos, pitcher != nullptr ? pitcher->position : "");
    Write(ui.currentPitcher.name, pitcher != nullptr ? InitialAndLastName(*pitcher) : "");
    Fill(ui.currentPitcher.stamina, model_.gStam);
    Fill(ui.currentPitcher.velo, model_.gVelo);
    Fill(ui.currentPitcher.control, model_.gControl);
    Fill(ui.currentPitcher.movement, model_.gMovement);
}

void SimulationPanel::DrawRelievers()
{
    for (size_t k = 0; k < ui.relievers.size(); ++k) {
        // Row k shows reliever k of the team's bullpen. Rows past its end are blanked, and
        // relievers past the third are not shown.
        const Player* p = user != nullptr && k < user->bullpen.size() ? user->bullpen[k].get() : nullptr;
        DrawPitcherRow(ui.relievers[k], p);
    }
}

void SimulationPanel::DrawBattingOrder()
{
    for (size_t k = 0; k < ui.battingOrder.size(); ++k) {
        const Player* p = cpu != nullptr && k < cpu->lineup.size() ? cpu->lineup[k].get() : nullptr;
        const PlayerGameStats* line = matchup_.GetPlayerGameStats(p);
        Write(ui.battingOrder[k].name, battingOrderNames[k]);
        // Hits come first, then at-bats: 2 hits in 4 at-bats read "2-4". A batter without a line
        // yet reads "0-0".
        Write(ui.battingOrder[k].hits,
              line != nullptr ? std::to_string(line->H) + "-" + std::to_string(line->AB) : "0-0");
    }
}

void SimulationPanel::DrawDueUp()
{
    for (size_t k = 0; k < ui.battingOrder.size(); ++k) {
        // Every row is set, not just the new one, so the mark also leaves the batter who was up
        // before.
        Show(ui.battingOrder[k].image, static_cast<int>(k) == simBatterIndex);
    }
}

void SimulationPanel::DrawInning()
{
    const GameManager* game = GameManager::Instance.get();
    // Without a game the widgets keep what they last showed.
    if (game == nullptr) {
        return;
    }
    if (ui.inningArrow != nullptr) {
        // A y scale of -1 mirrors the arrow for the bottom half; the top half restores it.
        ui.inningArrow->scale = {1, game->i == Inn::bottom ? -1.0f : 1.0f};
    }
    Write(ui.inning, std::to_string(game->inning));
}

// Runs, hits and errors come from the game manager, not from the model. The columns are fixed as
// away and home, whichever side the user has.
void SimulationPanel::DrawScoreBox()
{
    const GameManager* game = GameManager::Instance.get();
    if (game == nullptr) {
        return;
    }
    Write(ui.awayRuns, std::to_string(game->away_score));
    Write(ui.awayHits, std::to_string(game->awayHits));
    Write(ui.awayErrors, std::to_string(game->awayErrors));
    Write(ui.homeRuns, std::to_string(game->home_score));
    Write(ui.homeHits, std::to_string(game->homeHits));
    Write(ui.homeErrors, std::to_string(game->homeErrors));
}

void SimulationPanel::DrawMarkers()
{
    // After the third out the model's outs are cleared; the panel still shows three.
    const int outs = halfOver_ ? 3 : std::clamp(model_.outs, 0, 3);
    for (size_t k = 0; k < ui.outs.size(); ++k) {
        // The marks fill from the left: with two outs, marks 0 and 1 show and mark 2 is hidden.
        Show(ui.outs[k], static_cast<int>(k) < outs);
    }
    // Occupied bases are gathered first and each mark is set afterwards, so a base the runner has
    // left is cleared too.
    std::array<bool, 3> occupied{};
    for (const simRunner& r : model_.runners) {
        // Guards the index below: base 2 becomes entry 1, while a value outside 1 to 3 has no mark
        // and would fall outside the array.
        if (r.currentBase >= 1 && r.currentBase <= 3) {
            occupied[static_cast<size_t>(r.currentBase - 1)] = true;
        }
    }
    for (size_t k = 0; k < ui.bases.size(); ++k) {
        Show(ui.bases[k], occupied[k]);
    }
}

// Not part of UpdateSimDisplay, so whoever changes the popup texts must call this as well.
void SimulationPanel::DrawPopup()
{
    Write(ui.popupName, popupName);
    Write(ui.popupResult, popupResult);
}

void SimulationPanel::DrawTodayLine()
{
    const std::array<std::string, 7> cells = todayStats.Cells();
    for (size_t k = 0; k < cells.size(); ++k) {
        // Text and widget are paired by index alone, so the order in Cells and the order in which
        // the widgets are set must change together.
        Write(ui.todayStats[k], cells[k]);
    }
}

}  // namespace pennantry
