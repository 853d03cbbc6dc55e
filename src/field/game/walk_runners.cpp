/*
 * Tracks who stands on the bases by walks alone: a walk pushes the forced runners ahead and scores
 * one forced home, and a new half empties the bases.
 */
#include "field/game/walk_runners.h"

#include "field/game/game_manager.h"

namespace pennantry {

void WalkRunners::Awake()
{
    subscription_ = GameManager::OnGameStateChanged.Subscribe([this](GameState s) {
        if (s == GameState::TopInning || s == GameState::BottomInning) {
            onBase_ = {};
            last_ = 0;
        }
    });
}

void WalkRunners::OnDestroy() { subscription_.Reset(); }

void WalkRunners::Walk(Player* batter)
{
    // Only forced runners move: the lead runner of an unbroken chain from first.
    if (onBase_[0] != nullptr) {
        // Runners move from the front back, so nobody is overwritten before being copied. With
        // first and third taken, first goes to second and third stays.
        if (onBase_[1] != nullptr) {
            if (onBase_[2] != nullptr && GameManager::Instance) {
                GameManager::Instance->AddRun();
            }
            onBase_[2] = onBase_[1];
        }
        onBase_[1] = onBase_[0];
    }
    onBase_[0] = batter;
    last_ = 1;
}

int WalkRunners::RunnerCount() const
{
    int n = 0;
    for (const Player* p : onBase_) {
        n += p != nullptr ? 1 : 0;
    }
    return n;
}

void WalkRunners::HandleHomerunSkip()
{
    for (Player*& p : onBase_) {
        if (p != nullptr) {
            // The slot is emptied before its run is added; the batter's own run is not added here.
            p = nullptr;
            if (GameManager::Instance) {
                GameManager::Instance->AddRun();
            }
        }
    }
    last_ = 0;
}

}  // namespace pennantry
