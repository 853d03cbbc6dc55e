#pragma once

#include "engine/gfx/sprite.h"

namespace pennantry::art {

// The players at the plate, drawn upright for the field's two and a half
// dimensions: the figure stands on its node and faces right (a negative
// scale mirrors it for a left-hander). Mask layers "_TargetJerseyBase" and
// "_TargetPiping" (the cap and the socks) take the team's uniform,
// "_TargetSkinTone" the player's skin.
//
// Drawn for a node scale of 3: one of the node's units is kFigurePixelsPerUnit
// pixels, and the batter's bat crosses the hitbox's place (0.10, 0.01) at
// contact.
inline constexpr float kFigurePixelsPerUnit = 800;

enum class PitcherPose { Set, Windup, Release, FollowThrough };
enum class BatterPose { Stance, Load, Contact, FollowThrough };
// The umpire's signals: standing, the strike's punch, both arms up for a
// foul, arms spread for safe, the fist raised for an out.
enum class UmpirePose { Idle, Strike, Foul, Safe, Out };

engine::SpriteRef PitcherFigure(PitcherPose pose);
engine::SpriteRef BatterFigure(BatterPose pose);
// An umpire (shirt and cap by the mask layers "_TargetJerseyBase" and
// "_TargetPiping").
engine::SpriteRef UmpireFigure(UmpirePose pose);
// The catcher crouching behind the plate, mitt up.
engine::SpriteRef CatcherFigure();
// The ball and its shadow, for a node scale of 1.
engine::SpriteRef BallSprite();
engine::SpriteRef BallShadowSprite();
// The bat the batter throws away, for a node scale of 1.
engine::SpriteRef ThrownBatSprite();

}  // namespace pennantry::art
