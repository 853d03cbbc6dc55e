#include "field/sim_panel/simulation_panel.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "field/game/game_cues.h"
#include "field/game/game_manager.h"
#include "league/core/pennantry.h"
#include "league/game/matchup.h"
#include "league/game/simulate_game.h"
#include "league/team/team.h"

namespace pennantry {

namespace {

std::string Initialled(const Player& p)
{
    std::string name;
    if (!p.fname.empty()) {
        name += p.fname.front();
        name += ' ';
    }
    return name + p.lname;
}

std::string Fixed2(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", value);
    return text;
}

}  // namespace

TodayLine TodayLineTexts(int outs, int hits, int homers, int earnedRuns, int walks, int strikeouts)
{
    TodayLine line;
    const double er = earnedRuns;
    if (outs <= 0) {
        line.IP = "0";
        line.ERA = "0.00";
    } else if (outs == 1) {
        line.IP = "0.1";
        line.ERA = Fixed2(er * 9 / 0.33);
    } else if (outs == 2) {
        line.IP = "0.2";
        line.ERA = Fixed2(er * 9 / 0.66);
    } else {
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

SimulationPanel::SimulationPanel(Pennantry& league, SimulateGame& model)
    : pny_(league), model_(model), matchup_(league.matchup)
{
}

void SimulationPanel::Awake() { Instance.Publish(this); }

/* set-up */

void SimulationPanel::LoadDisplay()
{
    const bool userHome = matchup_.homeTeam != nullptr && matchup_.homeTeam->is_user_controlled;
    cpu = userHome ? matchup_.awayTeam : matchup_.homeTeam;
    user = userHome ? matchup_.homeTeam : matchup_.awayTeam;
    for (size_t k = 0; k < battingOrderNames.size(); ++k) {
        const Player* p = cpu != nullptr && k < cpu->lineup.size() ? cpu->lineup[k].get() : nullptr;
        battingOrderNames[k] = p != nullptr ? p->position + " " + Initialled(*p) : "";
        battingOrderHits[k] = "0-0";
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
        UpdatePitcher(StarterForDay(*user, pny_.franchiseManager.currentDay % 3));
    }
    bullpenPCards.clear();
    if (user != nullptr) {
        for (const PlayerPtr& rp : user->bullpen) {
            bullpenPCards.push_back(BullpenCard{rp, true});
        }
    }
    bases = {};
    outMarkers = 0;
    popupName.clear();
    popupResult.clear();
    SimInitButtons();
}

void SimulationPanel::SimInitButtons()
{
    simShown = simInningShown = simInningEnabled = changePitcherShown = true;
    continueShown = false;
    ShowButtons();
}

void SimulationPanel::ShowButtons()
{
    for (auto [node, shown] : {std::pair{simButton, simShown}, std::pair{simInningButton, simInningShown},
                               std::pair{continueButton, continueShown}}) {
        if (node != nullptr) {
            node->SetActive(shown);
        }
    }
    if (simInningButton != nullptr) {
        if (auto* button = simInningButton->GetComponent<engine::Button>()) {
            button->interactable = simInningEnabled;
        }
    }
    if (resultText != nullptr) {
        resultText->text = popupName.empty() ? popupResult : popupName + ": " + popupResult;
    }
}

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
}

/* plate appearances */

void SimulationPanel::SimulateNextAtBat()
{
    GameManager* game = GameManager::Instance.get();
    if (cpu == nullptr || cpu->lineup.empty() || (game != nullptr && game->gameOver())) {
        return;
    }
    const size_t slot = static_cast<size_t>(simBatterIndex) % cpu->lineup.size();
    model_.batter = cpu->lineup[slot].get();
    // A steal attempt keeps the same batter up.
    if (!model_.CheckForAttemptedStolenBase()) {
        model_.SimAtBat();
        numBattersFaced += 1;
        CheckStamina();
        popupResult = model_.batterResult;
        popupName = battingOrderNames[slot];
        RaiseCue(CueKind::Text, popupName + ": " + popupResult);
        simBatterIndex = simBatterIndex >= 8 ? 0 : simBatterIndex + 1;
        if (game != nullptr) {
            RaiseCue(CueKind::Record, game->i == Inn::top ? "NextBatter top" : "NextBatter bottom");
            matchup_.NextBatter(game->i);
        }
    }
    UpdateSimDisplay();
}

void SimulationPanel::SimHalfInning()
{
    simInningEnabled = false;
    ShowButtons();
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

void SimulationPanel::EndSim()
{
    simShown = simInningShown = changePitcherShown = false;
    continueShown = true;
    ShowButtons();
    model_.runners.clear();
    model_.outs = 0;
    halfInningOuts = -1;
}

void SimulationPanel::BackToPlayBall()
{
    if (GameManager* game = GameManager::Instance.get()) {
        game->UpdateGameState(GameState::EndSim);
    }
}

void SimulationPanel::CheckStamina()
{
    const int step = pny_.settings.Innings == 6 ? 5 : 6;
    if (numBattersFaced % step == 0) {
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
    if (cpu != nullptr) {
        for (size_t k = 0; k < battingOrderHits.size() && k < cpu->lineup.size(); ++k) {
            const PlayerGameStats* line = matchup_.GetPlayerGameStats(cpu->lineup[k].get());
            battingOrderHits[k] = line != nullptr ? std::to_string(line->H) + "-" + std::to_string(line->AB) : "0-0";
        }
    }
    if (const GameManager* game = GameManager::Instance.get(); game != nullptr && scoreText != nullptr) {
        const std::string away = matchup_.awayTeam != nullptr ? matchup_.awayTeam->location_code : "Away";
        const std::string home = matchup_.homeTeam != nullptr ? matchup_.homeTeam->location_code : "Home";
        scoreText->text = std::string(game->i == Inn::top ? "Top " : "Bottom ") + std::to_string(game->inning) +
                          "    " + away + " " + std::to_string(game->away_score) + "  " + home + " " +
                          std::to_string(game->home_score) + "    outs " + std::to_string(std::min(model_.outs, 3));
    }
    outMarkers = std::min(model_.outs, 3);
    bases = {};
    for (const simRunner& r : model_.runners) {
        if (r.currentBase >= 1 && r.currentBase <= 3) {
            bases[static_cast<size_t>(r.currentBase - 1)] = 1;
        }
    }
    ReloadTodayStats();
    ShowButtons();
}

void SimulationPanel::ReloadTodayStats()
{
    const PlayerGameStats* line = matchup_.GetPlayerGameStats(pitcher);
    todayStats = line != nullptr ? TodayLineTexts(line->outsRecorded, line->H, line->HR, line->ER, line->BB, line->K)
                                 : TodayLine{};
}

/* the bullpen */

std::vector<PlayerPtr>& SimulationPanel::UserUsedPitchers()
{
    const bool userHome = matchup_.homeTeam != nullptr && matchup_.homeTeam == user;
    return userHome ? model_.homeTeamUsedPitchers : model_.awayTeamUsedPitchers;
}

void SimulationPanel::RefreshSelectable()
{
    for (BullpenCard& card : bullpenPCards) {
        const auto used = [&card](const std::vector<PlayerPtr>& list) {
            return std::find(list.begin(), list.end(), card.p) != list.end();
        };
        card.selectable = card.p != nullptr && !card.p->isReplacement && !used(model_.homeTeamUsedPitchers) &&
                          !used(model_.awayTeamUsedPitchers);
    }
}

void SimulationPanel::ChangePitcher()
{
    bullpenShown = true;
    RefreshSelectable();
}

void SimulationPanel::CardSelected(int card)
{
    if (card < 0 || card >= static_cast<int>(bullpenPCards.size()) ||
        !bullpenPCards[static_cast<size_t>(card)].selectable) {
        return;
    }
    selectedCard = selectedCard == card ? -1 : card;
}

void SimulationPanel::PerformPitchingChange()
{
    // Nothing is chosen: the confirm does nothing.
    if (selectedCard < 0) {
        return;
    }
    const PlayerPtr reliever = bullpenPCards[static_cast<size_t>(selectedCard)].p;
    RaiseCue(CueKind::Record, "AddInitRpStats user");
    matchup_.AddInitRpStats(reliever);
    UpdatePitcher(reliever);
    UserUsedPitchers().push_back(reliever);
    RefreshSelectable();
    todayStats = TodayLine{};
    selectedCard = -1;
    BackToSimView();
}

void SimulationPanel::BackToSimView() { bullpenShown = false; }

}  // namespace pennantry
