// The overlay's read-outs of the game: the score bar, the batter and pitcher
// panels, the line score, the runner panel and the derby panel.
#include <algorithm>
#include <string>

#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "field/game/game_manager.h"
#include "field/plate/pitcher_controller.h"
#include "field/presentation/menu_manager.h"
#include "field/presentation/overlay_runners.h"
#include "field/presentation/overlay_show.h"
#include "league/core/pennantry_settings.h"
#include "league/game/matchup.h"
#include "league/team/team.h"
#include "screens/common/button_pressed.h"
#include "screens/common/player_display.h"

namespace pennantry {

using overlay_show::SetText;

namespace {

// Each point of rating is a tenth of the bar, so 7 fills 0.7 of it. Nothing is clamped here: a
// rating outside 0 to 10 is passed on as it is.
void SetFill(engine::Image* bar, int rating)
{
    if (bar != nullptr) {
        bar->SetFillAmount(static_cast<float>(rating) * 0.1f);
    }
}

std::string Code(const Team* t) { return t != nullptr ? t->location_code : std::string(); }

// The batting side's place in the order (from 1) and the batter's H-AB today.
struct BatterLine {
    int order = 1;
    std::string hitsOfAtBats = "0-0";
};

// The order comes from the side at bat, not from `p`: in the top half an awaylineupIndex of 3
// gives 4. Without a matchup the line stays at 1 and "0-0"; a player without stats keeps "0-0"
// beside his side's real place in the order.
BatterLine LineOf(const GameManager& g, const Matchup* m, const Player* p)
{
    BatterLine line;
    if (m == nullptr) {
        return line;
    }
    line.order = (g.i == Inn::top ? m->awaylineupIndex : m->homelineupIndex) + 1;
    if (const PlayerGameStats* s = p != nullptr ? m->GetPlayerGameStats(p) : nullptr) {
        line.hitsOfAtBats = std::to_string(s->H) + "-" + std::to_string(s->AB);
    }
    return line;
}

}  // namespace

/* the score bar */

void MenuManager::SetScoreBuggy()
{
    if (game == nullptr) {
        return;
    }
    const GameManager& g = *game;
    if (inningArrow != nullptr) {
        // One sprite serves both halves: a negative height scale turns it over in the bottom half,
        // and the top half has to set 1 again to turn it back.
        inningArrow->scale.y = g.i == Inn::bottom ? -1.0f : 1.0f;
    }
    SetText(inning, std::to_string(g.inning));
    if (matchup != nullptr) {
        SetText(homeTeam, Code(matchup->homeTeam) + ": " + std::to_string(g.home_score));
        SetText(awayTeam, Code(matchup->awayTeam) + ": " + std::to_string(g.away_score));
    }
    // Three outs leave the lights as they were until the next half clears them.
    if (g.outs < 3 && out1 != nullptr && out2 != nullptr) {
        // Each light has its own threshold: one out fills the first, two fill both, and none
        // empties both.
        out1->sprite = g.outs >= 1 ? outFill : outEmpty;
        out2->sprite = g.outs >= 2 ? outFill : outEmpty;
    }
    SetText(count, std::to_string(g.balls) + "-" + std::to_string(g.strikes));
    if (const Player* b = g.CurrentBatter()) {
        const BatterLine line = LineOf(g, matchup, b);
        SetText(batter, std::to_string(line.order) + ". " + b->position + " " + b->lname + " " + line.hitsOfAtBats);
    }
    if (const Player* p = g.CpuPitcher()) {
        SetText(pitcher, p->position + " " + p->lname + " P:" + std::to_string(g.pitches));
    }
}

/* the batter and pitcher panels */

void MenuManager::ShowBatterPitcherUI()
{
    for (engine::Node* panel : {BatterUI, PitcherUI}) {
        if (panel != nullptr) {
            panel->SetActive(true);
        }
    }
    UpdateBatterUI();
    UpdatePitcherUI();
}

void MenuManager::HideBatterPitcherUI()
{
    for (engine::Node* panel : {BatterUI, PitcherUI}) {
        if (panel != nullptr) {
            panel->SetActive(false);
        }
    }
}

// Without a game or a current batter the panel keeps what it last showed. The bars are filled by
// index, so hit, power and speed must stay in the order in which AddPlayerPanels builds them.
void MenuManager::UpdateBatterUI()
{
    Player* b = game != nullptr ? game->CurrentBatter() : nullptr;
    if (b == nullptr) {
        return;
    }
    const BatterLine line = LineOf(*game, matchup, b);
    SetText(batterName, std::to_string(line.order) + ". " + b->position + " - " + b->lname);
    SetText(batterInfo, " " + line.hitsOfAtBats);
    SetFill(batterFill[0], b->hit);
    SetFill(batterFill[1], b->power);
    SetFill(batterFill[2], b->speed);
    if (batterDisplay != nullptr) {
        batterDisplay->Init(UserTeam(), b);
    }
}

void MenuManager::UpdatePitcherUI()
{
    Player* p = game != nullptr ? game->CpuPitcher() : nullptr;
    if (p == nullptr) {
        return;
    }
    SetText(pitcherName, p->lname);
    SetText(numPitches, "P: " + std::to_string(game->pitches));
    if (pitcherController::Instance) {
        // The bars show the pitcher controller's working ratings, not the Player's own. While
        // there is no controller they keep their last fill, though the name and the pitch count
        // are still renewed.
        const pitch_rules::WorkingRatings& r = pitcherController::Instance->ratings();
        SetFill(pitcherFill[0], r.gStam);
        SetFill(pitcherFill[1], r.gVelo);
        SetFill(pitcherFill[2], r.gMovement);
        SetFill(pitcherFill[3], r.gControl);
    }
    if (pitcherDisplay != nullptr) {
        pitcherDisplay->Init(CpuTeam(), p);
    }
}

/* the line score */

engine::Text* MenuManager::CurrentInningCell(Inn half) const
{
    const int in = game != nullptr ? game->inning : 0;
    // The half announced after a game's last inning has no cell: past the
    // ninth there is none, and a short game's "-" cells stay as they are.
    const int innings = settings != nullptr ? std::min(settings->Innings, kLineScoreInnings) : kLineScoreInnings;
    if (in < 1 || in > innings) {
        return nullptr;
    }
    // Innings count from 1 and cells from 0, so the top of the 7th is awayScores[6]. In a
    // three-inning game the 4th has already returned null above.
    return (half == Inn::top ? awayScores : homeScores)[static_cast<size_t>(in - 1)];
}

// Must run before the first run of each half, because AddScoreboardRun only adds to the count and
// would carry the last half's runs on. The count is cleared even when the inning has no cell.
void MenuManager::InitScoreboardInning(Inn half)
{
    currentInningRuns = 0;
    SetText(CurrentInningCell(half), "0");
}

void MenuManager::AddScoreboardRun(Inn half)
{
    // The cell shows this half's own count, so a second run writes "2". The total is read from the
    // game instead, so the game must have added the run to its score before this is called.
    currentInningRuns += 1;
    SetText(CurrentInningCell(half), std::to_string(currentInningRuns));
    if (game != nullptr) {
        half == Inn::top ? SetText(away_runs, std::to_string(game->away_score))
                         : SetText(home_runs, std::to_string(game->home_score));
    }
}

void MenuManager::AddScoreboardHit(Inn half)
{
    if (game != nullptr) {
        half == Inn::bottom ? SetText(home_hits, std::to_string(game->homeHits))
                            : SetText(away_hits, std::to_string(game->awayHits));
    }
}

void MenuManager::AddScoreboardError(Inn half)
{
    // The error is the fielding side's.
    if (game != nullptr) {
        half == Inn::bottom ? SetText(away_errors, std::to_string(game->awayErrors))
                            : SetText(home_errors, std::to_string(game->homeErrors));
    }
}

/* the runner panel */

void MenuManager::SetRunnerBuggy()
{
    // Everything is cleared before the occupied bases are lit, so a runner who has moved on leaves
    // no marker, speed or pressed toggle behind.
    for (size_t k = 0; k < 3; ++k) {
        if (runnerMarkers[k] != nullptr) {
            runnerMarkers[k]->SetActive(false);
        }
        if (steal[k] != nullptr) {
            steal[k]->SetActive(false);
        }
        if (sButtons[k] != nullptr) {
            sButtons[k]->SetUnpressed();
        }
        SetText(rSpeed[k], "");
    }
    // Set before the early return, so that a null `runners` clears the flag instead of leaving an
    // old true.
    basesLoaded_ = runners != nullptr && runners->RunnerOn(1) && runners->RunnerOn(2) && runners->RunnerOn(3);
    if (runners == nullptr) {
        if (runnerBuggy != nullptr) {
            runnerBuggy->SetActive(false);
        }
        return;
    }
    for (int base = 1; base <= 3; ++base) {
        const auto k = static_cast<size_t>(base - 1);
        if (!runners->RunnerOn(base)) {
            continue;
        }
        if (runnerMarkers[k] != nullptr) {
            runnerMarkers[k]->SetActive(true);
        }
        SetText(rSpeed[k], "SPD " + std::to_string(runners->GetRunnerSpeedAttr(base)));
        if (steal[k] != nullptr) {
            steal[k]->SetActive(true);
        }
    }
    if (runnerBuggy != nullptr) {
        runnerBuggy->SetActive(runners->RunnerCount() > 0);
    }
}

// Works in three steps: settle the clicked toggle, press those of the runners he would force, then
// bring the runners' own flags into line with the toggles. An index outside 0 to 2 or a null
// toggle changes nothing.
void MenuManager::StealButtonPressed(int i)
{
    if (i < 0 || i > 2 || sButtons[static_cast<size_t>(i)] == nullptr) {
        return;
    }
    auto pressed = [this](int k) {
        const buttonPressed* b = sButtons[static_cast<size_t>(k)];
        return b != nullptr && b->isPressed;
    };
    auto press = [this](int k) {
        if (sButtons[static_cast<size_t>(k)] != nullptr) {
            sButtons[static_cast<size_t>(k)]->SetPressed();
        }
    };
    buttonPressed& clicked = *sButtons[static_cast<size_t>(i)];
    // A runner cannot stop while the runner behind him steals.
    if (!clicked.isPressed) {
        clicked.SetPressed();
    } else if (i == 0 || !pressed(i - 1)) {
        // The test looks one base back: with first and second both pressed, clicking second leaves
        // it pressed, while clicking first releases first alone.
        clicked.SetUnpressed();
    }
    // The runners ahead who would be forced run too.
    const auto on = [this](int base) { return runners != nullptr && runners->RunnerOn(base); };
    if (clicked.isPressed) {
        // The force reaches only as far as the bases are filled without a gap. From first, with
        // second and third occupied, all three toggles go on; with only third occupied besides,
        // third stays as it is.
        if (i == 0 && on(2)) {
            press(1);
            if (on(3)) {
                press(2);
            }
        } else if (i == 1 && on(3)) {
            press(2);
        }
    }
    if (runners != nullptr) {
        for (int base = 1; base <= 3; ++base) {
            // The call is a toggle, so it is made only where the panel and the runner's flag
            // differ; an unconditional call would undo a steal that already stands.
            if (pressed(base - 1) != runners->Stealing(base)) {
                runners->ToggleStealForRunner(base);
            }
        }
    }
    ShowStealToggles();
}

void MenuManager::ShowStealToggles()
{
    for (buttonPressed* b : sButtons) {
        if (b != nullptr) {
            b->isPressed ? b->SetPressed() : b->SetUnpressed();
        }
    }
}

/* the derby */

void MenuManager::UpdateDerbyBuggy()
{
    if (simInterface != nullptr) {
        simInterface->SetActive(false);
    }
    if (game == nullptr) {
        return;
    }
    SetText(derbyOuts, "Outs: " + std::to_string(game->derbyOuts));
    SetText(derbyUser, Code(UserTeam()) + ": " + std::to_string(game->userDerby));
    SetText(derbyCPU, Code(CpuTeam()) + ": " + std::to_string(game->cpuDerby));
}

void MenuManager::DerbyBatterChosen(int index)
{
    if (game != nullptr) {
        // The index is passed on unchecked; the chooser's buttons send 0 to 8. The game learns the
        // batter before the batting controls come up.
        game->DerbyBatterSelected(index);
    }
    if (batterSelectGO != nullptr) {
        batterSelectGO->SetActive(false);
    }
    if (userInterface != nullptr) {
        userInterface->SetActive(true);
    }
}

}  // namespace pennantry
