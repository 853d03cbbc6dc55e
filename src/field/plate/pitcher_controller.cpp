/*
 * Runs the CPU pitcher through his deliveries, his tiring and his replacement. SetPitcher copies
 * the player's ratings into ratings_, StaminaCheck wears that copy down and the pitch flight reads
 * it, while the player's own ratings stay untouched. Pitch starts the animation and moves the game
 * to MidPitch; OnGameStateChanged then resets the ball, swaps the figures and returns the animator
 * to idle as the game's state changes.
 */
#include "field/plate/pitcher_controller.h"

#include <algorithm>

#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/gfx/sprite_renderer.h"
#include "engine/scene/node.h"
#include "field/game/game_manager.h"
#include "field/park/field_skin_tone.h"
#include "league/core/pennantry_settings.h"
#include "league/game/matchup.h"
#include "league/team/team.h"

namespace pennantry {

void pitcherController::Awake()
{
    Instance.Publish(this);
    // PrePitch puts the node back here, so the node must already stand on the mound when Awake
    // runs.
    idlePosition = node().position;
    if (settings != nullptr) {
        // Read only once, so settings must be assigned before Awake; without them the default of
        // 18 stays.
        pitchesPerStam = pitch_rules::PitchesPerStam(settings->Innings);
    }
    subscription_ = GameManager::OnGameStateChanged.Subscribe([this](GameState s) { OnGameStateChanged(s); });
}

void pitcherController::Start()
{
    if (animator != nullptr) {
        animator->SetBool("Pitch", false);
    }
}

// The subscribed lambda holds `this`, so it must be dropped before the component is gone.
void pitcherController::OnDestroy() { subscription_.Reset(); }

void pitcherController::Pitch()
{
    GameManager* gm = GameManager::Instance.get();
    if (gm == nullptr) {
        return;
    }
    if (!gm->PitchAllowed()) {
        gm->UpdateGameState(GameState::PrePitch);
        return;
    }
    if (animator != nullptr) {
        animator->SetBool("Idle", false);
        // Stays true until EndPlay. PitcherAnimation goes to its idle state from any state once
        // "Pitch" is false, so clearing it earlier would cut the delivery off before its later
        // events.
        animator->SetBool("Pitch", true);
    }
    gm->UpdateGameState(GameState::MidPitch);
}

void pitcherController::Idle()
{
    if (animator != nullptr) {
        // Despite the method's name this leads to the follow-through, which is held until EndPlay
        // clears the parameters.
        animator->SetBool("IsAfterPitch", true);
    }
}

void pitcherController::SetPitcher(const PlayerPtr& p)
{
    player = p;
    // A null player leaves the earlier ratings in place, and StaminaCheck does nothing until
    // someone is set.
    if (p == nullptr) {
        return;
    }
    ratings_ = {p->stamina, p->velo, p->control, p->movement};
    // Taken while he is fresh and not changed as he tires: it is the yardstick ShouldChangePitcher
    // measures the worn ratings against.
    pTotalAttr = ratings_.Sum();
    if (pitcherSprite != nullptr) {
        pitcherSprite->material().SetColor(kSkinToneProperty, FieldSkinTone(p->skinTone));
    }
    if (pitcher != nullptr) {
        // A negative x scale mirrors the figure for a left-hander.
        const float facing = p->handedness == Handedness::left ? -3.0f : 3.0f;
        pitcher->scale = {facing, 3};
    }
}

void pitcherController::StaminaCheck(int pitches)
{
    if (player == nullptr) {
        return;
    }
    // Tiring comes first, so the step that wears him out can bring the change in the same call.
    // With 18 pitches per step, counts of 18 and 36 each cost a step.
    if (pitch_rules::FatigueStepDue(pitches, pitchesPerStam)) {
        DecrementAttribute();
    }
    // With a pTotalAttr of 24 a third is 8, so he goes once his ratings add up to 7 or less and
    // his stamina is at most 3.
    if (pitch_rules::ShouldChangePitcher(ratings_, pTotalAttr)) {
        ChangePitcher();
    }
}

void pitcherController::DecrementAttribute()
{
    pitch_rules::TireOneStep(ratings_, engine::RulesRandom().RangeInclusive(0, 2, "pitch.fatigue"));
}

void pitcherController::ChangePitcher()
{
    if (matchup == nullptr || matchup->cpuTeam == nullptr) {
        return;
    }
    // The tired pitcher counts as used before the search, so he never replaces himself.
    if (player != nullptr && std::find(previouslyUsedCPUPitchers.begin(), previouslyUsedCPUPitchers.end(), player) ==
                                 previouslyUsedCPUPitchers.end()) {
        previouslyUsedCPUPitchers.push_back(player);
    }
    // The first unused reliever in bullpen order comes in. When none is left the loop runs out,
    // the tired pitcher stays and a later check searches again.
    for (const PlayerPtr& reliever : matchup->cpuTeam->bullpen) {
        if (reliever == nullptr || std::find(previouslyUsedCPUPitchers.begin(), previouslyUsedCPUPitchers.end(),
                                             reliever) != previouslyUsedCPUPitchers.end()) {
            continue;
        }
        engine::Log("pitcher changed");
        SetPitcher(reliever);
        matchup->AddInitRpStats(reliever);
        if (GameManager* gm = GameManager::Instance.get()) {
            // Fatigue steps fall on multiples of this count, so it restarts with the reliever
            // instead of carrying over his predecessor's pitches.
            gm->pitches = 0;
        }
        return;
    }
}

void pitcherController::Show(engine::Node* n, bool shown)
{
    if (n != nullptr) {
        n->SetActive(shown);
    }
}

void pitcherController::OnGameStateChanged(GameState state)
{
    switch (state) {
        case GameState::PrePitch: {
            // `ball` holds the other two and stays where it is.
            for (engine::Node* n : {actualBall, shadow}) {
                if (n != nullptr) {
                    n->SetWorldPosition(prePitchBallLocation);
                }
            }
            Show(ball, false);
            node().position = idlePosition;
            if (animator != nullptr) {
                animator->SetBool("Idle", true);
            }
        } break;
        case GameState::InPlay: {
            // Swapped only for a fielding pitcher to stand in: a scene
            // without fielders keeps the pitcher on the mound, and so does
            // the derby, where nobody fields.
            const bool derby = GameManager::Instance && GameManager::Instance->homerunderby;
            if (pitcherFielder != nullptr && !derby) {
                if (pitcher != nullptr) {
                    // The figure's place is taken before the swap, so the fielder appears exactly
                    // where the pitcher stood.
                    pitcherFielder->SetWorldPosition(pitcher->WorldPosition());
                }
                Show(pitcherFielder, true);
                Show(pitcher, false);
            }
            // The defensive coordinator sends the fielding pitcher after the
            // ball here, once the field's defence is in the scene.
        } break;
        case GameState::EndPlay: {
            if (animator != nullptr) {
                // Left true, this would send the next delivery from "Pitch" straight on to
                // "AfterPitch", before its clip reached the release.
                animator->SetBool("IsAfterPitch", false);
                animator->SetBool("Pitch", false);
                animator->SetBool("Idle", true);
            }
            Show(pitcher, true);
            Show(pitcherFielder, false);
        } break;
        default:
            break;
    }
}

}  // namespace pennantry
