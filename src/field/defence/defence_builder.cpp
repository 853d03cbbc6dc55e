/*
 * Assembles the defence under the field node, all of it set from one DefenceSetup. The park must
 * be given, since it is dereferenced at once, while the triggers, their nodes and the players may
 * be null and are then skipped. BuildDefence makes the field, the throw and the coordinator first,
 * calls AddFielder for each position, then hands the finished array to the coordinator. The
 * returned DefenceActors holds plain pointers to components that sit on the nodes.
 */
#include "field/defence/defence_builder.h"

#include <string>

#include "art/field_figures.h"
#include "engine/anim/animator_component.h"
#include "engine/gfx/sprite_renderer.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/physics/tags.h"
#include "engine/scene/node.h"
#include "field/defence/field.h"
#include "field/defence/fielder_animation.h"
#include "field/defence/field_zones.h"
#include "field/defence/fielder_controller.h"
#include "field/defence/game_situation.h"
#include "field/defence/throw.h"
#include "field/park/ballpark.h"
#include "field/park/ballpark_triggers.h"
#include "field/park/field_skin_tone.h"
#include "field/presentation/figure_look.h"
#include "league/player/player.h"

namespace pennantry {

namespace {

// The fielders stand a little below the plate's figures in the drawing order.
constexpr int kFielderOrder = 9;

FielderController* AddFielder(engine::Node& field, FielderPosition pos, const DefenceSetup& s,
                              const std::shared_ptr<const engine::AnimatorController>& anim)
{
    const Ballpark& park = *s.park;
    // One index reads the label, start spot and player, so those arrays must follow
    // FielderPosition's order.
    const auto i = static_cast<size_t>(pos);
    engine::Node* n = field.AddChild(kFielderLabels[i]);
    n->tag = std::string(engine::kTagFielder);
    n->position = park.fielderStarts[i];
    n->scale = {kBatterScale, kBatterScale};
    auto* sprite = n->AddComponent<engine::SpriteRenderer>();
    sprite->sprite = art::FielderFigure(art::FielderPose::Ready);
    sprite->sortingOrder = kFielderOrder;
    sprite->SetSharedMaterial(s.jersey);
    // A spot with no player still gets its figure, just without a skin tone set.
    if (s.players[i] != nullptr) {
        sprite->material().SetColor(kSkinToneProperty, FieldSkinTone(s.players[i]->skinTone));
    }
    // The trigger follows the figure's scale: its radius is in the figure's units.
    n->AddComponent<engine::Collider2D>(engine::ColliderShape::Circle(park.fielderTriggerRadius / kBatterScale));
    auto* animator = n->AddComponent<engine::AnimatorComponent>(anim);
    auto* f = n->AddComponent<FielderController>(pos, park.fielderRunSpeed, park.fielderRun, s.difficulty);
    // Set before SetFielderAttributes, which is passed no player of its own.
    f->p = s.players[i];
    f->SetFielderAttributes();
    f->animator = &animator->animator();
    f->runners = s.runners;
    f->throwHorizontalReleasePoint = park.throwHorizontal;
    f->throwDownReleasePoint = park.throwDown;
    f->throwUpReleasePoint = park.throwUp;
    // Not divided by the figure's scale, unlike the collider's radius: a trigger radius of 3 and a
    // ball radius of 1 reach 4.
    f->reach = park.fielderTriggerRadius + park.ballRadius;
    engine::Animator& a = animator->animator();
    // Events reach the fielder by name, so a clip must spell them exactly as bound here. The
    // handlers keep a bare pointer to f, which sits on the same node as the animator.
    a.BindEvent("ThrowBallHorizontal", [f] { f->ThrowBallHorizontal(); });
    a.BindEvent("ThrowBallDown", [f] { f->ThrowBallDown(); });
    a.BindEvent("ThrowBallUp", [f] { f->ThrowBallUp(); });
    a.BindEvent("CompleteThrow", [f] { f->CompleteThrow(); });
    a.BindEvent("CompleteSubState", [f] { f->CompleteSubState(); });
    // Comes after the animator and the sprite because it takes both.
    n->AddComponent<FigureLook>(FigureRole::Fielder, a, *sprite);
    return f;
}

}  // namespace

DefenceActors BuildDefence(engine::Node& fieldNode, const DefenceSetup& s)
{
    const Ballpark& park = *s.park;
    DefenceActors out;
    engine::Node* defence = fieldNode.AddChild("Defence");
    out.field = defence->AddComponent<Field>();
    out.field->PlacePoints(park);

    out.throwing = defence->AddChild("Throw")->AddComponent<Throw>(park.ballArc);
    // Without triggers the throw is given no ball or shadow, and no zone gets a FieldZone.
    if (s.triggers != nullptr) {
        out.throwing->ballparentgo = s.triggers->ballParent;
        out.throwing->ballgo = s.triggers->ball;
        out.throwing->shadowgo = s.triggers->shadow;
        if (s.triggers->shadow != nullptr) {
            out.throwing->shadowBody = s.triggers->shadow->GetComponent<engine::Rigidbody2D>();
        }
        if (s.triggers->ball != nullptr) {
            out.throwing->ballBody = s.triggers->ball->GetComponent<engine::Rigidbody2D>();
        }
        const std::pair<engine::Node*, FieldZone::Kind> zones[] = {
            {s.triggers->catcherZone, FieldZone::Kind::Catcher},
            {s.triggers->pitcherZone, FieldZone::Kind::Pitcher},
            {s.triggers->infielderZone, FieldZone::Kind::InfielderCutoff},
            {s.triggers->outfieldZone, FieldZone::Kind::Outfield}};
        for (const auto& [zone, kind] : zones) {
            if (zone != nullptr) {
                zone->AddComponent<FieldZone>(kind);
            }
        }
    }
    out.throwing->runners = s.runners;

    out.coordinator = defence->AddChild("GameSituation")->AddComponent<GameSituation>();
    out.coordinator->runners = s.runners;

    // Built once and shared by the fielders; each gets its own AnimatorComponent.
    const auto anim = FielderAnimation(park.throwClip);
    for (int pos = 0; pos < kFielderCount; ++pos) {
        out.fielders[static_cast<size_t>(pos)] = AddFielder(fieldNode, static_cast<FielderPosition>(pos), s, anim);
    }
    // The battery's fielders stand in for the plate's figures only while the ball is in play.
    for (FielderPosition pos : {FielderPosition::Pitcher, FielderPosition::Catcher}) {
        // Set after the loop, as both fielders must exist first; AddFielder treats them like the
        // others.
        out.fielders[static_cast<size_t>(pos)]->hiddenUntilNeeded = true;
    }
    // Waits until the array is complete, since the coordinator is handed it whole.
    out.coordinator->SetFielders(out.fielders);
    return out;
}

}  // namespace pennantry
