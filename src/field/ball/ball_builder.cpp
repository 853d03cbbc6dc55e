/*
 * Puts a ball controller under the field, points it at the ball and shadow nodes the park's
 * triggers supply, and then attaches the spin, the distance readout and one behaviour per edge, so
 * that the ball and the things it can hit all exist once it returns.
 */
#include "field/ball/ball_builder.h"

#include "engine/gfx/sprite_renderer.h"
#include "engine/scene/node.h"
#include "field/ball/ball_controller.h"
#include "field/ball/ball_spin.h"
#include "field/ball/field_edges.h"
#include "field/ball/homerun_distance.h"
#include "field/park/ballpark.h"
#include "field/park/ballpark_triggers.h"

namespace pennantry {

namespace {

template <typename EdgeType, typename... Args>
void AddEdge(engine::Node& parent, const char* name, const std::vector<engine::Node*>& parts, Args... args)
{
    parent.AddChild(name)->AddComponent<EdgeType>(args...)->Join(parts);
}

}  // namespace

BallController* BuildBall(engine::Node& field, const Ballpark& park, const BallparkTriggers& t)
{
    engine::Node* node = field.AddChild("BallController");
    auto* ball = node->AddComponent<BallController>();
    ball->ballParent = t.ballParent;
    ball->ball = t.ball;
    ball->shadow = t.shadow;
    // A missing shadow or "ShadowImage" ends as a null pointer here, and the controller tests both
    // pointers before it scales or fades the shadow.
    ball->shadow_img = t.shadow != nullptr ? t.shadow->Find("ShadowImage") : nullptr;
    ball->shadow_img_rend =
        ball->shadow_img != nullptr ? ball->shadow_img->GetComponent<engine::SpriteRenderer>() : nullptr;
    ball->temp_landing = node->AddChild("LandingMarker");
    if (auto* sprite = t.ball != nullptr ? t.ball->GetComponent<engine::SpriteRenderer>() : nullptr) {
        t.ball->AddComponent<BallSpin>(*ball, *sprite);
    }
    node->AddChild("HomerunDistance")->AddComponent<HomerunDistance>(park);

    engine::Node& edges = *field.AddChild("FieldEdges");
    AddEdge<wallCollisionHandler>(edges, "Walls", t.walls);
    AddEdge<HomeRunCollider>(edges, "HomeRunLine", t.homeRunLine);
    // The three flags are outfield, foul and out of bounds, in the order BallController::Boundary
    // takes them; each line sets just one.
    AddEdge<boundary>(edges, "OutfieldLine", t.outfieldLine, true, false, false);
    AddEdge<boundary>(edges, "LeftFoulLine", {t.foulLines[0]}, false, true, false);
    AddEdge<boundary>(edges, "RightFoulLine", {t.foulLines[1]}, false, true, false);
    AddEdge<boundary>(edges, "OutOfBounds", t.outOfBounds, false, false, true);
    for (engine::Node* pole : t.poles) {
        pole->AddComponent<FoulPole>();
    }
    return ball;
}

}  // namespace pennantry
