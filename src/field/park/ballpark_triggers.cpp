/*
 * Makes a park's collider nodes one after another and hands them back as a struct of plain
 * pointers. Fixed places a still shape at its own centre and Moving makes a tagged circle on a
 * body. BuildBallparkTriggers checks the parent first, then calls these helpers in the order the
 * rules depend on. InOrder repeats that sequence by hand, so a node added or moved in one must be
 * added or moved in the other.
 */
#include "field/park/ballpark_triggers.h"

#include <stdexcept>
#include <string>

#include "engine/physics/collider_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/physics/tags.h"
#include "engine/scene/node.h"

namespace pennantry {

using engine::Collider2D;
using engine::ColliderShape;
using engine::Node;
using engine::Shape;

namespace {

// A fixed trigger standing at the centre of its placed shape.
Node* Fixed(Node& group, std::string name, const Shape& shape)
{
    Node* n = group.AddChild(std::move(name));
    n->position = shape.Center();
    // The node already stands at the shape's centre, so the collider takes the shape in local
    // form; the placed shape would count its position twice.
    n->AddComponent<Collider2D>(engine::LocalShapeOf(shape), true);
    return n;
}

// The list's order becomes the order of making, and the index goes into the name: "Wall 0", "Wall
// 1".
std::vector<Node*> FixedList(Node& group, const std::string& name, const std::vector<Shape>& shapes)
{
    std::vector<Node*> out;
    for (size_t i = 0; i < shapes.size(); ++i) {
        out.push_back(Fixed(group, name + " " + std::to_string(i), shapes[i]));
    }
    return out;
}

Node* Moving(Node& parent, std::string name, std::string_view tag, engine::Vec2 at, float radius)
{
    Node* n = parent.AddChild(std::move(name));
    // The plate's components tell the ball from other colliders by this tag alone.
    n->tag = std::string(tag);
    n->position = at;
    n->AddComponent<Collider2D>(ColliderShape::Circle(radius));
    n->AddComponent<engine::Rigidbody2D>();
    return n;
}

void BuildPlate(Node& parent, const Ballpark& park, BallparkTriggers& out)
{
    out.batter = parent.AddChild("Batter");
    out.batter->position = park.batterRight;
    out.batter->scale = {kBatterScale, kBatterScale};
    out.batter->AddComponent<Collider2D>(ColliderShape::Box(kHitboxBaseSize, park.hitboxOffset));
    out.strikeZone = Fixed(parent, "StrikeZone", park.strikeZone);
    out.catcher = parent.AddChild("Catcher");
    out.catcher->position = park.catcherSpot;
    ColliderShape box = engine::LocalShapeOf(park.catcherBox);
    // This node stands at the catcher's spot, not at the centre of his box, so the offset makes up
    // the difference: a spot at (0, -3) and a box centred on (0, -2) give (0, 1).
    box.offset = park.catcherBox.Center() - park.catcherSpot;
    out.catcher->AddComponent<Collider2D>(box, true);
}

void BuildBoundaries(Node& parent, const Ballpark& park, BallparkTriggers& out)
{
    Node& group = *parent.AddChild("Boundaries");
    // A braced list is evaluated left to right, so the left pole is made first; function arguments
    // would not promise that order.
    out.poles = {Fixed(group, "LeftPole", park.poles[0]), Fixed(group, "RightPole", park.poles[1])};
    out.walls = FixedList(group, "Wall", park.walls);
    out.homeRunLine = FixedList(group, "HomeRunLine", park.homeRunLine);
    out.outfieldLine = FixedList(group, "OutfieldLine", park.outfieldLine);
    out.foulLines = {Fixed(group, "LeftFoulLine", park.foulLines[0]), Fixed(group, "RightFoulLine", park.foulLines[1])};
    out.outOfBounds = FixedList(group, "OutOfBounds", park.outOfBounds);
}

}  // namespace

std::vector<Node*> BallparkTriggers::InOrder() const
{
    // The ball's parent and the grouping nodes are left out, since they carry no collider.
    std::vector<Node*> out = {batter, strikeZone, catcher, ball, shadow};
    out.insert(out.end(), bases.begin(), bases.end());
    out.insert(out.end(), {pitcherZone, catcherZone, infielderZone, outfieldZone});
    out.insert(out.end(), poles.begin(), poles.end());
    for (const auto* list : {&walls, &homeRunLine, &outfieldLine}) {
        out.insert(out.end(), list->begin(), list->end());
    }
    out.insert(out.end(), foulLines.begin(), foulLines.end());
    out.insert(out.end(), outOfBounds.begin(), outOfBounds.end());
    out.push_back(batGround);
    return out;
}

BallparkTriggers BuildBallparkTriggers(Node& parent, const Ballpark& park)
{
    // Placed shapes are used directly as child positions, so a parent at (1, 0) would shift every
    // trigger one unit off the drawn park. The check comes before the first AddChild, so a refused
    // parent gains no children.
    if (!(parent.WorldPosition() == engine::Vec2{}) || !(parent.WorldScale() == engine::Vec2{1, 1})) {
        throw std::invalid_argument("the triggers of ballpark " + std::to_string(park.number) + " need a parent at the origin, unscaled, not '" +
                                    parent.Path() + "'");
    }
    BallparkTriggers out;
    BuildPlate(parent, park, out);

    out.ballParent = parent.AddChild("BallParent");
    out.ball = Moving(*out.ballParent, "Ball", engine::kTagBall, park.pitchRelease, park.ballRadius);
    out.shadow = Moving(*out.ballParent, "Shadow", engine::kTagShadow, park.pitchRelease, park.shadowRadius);

    Node& bases = *parent.AddChild("Bases");
    // The names must follow the order of park.baseTriggers, with home at index 3.
    const char* baseNames[4] = {"FirstBase", "SecondBase", "ThirdBase", "HomeBase"};
    for (size_t b = 0; b < 4; ++b) {
        out.bases[b] = Fixed(bases, baseNames[b], park.baseTriggers[b]);
    }

    Node& zones = *parent.AddChild("Zones");
    out.pitcherZone = Fixed(zones, "PitcherFieldZone", park.pitcherZone);
    out.catcherZone = Fixed(zones, "CatcherFieldZone", park.catcherZone);
    out.infielderZone = Fixed(zones, "InfielderCutoff", park.infielderZone);
    out.outfieldZone = Fixed(zones, "OutfieldDefenseZone", park.outfieldZone);

    BuildBoundaries(parent, park, out);
    out.batGround = Fixed(parent, "BatGround", park.batGround);
    return out;
}

}  // namespace pennantry
