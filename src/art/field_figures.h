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
// A base runner facing the way he runs: crouched in his lead, in stride
// (the first of his run's strides), sliding feet first into a puff of dirt.
enum class RunnerPose { Lead, Stride, Slide };

// A fielder's moments: the ready crouch, the glove up for a ball in the air,
// down for one on the ground, the throwing arm back and at release.
enum class FielderPose { Ready, CatchHigh, CatchLow, ThrowBack, ThrowRelease };
// The strides of a run, drawn in this order round the cycle.
inline constexpr int kRunFrames = 4;

engine::SpriteRef PitcherFigure(PitcherPose pose);
engine::SpriteRef BatterFigure(BatterPose pose);
// An umpire (shirt and cap by the mask layers "_TargetJerseyBase" and
// "_TargetPiping").
engine::SpriteRef UmpireFigure(UmpirePose pose);
engine::SpriteRef RunnerFigure(RunnerPose pose);
// One stride of a runner's run, 0 to kRunFrames - 1 round the cycle.
engine::SpriteRef RunnerStrideFigure(int frame);
// The catcher crouching behind the plate, mitt up.
engine::SpriteRef CatcherFigure();
// A fielder (the glove on his far hand) in a pose, and one stride of his run.
engine::SpriteRef FielderFigure(FielderPose pose);
engine::SpriteRef FielderStrideFigure(int frame);
// The ball and its shadow, for a node scale of 1; the ball's spin turns its
// seams through kBallSpinFrames drawings (frame 0 at rest).
inline constexpr int kBallSpinFrames = 4;
engine::SpriteRef BallSprite(int spinFrame = 0);
engine::SpriteRef BallShadowSprite();
// The bat the batter throws away, for a node scale of 1.
engine::SpriteRef ThrownBatSprite();

}  // namespace pennantry::art
