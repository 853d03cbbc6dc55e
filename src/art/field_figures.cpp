/*
 * Paints the field's people, ball and bat as small sprites. A figure starts as a Joints value,
 * chosen by one of the ...Joints functions for a pose or a stride frame, and Paint turns it into
 * limbs, torso, head and gear on a fixed canvas. The public functions at the end build an id for
 * the picture and pass it with a painting callback to Cached. The ball, its shadow and the thrown
 * bat skip the joints and draw their shapes directly.
 */
#include "art/field_figures.h"

#include <optional>
#include <string>

#include "art/shape.h"
#include "art/sprite_builder.h"
#include "art/sprite_cache.h"

namespace pennantry::art {
namespace {

using engine::Point2;

// At 800 pixels to the unit the canvas spans 0.3 by 0.15 units.
constexpr int kWidth = 240;
constexpr int kHeight = 120;
// The middle of the canvas, so joints have 120 pixels to each side and 60 above and below, less
// the stroke's radius. The tightest is the batter's stance: its bat tip at y = -54 with a radius
// of 3.6 reaches -57.6.
constexpr Point2 kCenter{120, 60};

// A figure as joints in pixels from the node's place (y down).
struct Joints {
    Point2 head;
    Point2 shoulder;
    Point2 hip;
    // Front and back mean nearer to and farther from the viewer, not ahead and behind: Paint draws
    // the back limb of a pair first, and in a run either leg may lead.
    Point2 frontKnee, frontFoot;
    Point2 backKnee, backFoot;
    Point2 frontElbow, frontHand;
    Point2 backElbow, backHand;
    std::optional<Point2> batTip;  // the bat runs from the front hand
    bool mitt = false;             // a glove on the back hand
    std::optional<Point2> dust;    // a puff of infield dirt centred here
};

// Poses are written relative to the node; shapes need canvas pixels. A foot at (2, 40) lands on
// (122, 100).
Point2 At(Point2 p) { return {kCenter.x + p.x, kCenter.y + p.y}; }

void Limb(SpriteBuilder& b, int mask, Point2 a, Point2 c, Point2 d, float radius)
{
    b.Under(Capsule(At(a), At(c), radius + 1.5f), Rgb(30, 30, 36));
    b.Under(Capsule(At(c), At(d), radius + 1.5f), Rgb(30, 30, 36));
    b.MaskFill(mask, Capsule(At(a), At(c), radius));
    b.MaskFill(mask, Capsule(At(c), At(d), radius * 0.9f));
}

// Draws from back to front, so the order of the blocks below decides what covers what. The id
// becomes the sprite's own and should be the one the caller caches it under.
engine::SpriteRef Paint(const std::string& id, const Joints& j)
{
    SpriteBuilder b(id, kWidth, kHeight);
    b.SetPixelsPerUnit(kFigurePixelsPerUnit);
    // The jersey and piping names are also the keys that FreeAgentJersey sets in its material, so
    // keep the spelling the same in both places. Trousers, shoes, bat and glove have fixed colours
    // and stay the same for every team.
    const int jersey = b.Mask("_TargetJerseyBase", {0.92f, 0.92f, 0.92f, 1});
    const int skin = b.Mask("_TargetSkinTone", {0.93f, 0.68f, 0.58f, 1});
    const int piping = b.Mask("_TargetPiping", {0.2f, 0.25f, 0.55f, 1});
    const engine::Rgba pants = Rgb(226, 226, 220);
    const engine::Rgba outline = Rgb(30, 30, 36);

    // The dust goes down before the body, so the slider lies on top of it. The smaller puff sits
    // 14 pixels further back and 5 higher, and both are translucent.
    if (j.dust) {
        b.Under(Ellipse(At(*j.dust).x, At(*j.dust).y, 30, 9), Rgb(214, 180, 136, 170));
        b.Under(Ellipse(At(*j.dust).x - 14, At(*j.dust).y - 5, 14, 7), Rgb(226, 196, 156, 150));
    }
    // Legs: white pants to the knee, the team's socks below.
    for (auto [knee, foot] : {std::pair{j.backKnee, j.backFoot}, std::pair{j.frontKnee, j.frontFoot}}) {
        // Both outlines come before both fills: drawn later, the shin's outline would cut a dark
        // ring into the trousers at the knee. Each is 1.5 pixels wider than its fill.
        b.Under(Capsule(At(j.hip), At(knee), 6.5f), outline);
        b.Under(Capsule(At(knee), At(foot), 5.5f), outline);
        b.Under(Capsule(At(j.hip), At(knee), 5), pants);
        b.MaskFill(piping, Capsule(At(knee), At(foot), 4));
        // The shoe is set 3 pixels to the right of the ankle, so the toes point the way the figure
        // faces.
        b.Over(Ellipse(At(foot).x + 3, At(foot).y + 1, 6, 3), Rgb(24, 24, 28));
    }
    // Back arm behind the body, then the torso, then the front arm.
    Limb(b, jersey, j.shoulder, j.backElbow, j.backHand, 4.5f);
    b.MaskFill(skin, Circle(At(j.backHand).x, At(j.backHand).y, 3.5f));
    b.Under(Capsule(At(j.shoulder), At(j.hip), 10.5f), outline);
    b.MaskFill(jersey, Capsule(At(j.shoulder), At(j.hip), 9));
    Limb(b, jersey, j.shoulder, j.frontElbow, j.frontHand, 4.5f);
    b.MaskFill(skin, Circle(At(j.frontHand).x, At(j.frontHand).y, 3.5f));
    // Head and cap.
    b.Under(Circle(At(j.head).x, At(j.head).y, 9.5f), outline);
    b.MaskFill(skin, Circle(At(j.head).x, At(j.head).y, 8));
    // The cap is a circle slightly larger than the head and one pixel higher, of which the part
    // above the brow line is kept. The brim below it runs 10 pixels to the right and shows the
    // facing.
    b.MaskFill(piping, Above(Circle(At(j.head).x, At(j.head).y - 1, 8.5f), At(j.head).y - 2));
    b.MaskFill(piping, Capsule({At(j.head).x, At(j.head).y - 2.5f}, {At(j.head).x + 10, At(j.head).y - 2}, 1.6f));
    b.Over(Circle(At(j.head).x + 4, At(j.head).y + 1, 1.1f), Rgb(40, 30, 26));
    // Comes after the arms so that the bat lies over the hands. The darker, wider stroke leaves a
    // rim of one pixel.
    if (j.batTip) {
        b.Over(Capsule(At(j.frontHand), At(*j.batTip), 3.6f), Rgb(52, 34, 20));
        b.Over(Capsule(At(j.frontHand), At(*j.batTip), 2.6f), Rgb(196, 150, 92));
    }
    // The glove is drawn last although it belongs to the back arm; otherwise the torso would hide
    // it in poses such as the pitcher's set, where that hand is at (2, -10) in front of the chest.
    if (j.mitt) {
        b.Over(Circle(At(j.backHand).x, At(j.backHand).y, 6.5f), Rgb(52, 34, 20));
        b.Over(Circle(At(j.backHand).x, At(j.backHand).y, 5.2f), Rgb(150, 92, 46));
    }
    return b.Build();
}

// The legs are set once for all poses, and a case overrides only what moves. Head, shoulder, arms
// and bat have no shared value, so a new pose has to set all of them.
Joints BatterJoints(BatterPose pose)
{
    // Hips over (16, 6), feet on y = 40; the plate is to the right.
    Joints j{};
    j.hip = {16, 6};
    j.backKnee = {8, 22};
    j.backFoot = {2, 40};
    j.frontKnee = {28, 22};
    j.frontFoot = {34, 40};
    switch (pose) {
        case BatterPose::Stance:
            j.head = {14, -30};
            j.shoulder = {14, -17};
            j.backElbow = {2, -10};
            j.backHand = {6, -22};
            j.frontElbow = {22, -8};
            j.frontHand = {8, -22};
            j.batTip = Point2{-12, -54};
            break;
        case BatterPose::Load:
            j.head = {18, -30};
            j.shoulder = {18, -17};
            j.backElbow = {8, -6};
            j.backHand = {20, -12};
            j.frontElbow = {30, -8};
            j.frontHand = {22, -12};
            j.batTip = Point2{52, -44};
            break;
        case BatterPose::Contact:
            // The bat's sweet part over the hitbox: (80, -8) from the node.
            j.head = {22, -30};
            j.shoulder = {22, -17};
            j.backElbow = {28, -6};
            j.backHand = {38, -6};
            j.frontElbow = {34, -12};
            j.frontHand = {40, -7};
            // From the hand at (40, -7) to this tip, the bat passes x = 80 at about y = -8.2.
            // Divided by 800 pixels to the unit that is 0.10 across and 0.01 up, the hitbox's
            // place. Moving the hand or the tip shifts the bat off it.
            j.batTip = Point2{106, -9};
            j.frontKnee = {32, 22};
            j.frontFoot = {40, 40};
            break;
        case BatterPose::FollowThrough:
            j.head = {20, -30};
            j.shoulder = {20, -17};
            j.backElbow = {32, -18};
            j.backHand = {28, -28};
            j.frontElbow = {36, -22};
            j.frontHand = {26, -28};
            j.batTip = Point2{-16, -42};
            j.frontKnee = {32, 22};
            // The same front foot as in Contact, 6 pixels ahead of the stance, so it stays planted
            // between the two drawings.
            j.frontFoot = {40, 40};
            break;
    }
    return j;
}

Joints PitcherJoints(PitcherPose pose)
{
    // Facing the plate (right in its own drawing), on the mound.
    Joints j{};
    j.hip = {0, 6};
    j.backKnee = {-8, 22};
    j.backFoot = {-12, 40};
    j.frontKnee = {8, 22};
    j.frontFoot = {12, 40};
    switch (pose) {
        case PitcherPose::Set:
            j.head = {0, -30};
            j.shoulder = {0, -17};
            j.frontElbow = {8, -6};
            j.frontHand = {4, -10};
            j.backElbow = {-6, -6};
            j.backHand = {2, -10};
            break;
        case PitcherPose::Windup:
            j.head = {-2, -32};
            j.shoulder = {-2, -19};
            // The knee is above the hip's y of 6, which makes the leg kick; the weight is on the
            // back foot.
            j.frontKnee = {14, 0};
            j.frontFoot = {10, 16};
            j.backKnee = {-4, 22};
            j.backFoot = {-4, 40};
            j.frontElbow = {8, -28};
            j.frontHand = {2, -40};
            j.backElbow = {-8, -28};
            j.backHand = {0, -40};
            break;
        case PitcherPose::Release:
            j.head = {10, -26};
            j.shoulder = {8, -14};
            j.hip = {2, 8};
            j.frontKnee = {20, 22};
            j.frontFoot = {30, 40};
            j.backKnee = {-12, 24};
            j.backFoot = {-22, 38};
            j.frontElbow = {-10, -28};
            j.frontHand = {4, -38};
            j.backElbow = {20, -6};
            j.backHand = {26, -14};
            break;
        case PitcherPose::FollowThrough:
            j.head = {16, -20};
            j.shoulder = {12, -10};
            j.hip = {4, 8};
            j.frontKnee = {20, 22};
            // The front foot stays where Release planted it, while the back foot rises from y = 38
            // to 30 and leaves the ground.
            j.frontFoot = {30, 40};
            j.backKnee = {-6, 20};
            j.backFoot = {-16, 30};
            j.frontElbow = {24, 2};
            j.frontHand = {20, 14};
            j.backElbow = {0, 0};
            j.backHand = {-4, -8};
            break;
    }
    // Holds for every pose. The glove is on the back hand, so the front hand is the one that
    // throws.
    j.mitt = true;
    return j;
}

// One stride of a run, leaning into it: the legs scissor and the arms swing
// against them; the second half of the cycle is the first with the sides
// swapped.
Joints StrideJoints(int frame)
{
    Joints j{};
    j.head = {7, -29};
    j.shoulder = {5, -16};
    j.hip = {0, 6};
    // With four frames, 0 and 1 are the first half and 2 and 3 the swapped one. Through the cycle
    // the front foot's x goes 24, 2, -20, 0 and back to 24, and the back foot does the same two
    // frames later.
    const bool swapped = (frame % kRunFrames) >= kRunFrames / 2;
    Point2 reachKnee{14, 18}, reachFoot{24, 34}, pushKnee{-6, 22}, pushFoot{-20, 32};
    Point2 swingElbow{14, -8}, swingHand{22, -18}, backElbow{-8, -6}, backHand{-14, 4};
    // Expects a frame that is not negative: in C++ -1 % 2 is -1, which would miss this branch. The
    // stride functions below wrap the frame before they call.
    if (frame % 2 == 1) {
        // Passing: one foot under the body, the other coming through high.
        reachKnee = {6, 22};
        reachFoot = {2, 40};
        pushKnee = {10, 14};
        pushFoot = {0, 28};
        swingElbow = {6, -4};
        swingHand = {12, -10};
        backElbow = {0, -4};
        backHand = {4, -8};
    }
    j.frontKnee = swapped ? pushKnee : reachKnee;
    j.frontFoot = swapped ? pushFoot : reachFoot;
    j.backKnee = swapped ? reachKnee : pushKnee;
    j.backFoot = swapped ? reachFoot : pushFoot;
    // Arms take the opposite choice to the legs: while the front leg reaches ahead, the front arm
    // is behind and the back arm swings forward.
    j.frontElbow = swapped ? swingElbow : backElbow;
    j.frontHand = swapped ? swingHand : backHand;
    j.backElbow = swapped ? backElbow : swingElbow;
    j.backHand = swapped ? backHand : swingHand;
    return j;
}

// Unlike the batter's and the pitcher's, these poses share no legs, since the crouches move the
// hip and both knees. Each case sets every joint.
Joints FielderJoints(FielderPose pose)
{
    Joints j{};
    j.mitt = true;
    switch (pose) {
        case FielderPose::Ready:
            // Crouched, weight forward, glove and hand out in front.
            j.head = {4, -22};
            j.shoulder = {2, -10};
            j.hip = {0, 12};
            j.backKnee = {-12, 24};
            j.backFoot = {-16, 40};
            j.frontKnee = {12, 24};
            j.frontFoot = {16, 40};
            j.frontElbow = {10, 2};
            j.frontHand = {14, 10};
            j.backElbow = {8, 0};
            j.backHand = {18, 6};
            break;
        case FielderPose::CatchHigh:
            j.head = {2, -30};
            j.shoulder = {0, -17};
            j.hip = {0, 6};
            j.backKnee = {-6, 22};
            j.backFoot = {-10, 40};
            j.frontKnee = {8, 22};
            j.frontFoot = {12, 40};
            j.backElbow = {8, -32};
            // The highest glove of all the poses. With its radius of 6.5 it reaches y = -54.5,
            // still inside the canvas's 60.
            j.backHand = {12, -48};
            j.frontElbow = {12, -28};
            j.frontHand = {16, -42};
            break;
        case FielderPose::CatchLow:
            // Bent to the ground ball, the glove down in front of the feet.
            j.head = {16, -12};
            j.shoulder = {8, -2};
            j.hip = {-4, 14};
            j.backKnee = {-16, 26};
            j.backFoot = {-20, 40};
            j.frontKnee = {10, 26};
            j.frontFoot = {18, 40};
            j.backElbow = {18, 14};
            // The glove's lower edge is at 32 + 6.5 = 38.5, just above the ground line at 40.
            j.backHand = {24, 32};
            j.frontElbow = {16, 12};
            j.frontHand = {20, 28};
            break;
        case FielderPose::ThrowBack:
            j.head = {-2, -30};
            j.shoulder = {-2, -17};
            j.hip = {-2, 6};
            j.backKnee = {-12, 22};
            j.backFoot = {-18, 40};
            j.frontKnee = {10, 20};
            j.frontFoot = {20, 38};
            j.frontElbow = {-14, -20};
            // The throwing hand is behind the body and the glove points ahead; ThrowRelease turns
            // this round, with the hand at x = 32 and the glove at -8.
            j.frontHand = {-24, -34};
            j.backElbow = {12, -16};
            j.backHand = {24, -18};
            break;
        case FielderPose::ThrowRelease:
            j.head = {10, -27};
            j.shoulder = {8, -15};
            j.hip = {2, 8};
            j.backKnee = {-10, 22};
            j.backFoot = {-20, 36};
            j.frontKnee = {18, 22};
            j.frontFoot = {28, 40};
            j.frontElbow = {20, -24};
            j.frontHand = {32, -18};
            j.backElbow = {-4, -2};
            j.backHand = {-8, 6};
            break;
    }
    return j;
}

Joints UmpireJoints(UmpirePose pose)
{
    // Begins as the complete idle figure with both arms hanging, so a signal only has to move the
    // arms it uses. Strike and Out leave the back arm down.
    Joints j{};
    j.head = {0, -30};
    j.shoulder = {0, -17};
    j.hip = {0, 6};
    j.backKnee = {-8, 22};
    j.backFoot = {-10, 40};
    j.frontKnee = {8, 22};
    j.frontFoot = {10, 40};
    j.frontElbow = {6, -4};
    j.frontHand = {8, 8};
    j.backElbow = {-6, -4};
    j.backHand = {-8, 8};
    switch (pose) {
        case UmpirePose::Idle: break;
        case UmpirePose::Strike:
            j.frontElbow = {16, -16};
            j.frontHand = {34, -24};
            break;
        case UmpirePose::Foul:
            j.frontElbow = {14, -30};
            j.frontHand = {22, -46};
            j.backElbow = {-14, -30};
            j.backHand = {-22, -46};
            break;
        case UmpirePose::Safe:
            j.frontElbow = {18, -16};
            j.frontHand = {36, -16};
            j.backElbow = {-18, -16};
            j.backHand = {-36, -16};
            break;
        case UmpirePose::Out:
            j.frontElbow = {18, -22};
            j.frontHand = {16, -42};
            break;
    }
    return j;
}

// Feet first along the ground, leaning back, one hand up.
Joints SlideJoints()
{
    Joints j{};
    j.head = {-30, 14};
    j.shoulder = {-20, 22};
    j.hip = {0, 30};
    j.frontKnee = {18, 32};
    j.frontFoot = {36, 36};
    j.backKnee = {12, 22};
    j.backFoot = {24, 34};
    j.frontElbow = {-26, 10};
    j.frontHand = {-32, -2};
    j.backElbow = {-12, 32};
    j.backHand = {-4, 38};
    // Paint spreads the larger puff 30 pixels to each side, from x = -36 to 24, so the dirt trails
    // the leading foot at 36.
    j.dust = Point2{-6, 38};
    return j;
}

Joints RunnerJoints(RunnerPose pose)
{
    Joints j{};
    switch (pose) {
        case RunnerPose::Lead:
            j.head = {4, -22};
            j.shoulder = {3, -10};
            j.hip = {0, 12};
            j.backKnee = {-12, 26};
            j.backFoot = {-18, 40};
            j.frontKnee = {12, 26};
            j.frontFoot = {18, 40};
            j.backElbow = {-8, 2};
            j.backHand = {-10, 12};
            j.frontElbow = {10, 2};
            j.frontHand = {14, 12};
            break;
        // The same joints as RunnerStrideFigure(0), but under another id, so the two are separate
        // cache entries.
        case RunnerPose::Stride: return StrideJoints(0);
        case RunnerPose::Slide: return SlideJoints();
    }
    return j;
}

}  // namespace

engine::SpriteRef RunnerFigure(RunnerPose pose)
{
    // The id ends in the enumerator's number: Slide is 2 and gives "field.runner.2". It is both
    // the cache key and the sprite's id, so no two different pictures may share one. The stride
    // pictures keep apart by their extra "stride" part.
    const std::string id = "field.runner." + std::to_string(static_cast<int>(pose));
    return Cached(id, [&] { return Paint(id, RunnerJoints(pose)); });
}

engine::SpriteRef UmpireFigure(UmpirePose pose)
{
    const std::string id = "field.umpire." + std::to_string(static_cast<int>(pose));
    return Cached(id, [&] { return Paint(id, UmpireJoints(pose)); });
}

engine::SpriteRef BatterFigure(BatterPose pose)
{
    const std::string id = "field.batter." + std::to_string(static_cast<int>(pose));
    return Cached(id, [&] { return Paint(id, BatterJoints(pose)); });
}

engine::SpriteRef PitcherFigure(PitcherPose pose)
{
    const std::string id = "field.pitcher." + std::to_string(static_cast<int>(pose));
    return Cached(id, [&] { return Paint(id, PitcherJoints(pose)); });
}

engine::SpriteRef CatcherFigure()
{
    // There is only one pose, so the id is a literal; keep it the same here and in the Paint call.
    // The hip at y = 22 is almost level with the knees, which makes the squat.
    return Cached("field.catcher", [] {
        Joints j{};
        j.head = {0, -8};
        j.shoulder = {0, 2};
        j.hip = {0, 22};
        j.backKnee = {-16, 24};
        j.backFoot = {-12, 40};
        j.frontKnee = {16, 24};
        j.frontFoot = {12, 40};
        j.frontElbow = {10, 12};
        j.frontHand = {6, 20};
        j.backElbow = {-12, 4};
        j.backHand = {-4, -4};
        j.mitt = true;
        return Paint("field.catcher", j);
    });
}

engine::SpriteRef RunnerStrideFigure(int frame)
{
    // Wraps any frame into the cycle, negative ones included: 5 gives 1, and -1 gives (-1 + 4) % 4
    // = 3. A running counter can be passed in as it is.
    const int f = ((frame % kRunFrames) + kRunFrames) % kRunFrames;
    const std::string id = "field.runner.stride." + std::to_string(f);
    return Cached(id, [&] { return Paint(id, StrideJoints(f)); });
}

engine::SpriteRef FielderFigure(FielderPose pose)
{
    const std::string id = "field.fielder." + std::to_string(static_cast<int>(pose));
    return Cached(id, [&] { return Paint(id, FielderJoints(pose)); });
}

engine::SpriteRef FielderStrideFigure(int frame)
{
    const int f = ((frame % kRunFrames) + kRunFrames) % kRunFrames;
    const std::string id = "field.fielder.stride." + std::to_string(f);
    return Cached(id, [&] {
        // The legs and arms are those of the base runner; only the glove is added, hence the
        // separate id.
        Joints j = StrideJoints(f);
        j.mitt = true;
        return Paint(id, j);
    });
}

engine::SpriteRef BallSprite(int spinFrame)
{
    const int f = ((spinFrame % kBallSpinFrames) + kBallSpinFrames) % kBallSpinFrames;
    const std::string id = "field.ball." + std::to_string(f);
    return Cached(id, [&] {
        SpriteBuilder b(id, 16, 16);
        // 16 pixels cover 0.05 units, which makes 320 pixels to the unit.
        b.SetPixelsPerUnit(16 / 0.05f);
        b.Under(Circle(8, 8, 7.5f), Rgb(70, 60, 60));
        b.Under(Circle(8, 8, 6.5f), Rgb(250, 248, 240));
        // The two seams turn across the face: each frame moves them a
        // quarter of the way round, the far one hidden behind the ball.
        const float shift[kBallSpinFrames] = {0, 2.0f, 4.0f, -2.0f};
        for (float x0 : {4.0f, 12.0f}) {
            const float x = x0 + shift[f];
            // Drops a seam that has turned past the edge. In frame 2 the seams fall on 8 and 16,
            // and only the first is drawn; frame 1 keeps both, at 6 and 14.
            if (x >= 1.5f && x <= 14.5f) {
                // The middle of a seam bends one pixel towards the centre of the ball, drawn as
                // two straight strokes that meet at y = 8.
                const float bow = x < 8 ? 1.0f : -1.0f;
                b.Over(Capsule({x, 3.5f}, {x + bow, 8}, 0.7f), Rgb(200, 40, 40));
                b.Over(Capsule({x + bow, 8}, {x, 12.5f}, 0.7f), Rgb(200, 40, 40));
            }
        }
        return b.Build();
    });
}

engine::SpriteRef BallShadowSprite()
{
    return Cached("field.ball_shadow", [] {
        SpriteBuilder b("field.ball_shadow", 16, 10);
        // The same scale as the ball, so the two stay in proportion when their nodes are scaled
        // alike.
        b.SetPixelsPerUnit(16 / 0.05f);
        b.Under(Ellipse(8, 5, 7, 4), Rgb(0, 0, 0, 90));
        return b.Build();
    });
}

engine::SpriteRef ThrownBatSprite()
{
    return Cached("field.thrown_bat", [] {
        SpriteBuilder b("field.thrown_bat", 80, 16);
        // The figures are drawn for a node scale of 3 and this bat for 1; dividing by 3 makes a
        // pixel equally large in both. The bat is 68 pixels long here and about 66 in the batter's
        // hands at contact.
        b.SetPixelsPerUnit(kFigurePixelsPerUnit / 3);
        b.Under(Capsule({6, 9}, {74, 7}, 3.6f), Rgb(52, 34, 20));
        b.Under(Capsule({6, 9}, {74, 7}, 2.6f), Rgb(196, 150, 92));
        return b.Build();
    });
}

}  // namespace pennantry::art
