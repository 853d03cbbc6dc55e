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
constexpr int kFieldUmpireOrder = 10;
// The field camera sees the diamond and the outfield to the fences.
constexpr float kFieldViewHalfHeight = 6.4f;
constexpr Vec2 kFieldViewFromSecond{0, 1.6f};
// Where each umpire stands from his base: the base umpires in foul ground
// beyond first and third and behind second, the plate umpire behind the
// catcher's right shoulder.
constexpr Vec2 kFirstFromBase{0.75f, 0.15f};
constexpr Vec2 kSecondFromBase{0.45f, 0.55f};
constexpr Vec2 kHomeFromCatcher{0.14f, -0.14f};

constexpr engine::Color kUmpireShirt{0.13f, 0.16f, 0.27f, 1};
constexpr engine::Color kUmpireCap{0.08f, 0.08f, 0.10f, 1};

constexpr float kBubbleWidth = 150;
constexpr float kBubbleHeight = 54;
constexpr int kBubbleTextSize = 30;

Umpire* AddUmpire(Node& field, Node& bubbles, std::string name, Vec2 at, int order)
{
    Node* n = field.AddChild(name + " Umpire");
    n->position = at;
    n->scale = {kUmpireScale, kUmpireScale};
    auto* sr = n->AddComponent<engine::SpriteRenderer>();
    sr->sortingOrder = order;
    sr->material().SetColor("_TargetJerseyBase", kUmpireShirt);
    sr->material().SetColor("_TargetPiping", kUmpireCap);

    namespace ui = engine::ui;
    Node* bubble = ui::AddGroup(bubbles, name + " Bubble", {0, 0, kBubbleWidth, kBubbleHeight});
    // A bubble never takes the pointer from the controls under it.
    ui::AddImage(*bubble, "Edge", {-3, -3, kBubbleWidth + 6, kBubbleHeight + 6}, style::kInk, art::PanelSprite())
        ->raycastTarget = false;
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
    umpires->first = AddUmpire(field, *bubbles, "First", park.firstBase + kFirstFromBase, kFieldUmpireOrder);
    umpires->second = AddUmpire(field, *bubbles, "Second", park.secondBase + kSecondFromBase, kFieldUmpireOrder);
    umpires->third = AddUmpire(field, *bubbles, "Third", park.thirdBase + Vec2{-kFirstFromBase.x, kFirstFromBase.y},
                               kFieldUmpireOrder);
    umpires->home = AddUmpire(field, *bubbles, "Home", park.catcherSpot + kHomeFromCatcher, kHomeUmpireOrder);

    scene.Add("GameAudioManager")->AddComponent<GameAudioManager>(settings);

    Node* mainCamera = scene.Add("Field Camera");
    mainCamera->position = park.secondBase + kFieldViewFromSecond;
    auto* cameras = scene.Add("CameraController")->AddComponent<CameraController>();
    cameras->gMainCamera = mainCamera;
    cameras->mainCamera = mainCamera->AddComponent<engine::Camera>(kFieldViewHalfHeight);
    cameras->gHittingCamera = &hittingCamera;
    cameras->hittingCamera = hittingCamera.GetComponent<engine::Camera>();
    cameras->ballSpeed = [] { return BallController::Instance ? BallController::Instance->speed : 0.0f; };
}

}  // namespace pennantry
