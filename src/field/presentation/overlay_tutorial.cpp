// The played game's walkthrough: a card beside the controls before the first
// pitch, and cards in the simulation panel's dock while the user's team is
// in the field. Neither covers a button the game needs.
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "engine/scene/scene.h"
#include "engine/ui/widgets.h"
#include "field/sim_panel/sim_panel_view.h"
#include "field/presentation/gameplay_tutorial.h"
#include "field/presentation/overlay_readouts.h"
#include "league/core/global_settings.h"
#include "screens/common/panels.h"
#include "screens/common/screen_style.h"

namespace pennantry {

namespace ui = engine::ui;
using engine::Node;

namespace {

struct Card {
    const char* title;
    const char* body;
};

constexpr Card kControls{"How to bat",
                         "Pitch starts the pitch; press Swing as the ball reaches the plate (space does "
                         "both). A runner's Steal switch sends him on the pitch. While the ball is in play, "
                         "Advance and Return (the arrow keys) move your runners. Pause waits between pitches."};

constexpr Card kSimSteps[] = {
    {"Your team in the field", "When the other side bats, the game plays it for you, one batter at a time."},
    {"Sim and Sim Inning", "Sim plays the next batter; Sim Inning plays the rest of the half at once."},
    {"Your pitcher", "Watch his line; when he tires, Change Pitcher brings in a fresh arm."},
    {"Back to the plate", "After the third out, Continue takes you back to bat."},
};

// A card with its title and text, and its one button at `button` (inside
// the card) calling `onClick`.
Node* AddCard(Node& parent, std::string name, engine::Rect rect, const Card& card, engine::Rect body,
              engine::Rect button, std::string label, std::function<void()> onClick)
{
    const TitledPanel p = AddTitledPanel(parent, std::move(name), rect, card.title);
    engine::Text* text = ui::AddText(*p.node, "Body", body, card.body, style::kBodySize);
    text->valign = engine::TextVAlign::Top;
    text->color = style::kInk;
    std::string buttonName = label == "Next" ? "Next" : "Done";
    AddActionButton(*p.node, std::move(buttonName), button, std::move(label), std::move(onClick), style::kGo);
    return p.node;
}

}  // namespace

GameplayTutorial* AddGameplayWalkthrough(engine::Scene& scene, Node& canvas, GlobalSettings& settings)
{
    auto* t = scene.Add("GameplayTutorial")->AddComponent<GameplayTutorial>();
    t->gSettings = &settings;
    Node* root = ui::AddGroup(canvas, "tutorialManager", {0, 0, 1280, 720});
    t->tutorialManager = root;

    constexpr engine::Rect kControlsCard = overlay_layout::kControlsCard;
    t->controlsTutorialParent =
        AddCard(*root, "controlsTutorialParent", kControlsCard, kControls,
                {20, kPanelTitleHeight, kControlsCard.w - 40, kControlsCard.h - kPanelTitleHeight - 84},
                {20, kControlsCard.h - 76, kControlsCard.w - 40, 60}, "Got it", [t] { t->ControlsTutorialComplete(); });

    // Where the simulation panel and its bullpen leave room: its titles,
    // buttons and cards stay in sight.
    t->simTutorialParent = ui::AddGroup(*root, "simTutorialParent", {0, 0, 1280, 720});
    namespace dock = sim_panel_layout;
    constexpr engine::Rect kStep{dock::kDockX, dock::kDockY, dock::kDockW, dock::kDockH};
    constexpr engine::Rect kStepButton{kStep.w - 20 - 132, kStep.h - 16 - 60, 132, 60};
    const size_t last = std::size(kSimSteps) - 1;
    for (size_t k = 0; k <= last; ++k) {
        const bool isLast = k == last;
        t->simSteps.push_back(AddCard(*t->simTutorialParent, "Step" + std::to_string(k + 1), kStep, kSimSteps[k],
                                      {20, kPanelTitleHeight - 4, kStep.w - 40, kStepButton.y - kPanelTitleHeight + 4},
                                      kStepButton, isLast ? "Got it" : "Next",
                                      [t, isLast] { isLast ? t->SimTutorialComplete() : t->AdvanceSimTutorial(); }));
    }
    return t;
}

}  // namespace pennantry
