/*
 * Assembles the plate's actors from nodes, sprites, animators and controllers. Pitcher and batter
 * follow one pattern: a child node carries the sprite, the animator and its poser, the controller
 * sits on the parent node, and the clip's events are bound to methods by name. Each helper fills
 * its own part of the PlateActors that BuildPlate returns. The controllers share the trigger nodes
 * they are given, above all the ball, its shadow and the parent of both.
 */
#include "field/plate/plate_builder.h"

#include <utility>

#include "art/field_figures.h"
#include "engine/anim/animator_component.h"
#include "engine/gfx/sprite_renderer.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/physics/tags.h"
#include "engine/scene/node.h"
#include "field/plate/bat_flip.h"
#include "field/plate/batter_controller.h"
#include "field/plate/catcher_controller.h"
#include "field/plate/figure_poser.h"
#include "field/plate/pitch_traverse_trajectory.h"
#include "field/plate/pitcher_controller.h"
#include "field/plate/plate_animations.h"
#include "field/plate/strike_zone.h"

namespace pennantry {

using art::BatterPose;
using art::PitcherPose;
using engine::Node;
using engine::SpriteRenderer;

namespace {

// On the field, above the park and below the ball.
constexpr int kFigureOrder = 10;
// One below the ball, so the ball covers its shadow where they meet, and both lie over the figures
// at 9 and 10 and the thrown bat at 11.
constexpr int kShadowOrder = 19;
constexpr int kBallOrder = 20;
constexpr float kBallMinPixels = 11;

// Returns the renderer so that the caller can go on to set a minimum size or keep it for the
// uniforms.
SpriteRenderer* Draw(Node& n, engine::SpriteRef sprite, int order)
{
    auto* r = n.AddComponent<SpriteRenderer>();
    r->sprite = std::move(sprite);
    r->sortingOrder = order;
    return r;
}

// The controller goes on the mound node and the drawing on a child, because InPlay may hide the
// figure while the controller must go on hearing the game's state.
void BuildPitcher(Node& field, const Ballpark& park, const BallparkTriggers& t, PlateActors& out, Matchup* matchup,
                  PennantrySettings* settings)
{
    Node* mound = field.AddChild("Pitcher");
    mound->position = park.mound;
    Node* figure = mound->AddChild("Figure");
    // Holds until SetPitcher replaces it with the scale for the pitcher's throwing hand.
    figure->scale = {kBatterScale, kBatterScale};
    SpriteRenderer* sprite = Draw(*figure, art::PitcherFigure(PitcherPose::Set), kFigureOrder);
    auto* anim = figure->AddComponent<engine::AnimatorComponent>(PitcherAnimation(park.pitchClip));
    const PitchClip& clip = park.pitchClip;
    // The state names must match those in PitcherAnimation. The release drawing is set 0.1 s
    // before the ball leaves and the follow-through 0.1 s after: for a release at 1.0 s, at 0.9 s
    // and 1.1 s.
    figure->AddComponent<FigurePoser>(
        anim->animator(), *sprite,
        std::vector<FigurePoser::Pose>{{"Idle", 0, art::PitcherFigure(PitcherPose::Set)},
                                       {"Pitch", 0, art::PitcherFigure(PitcherPose::Windup)},
                                       {"Pitch", clip.releaseSeconds - 0.1f, art::PitcherFigure(PitcherPose::Release)},
                                       {"Pitch", clip.releaseSeconds + 0.1f, art::PitcherFigure(PitcherPose::FollowThrough)},
                                       {"AfterPitch", 0, art::PitcherFigure(PitcherPose::FollowThrough)}});

    auto* pitcher = mound->AddComponent<pitcherController>();
    pitcher->matchup = matchup;
    pitcher->settings = settings;
    pitcher->animator = &anim->animator();
    pitcher->prePitchBallLocation = park.pitchRelease;
    pitcher->ball = t.ballParent;
    pitcher->actualBall = t.ball;
    pitcher->shadow = t.shadow;
    // pitcherFielder is left null here, so InPlay keeps this figure on the mound until a fielding
    // pitcher is assigned.
    pitcher->pitcher = figure;
    pitcher->pitcherSprite = sprite;

    Node* flightNode = field.AddChild("PitchFlight");
    auto* flight = flightNode->AddComponent<pitchTraverseTrajectory>(park);
    // Ball and ball are different nodes: Ball is the parent that the release shows, ball the child
    // that moves along the path. The controller above calls the same two `ball` and `actualBall`,
    // and mixing them up would move the parent or hide only the child.
    flight->Ball = t.ballParent;
    flight->ball = t.ball;
    flight->shadow = t.shadow;

    // The lambdas keep plain pointers, so the flight and the controller must live as long as the
    // animator can fire events.
    anim->animator().BindEvent("AllowRunnersToStealI", [flight] { flight->AllowRunnersToStealI(); });
    anim->animator().BindEvent("StartPitch", [flight] { flight->StartPitch(); });
    // This event goes to the controller, not to the flight: the end of the delivery leaves a pitch
    // in the air alone.
    anim->animator().BindEvent("Idle", [pitcher] { pitcher->Idle(); });
    out.pitcher = pitcher;
    out.pitchFlight = flight;
    out.pitcherSprite = sprite;
}

void BuildBatter(Node& field, const Ballpark& park, const BallparkTriggers& t, PlateActors& out,
                 PennantrySettings* settings)
{
    // The figure hangs under the batter's trigger node, so it moves along when that node is
    // placed.
    Node* figure = t.batter->AddChild("Figure");
    SpriteRenderer* sprite = Draw(*figure, art::BatterFigure(BatterPose::Stance), kFigureOrder);
    auto* anim = figure->AddComponent<engine::AnimatorComponent>(BatterAnimation(park.swingClip));
    const SwingClip& clip = park.swingClip;
    // The contact drawing starts at hitboxSeconds, the same moment as the activateHitbox event, so
    // the bat is seen to meet the ball while it can hit. Changing one time without the other would
    // part picture and play.
    figure->AddComponent<FigurePoser>(
        anim->animator(), *sprite,
        std::vector<FigurePoser::Pose>{{"Idle", 0, art::BatterFigure(BatterPose::Stance)},
                                       {"Swing", 0, art::BatterFigure(BatterPose::Load)},
                                       {"Swing", clip.hitboxSeconds, art::BatterFigure(BatterPose::Contact)},
                                       {"Swing", clip.missSeconds, art::BatterFigure(BatterPose::FollowThrough)}});

    auto* batter = t.batter->AddComponent<BatterController>();
    batter->settings = settings;
    batter->animator = &anim->animator();
    batter->RHBatter = park.batterRight;
    batter->LHBatter = park.batterLeft;
    batter->batter_go = figure;
    batter->batterSprite = sprite;
    anim->animator().BindEvent("activateHitbox", [batter] { batter->activateHitbox(); });
    // The event and the method have different names, and this binding is all that links them.
    anim->animator().BindEvent("WentAround", [batter] { batter->MarkWentAround(); });
    anim->animator().BindEvent("SwingAndMiss", [batter] { batter->SwingAndMiss(); });
    anim->animator().BindEvent("Idle", [batter] { batter->Idle(); });
    out.batter = batter;
    out.batterSprite = sprite;

    // The thrown bat, hidden until a contact tosses it; its thrower stays
    // shown so that it wakes with the scene.
    Node* thrower = field.AddChild("BatFlip");
    auto* flip = thrower->AddComponent<BatFlip>();
    Node* bat = thrower->AddChild("ThrownBat");
    bat->tag = std::string(engine::kTagBat);
    bat->SetActive(false);
    Draw(*bat, art::ThrownBatSprite(), kFigureOrder + 1);
    bat->AddComponent<engine::Collider2D>(engine::ColliderShape::Circle(0.02f));
    auto* body = bat->AddComponent<engine::Rigidbody2D>(1.0f);
    // The flip gets both the body and its node: the one to be thrown, the other to be shown and
    // hidden.
    flip->bat = body;
    flip->bat_go = bat;
    flip->hands = t.batter;
    t.batGround->AddComponent<BatGround>();
    out.batFlip = flip;
}

void BuildCatcher(const BallparkTriggers& t, PlateActors& out)
{
    Node* figure = t.catcher->AddChild("Figure");
    figure->scale = {kBatterScale, kBatterScale};
    // One below the other figures, so the batter is drawn over the catcher where they overlap.
    out.catcherSprite = Draw(*figure, art::CatcherFigure(), kFigureOrder - 1);
    auto* catcher = t.catcher->AddComponent<CatcherController>();
    catcher->catcher = figure;
    catcher->catchbox = t.catcher;
    out.catcher = catcher;
}

}  // namespace

PlateActors BuildPlate(Node& field, const Ballpark& park, const BallparkTriggers& t, Matchup* matchup,
                       PennantrySettings* settings)
{
    PlateActors out;
    // The shadow's sprite on its own node, so that it can grow with the
    // ball's height while the shadow's trigger keeps its size.
    // Over the whole field the ball would be a few pixels across; it and its
    // shadow are drawn large enough for the eye to follow.
    Draw(*t.shadow->AddChild("ShadowImage"), art::BallShadowSprite(), kShadowOrder)->minPixels = kBallMinPixels;
    Draw(*t.ball, art::BallSprite(), kBallOrder)->minPixels = kBallMinPixels;
    // The order of these calls carries the order in which the actors hear the state machine, so
    // moving one changes who reacts first to a new state.
    BuildPitcher(field, park, t, out, matchup, settings);
    out.strikeZone = t.strikeZone->AddComponent<StrikeZone>();
    BuildBatter(field, park, t, out, settings);
    BuildCatcher(t, out);
    return out;
}

}  // namespace pennantry
