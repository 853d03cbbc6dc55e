/*
 * Turns a swing and a pitch into contact, and contact into a kind of batted ball. Swing sets
 * didSwing, activateHitbox starts the count, and FixedUpdate then raises hitOnFrame and widens the
 * box step by step. OnTriggerEnter checks the flags and the game state before Contact stops the
 * pitch, rolls the hit and passes the result to the bat and the GameManager. Game state changes
 * clear the flags for the next pitch.
 */
#include "field/plate/batter_controller.h"

#include "engine/anim/animator.h"
#include "engine/core/random.h"
#include "engine/gfx/sprite_renderer.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/tags.h"
#include "engine/scene/node.h"
#include "field/game/game_cues.h"
#include "field/game/game_manager.h"
#include "field/plate/bat_flip.h"
#include "field/park/ballpark.h"
#include "field/park/field_skin_tone.h"
#include "field/plate/pitch_traverse_trajectory.h"
#include "league/core/pennantry_settings.h"
#include "league/player/player.h"

namespace pennantry {

using swing_rules::kHitboxGrowthX;
using swing_rules::kHitboxGrowthY;

void BatterController::Awake()
{
    Instance.Publish(this);
    hitbox_ = node().GetComponent<engine::Collider2D>();
    // The difficulty is read once, so settings must be set before Awake; without settings the
    // factor keeps its default of 1.
    if (settings != nullptr) {
        difficultyMod = swing_rules::DifficultyHitboxFactor(settings->difficulty);
    }
    subscription_ = GameManager::OnGameStateChanged.Subscribe([this](GameState s) { OnGameStateChanged(s); });
}

// The handler captures this, so it must be dropped before the batter is gone.
void BatterController::OnDestroy() { subscription_.Reset(); }

void BatterController::Swing()
{
    if (animator != nullptr) {
        animator->SetBool("Idle", false);
        animator->SetBool("Swing", true);
    }
    didSwing = true;
}

void BatterController::SwingAndMiss()
{
    hitOnFrame = 0;
    didSwing = false;
    whiffed = true;
    wentAround = true;
    ballHit = false;
}

void BatterController::Idle()
{
    if (animator != nullptr) {
        animator->SetBool("Swing", false);
        animator->SetBool("Idle", true);
    }
    ballHit = false;
    hitOnFrame = 0;
}

void BatterController::SetBatter(Player* p)
{
    player = p;
    if (p == nullptr) {
        return;
    }
    batterHitMod = swing_rules::BatterHitFactor(p->hit);
    // Worked out from the base size, not the current one, so setting a batter twice does not
    // compound the factor.
    SetHitboxSize({batterHitMod * kHitboxBaseSize.x, batterHitMod * kHitboxBaseSize.y});
    if (batterSprite != nullptr) {
        batterSprite->material().SetColor(kSkinToneProperty, FieldSkinTone(p->skinTone));
    }
}

void BatterController::ResetBatter()
{
    if (animator != nullptr) {
        animator->SetBool("Swing", false);
        animator->SetBool("Idle", true);
    }
    // This must come before the flags are cleared: with no contact it marks a miss by setting
    // whiffed and wentAround, which would otherwise stay true after the reset.
    deactivateHitbox();
    ballHit = false;
    hitOnFrame = 0;
    SetBatterPosition();
    if (batter_go != nullptr) {
        batter_go->SetActive(true);
    }
    wentAround = false;
    didSwing = false;
    whiffed = false;
}

void BatterController::deactivateHitbox()
{
    ResestHitBox();
    hitboxActive = false;
    didSwing = false;
    // Closing the hitbox without contact is a miss. After contact the count is kept, because
    // GetHitTiming still reads it.
    if (!ballHit) {
        hitOnFrame = 0;
        whiffed = true;
        wentAround = true;
    }
}

void BatterController::ResestHitBox()
{
    // Starting again from the base size undoes the growth that UpdateHitBox multiplied in.
    SetHitboxSize({difficultyMod * kHitboxBaseSize.x, difficultyMod * kHitboxBaseSize.y});
}

void BatterController::SetBatterPosition()
{
    const bool left = player != nullptr && player->handedness == Handedness::left;
    node().position = left ? LHBatter : RHBatter;
    // A left-hander is the same figure mirrored by a negative x scale. Position and scale are both
    // set on each call, so a right-hander following him is turned back.
    node().scale = {left ? -kBatterScale : kBatterScale, kBatterScale};
}

void BatterController::UpdateHitBox()
{
    const engine::Point2 size = HitboxSize();
    // Growth compounds on the current size: after three steps the width is the starting width
    // times kHitboxGrowthX cubed.
    SetHitboxSize({size.x * kHitboxGrowthX, size.y * kHitboxGrowthY});
}

engine::Point2 BatterController::HitboxSize() const
{
    return hitbox_ != nullptr ? hitbox_->shape.size : engine::Point2{};
}

void BatterController::SetHitboxSize(engine::Point2 size)
{
    if (hitbox_ != nullptr) {
        hitbox_->SetSize(size);
    }
}

void BatterController::FixedUpdate()
{
    const GameManager* gm = GameManager::Instance.get();
    if (gm == nullptr || gm->state != GameState::MidPitch || !hitboxActive || ballHit) {
        return;
    }
    // The count and the growth stop together at the last counted step, so any later contact has
    // that step's timing.
    if (hitOnFrame < swing_rules::kLastCountedStep) {
        ++hitOnFrame;
        UpdateHitBox();
    }
}

void BatterController::OnTriggerEnter(engine::Node& other)
{
    // The pressed swing decides here, not hitboxActive: a ball entering before the animation opens
    // the hitbox is contact with hitOnFrame still at its reset value.
    if (other.tag != engine::kTagBall || !didSwing || ballHit) {
        return;
    }
    // Only a pitch in flight can be hit: a ball reaching the bat after the
    // catcher took it, or in play, is not a second contact.
    const GameManager* gm = GameManager::Instance.get();
    if (gm == nullptr || gm->state != GameState::MidPitch) {
        return;
    }
    Contact();
}

void BatterController::Contact()
{
    // Set first, so that a second entry is refused and deactivateHitbox no longer counts a miss.
    ballHit = true;
    if (pitchTraverseTrajectory::Instance) {
        pitchTraverseTrajectory::Instance->Stop();
    }
    // The roll must come before FlipBat and ContactMade, which both take hitTrajectory.
    CalculateHit();
    if (BatFlip::Instance) {
        BatFlip::Instance->FlipBat(hitTrajectory);
    }
    RaiseCue(CueKind::Text, GetHitTiming());
    // The batted ball's launch, which starts the play.
    if (GameManager* gm = GameManager::Instance.get()) {
        gm->ContactMade(hitTrajectory, hitOnFrame);
    }
}

void BatterController::CalculateHit()
{
    // Drawn in the derby too, although DerbyHitKind then replaces the result from the timing
    // alone, so a contact takes one draw here in either mode.
    const int r = engine::RulesRandom().RangeInclusive(0, 999, "swing.kind");
    const int hit = player != nullptr ? player->hit : 0;
    const swing_rules::HitWeights w =
        swing_rules::DetermineBatterAttrImpact(hit, swing_rules::TimingWeights(hitOnFrame));
    hitTrajectory = swing_rules::HitKindFor(r, w);
    if (derby) {
        hitTrajectory = swing_rules::DerbyHitKind(hitOnFrame);
    }
}

void BatterController::OnGameStateChanged(GameState state)
{
    switch (state) {
        case GameState::PrePitch:
            if (animator != nullptr) {
                animator->SetBool("Swing", false);
                animator->SetBool("Idle", true);
            }
            didSwing = false;
            whiffed = false;
            ballHit = false;
            hitOnFrame = 0;
            SetBatterPosition();
            break;
        case GameState::MidPitch:
            whiffed = false;
            break;
        case GameState::InPlay:
            if (batter_go != nullptr) {
                // The figure stays hidden during the play until ResetBatter shows it again on
                // EndPlay or Foul.
                batter_go->SetActive(false);
            }
            break;
        case GameState::EndPlay:
        case GameState::Foul:
            ResetBatter();
            break;
        case GameState::Derby:
            derby = true;
            break;
        default:
            break;
    }
}

}  // namespace pennantry
