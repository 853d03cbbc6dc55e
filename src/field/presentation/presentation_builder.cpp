/*
 * Builds what a played game needs to be seen and heard: umpires with their speech bubbles, the
 * sound player and the camera controller. The umpire figures go under the field node while their
 * bubbles go under the canvas, and each Umpire component holds pointers to both halves. The
 * managers get nodes of their own in the scene and are wired to the objects made here or passed
 * in.
 */
#include "field/presentation/presentation_builder.h"

#include <string>

#include "art/field_figures.h"
#include "art/ui_sprites.h"
#include "engine/gfx/camera.h"
#include "engine/gfx/sprite_renderer.h"
#include "engine/scene/scene.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets.h"
#include "field/ball/ball_controller.h"
#include "field/park/ballpark.h"
#include "field/presentation/camera_controller.h"
#include "field/presentation/game_audio_manager.h"
#include "field/presentation/umpire.h"
#include "field/presentation/umpire_manager.h"
#include "screens/common/screen_style.h"

namespace pennantry {
namespace {

using engine::Node;
using engine::Vec2;

// The umpires stand as tall as the players (the plate's figure scale).
constexpr float kUmpireScale = 3;
// Behind the catcher (drawn under him) and beside the players elsewhere.
constexpr int kHomeUmpireOrder = 8;
// Higher than the home umpire's 8, which keeps that one behind the catcher.
constexpr int kFieldUmpireOrder = 10;

// The field camera's view is wide: its players and ball are drawn larger
// than life, so that a phone's screen still shows who is running where.
constexpr float kFieldSpriteScale = 2.2f;

constexpr engine::Color kUmpireShirt{0.13f, 0.16f, 0.27f, 1};
constexpr engine::Color kUmpireCap{0.08f, 0.08f, 0.10f, 1};

constexpr float kBubbleWidth = 150;
constexpr float kBubbleHeight = 54;
constexpr int kBubbleTextSize = 30;

// Makes the figure in the world and the bubble on the overlay, then ties them together in one
// Umpire. The bubble's position of 0, 0 is only a start: Umpire::PlaceBubble moves it over his
// head during a call.
Umpire* AddUmpire(Node& field, Node& bubbles, std::string name, Vec2 at, int order)
{
    Node* n = field.AddChild(name + " Umpire");
    n->position = at;
    n->scale = {kUmpireScale, kUmpireScale};
    auto* sr = n->AddComponent<engine::SpriteRenderer>();
    sr->sortingOrder = order;
    // The uniform's colours are set on this renderer's material, so the pose sprites can be
    // swapped later without setting them again.
    sr->material().SetColor("_TargetJerseyBase", kUmpireShirt);
    sr->material().SetColor("_TargetPiping", kUmpireCap);

    namespace ui = engine::ui;
    Node* bubble = ui::AddGroup(bubbles, name + " Bubble", {0, 0, kBubbleWidth, kBubbleHeight});
    // A bubble never takes the pointer from the controls under it.
    ui::AddImage(*bubble, "Edge", {-3, -3, kBubbleWidth + 6, kBubbleHeight + 6}, style::kInk, art::PanelSprite())
        ->raycastTarget = false;
    // The edge is 156 by 60 and starts 3 units up and left of this 150 by 54 fill, which leaves an
    // even 3-unit rim.
    ui::AddImage(*bubble, "Fill", {0, 0, kBubbleWidth, kBubbleHeight}, style::kPanel, art::PanelSprite())
        ->raycastTarget = false;
    engine::Text* text = ui::AddText(*bubble, "Text", {0, 0, kBubbleWidth, kBubbleHeight}, "", kBubbleTextSize,
                                         engine::TextAlign::Center);
    text->color = style::kInk;

    auto* umpire = n->AddComponent<Umpire>();
    umpire->umpireSR = sr;
    umpire->bubble = bubble;
    umpire->bubbleText = text;
    return umpire;
}

}  // namespace

void AddGamePresentation(engine::Scene& scene, Node& field, Node& canvas, const Ballpark& park, Node& hittingCamera,
                         const PennantrySettings& settings)
{
    Node* bubbles = engine::ui::AddGroup(canvas, "Umpire Bubbles", {0, 0, 1280, 720});
    auto* umpires = scene.Add("UmpireManager")->AddComponent<UmpireManager>();
    // The park lists its spots in the order first, second, third, home, so base number b stands at
    // index b - 1.
    const auto& spots = park.umpireSpots;
    umpires->first = AddUmpire(field, *bubbles, "First", spots[0], kFieldUmpireOrder);
    umpires->second = AddUmpire(field, *bubbles, "Second", spots[1], kFieldUmpireOrder);
    umpires->third = AddUmpire(field, *bubbles, "Third", spots[2], kFieldUmpireOrder);
    umpires->home = AddUmpire(field, *bubbles, "Home", spots[3], kHomeUmpireOrder);

    scene.Add("GameAudioManager")->AddComponent<GameAudioManager>(settings);

    Node* mainCamera = scene.Add("Field Camera");
    mainCamera->position = park.fieldCamera.center;
    auto* cameras = scene.Add("CameraController")->AddComponent<CameraController>();
    cameras->gMainCamera = mainCamera;
    cameras->mainCamera = mainCamera->AddComponent<engine::Camera>(park.fieldCamera.halfHeight);
    // Umpire::PlaceBubble multiplies its height offset by this scale as well, so under this camera
    // a bubble stands 0.26 * 2.2 = 0.572 world units above the umpire's node.
    cameras->mainCamera->spriteScale = kFieldSpriteScale;
    cameras->gHittingCamera = &hittingCamera;
    cameras->hittingCamera = hittingCamera.GetComponent<engine::Camera>();
    // The ball is looked up at each call instead of being captured, so the controller holds no
    // pointer to a ball that may come and go; with no ball the speed reads 0.
    cameras->ballSpeed = [] { return BallController::Instance ? BallController::Instance->speed : 0.0f; };
}

}  // namespace pennantry
