/*
 * Builds the panels of the hub walkthrough and of the help lists, and connects them to the
 * component that shows them. AddHolder makes an outer group and a hidden inner one; the component
 * goes on the outer group, and AddPages fills the inner one with hidden panels. The component
 * later reveals them one at a time. Both components throw in Awake when their pointers are
 * missing, so the wiring has to be complete before that runs.
 */
#include "screens/common/tutorial_panels.h"

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <vector>

#include "art/ui_sprites.h"
#include "engine/ui/widgets.h"
#include "screens/common/panels.h"
#include "screens/common/screen_style.h"
#include "screens/common/tutorial.h"
#include "screens/common/tutorial_manager.h"

namespace pennantry {
namespace ui = engine::ui;
namespace {

// The order must match TutorialState, whose value is the index here. The names also form the last
// part of the paths that WalkthroughPanel returns.
constexpr const char* kWalkthroughNames[TutorialManager::kPanels] = {
    "Greeting", "TeamInfo", "TeamInfo2", "Bytes", "FrontOffice", "Roster", "Summary", "Settings", "Play"};
constexpr float kBorder = 3;

// One value serves several panels, so AddPage passes onClick on without moving it.
struct PanelButton {
    const char* name;
    const char* label;
    engine::Color color;
    std::function<void()> onClick;
};

// A hidden panel in the highlight colour's frame, so that it reads as the
// game talking rather than as one of the screen's own panels: its page, where
// it stands in the list ("2 of 9") and one button.
engine::Node* AddPage(engine::Node& parent, std::string name, engine::Rect rect, const TutorialPage& page,
                      size_t index, size_t count, const PanelButton& button)
{
    // The frame fills the rect and the body is inset by kBorder on every side, so the highlight
    // colour shows as an edge: a rect 600 wide gets a body 594 wide.
    engine::Image* frame = ui::AddImage(parent, std::move(name), rect, style::kHighlight, art::PanelSprite());
    const float w = rect.w - 2 * kBorder;
    const float h = rect.h - 2 * kBorder;
    TitledPanel body = AddTitledPanel(frame->node(), "Body", {kBorder, kBorder, w, h}, page.title);
    // Room at the right of the title for the step.
    body.title->node().size.x = w - 180;
    // `index` counts from 0, hence the + 1. The label runs from w - 140 to w - 20, to the right of
    // the shortened title.
    engine::Text* step = ui::AddText(*body.node, "Step", {w - 140, 8, 120, kPanelTitleHeight - 8},
                                     std::to_string(index + 1) + " of " + std::to_string(count), style::kSmallSize,
                                     engine::TextAlign::Right);
    step->color = style::kMutedInk;
    // The message ends at h - 76 in the body. The button below starts at h - 68 in the same terms,
    // so the two stay 8 apart at any height.
    engine::Text* message =
        ui::AddText(*body.node, "Message", {20, kPanelTitleHeight, w - 40, h - kPanelTitleHeight - 76}, page.body,
                    style::kBodySize);
    message->valign = engine::TextVAlign::Top;
    // The button belongs to the frame and not to the body, so its path is the panel's own path
    // plus the button name.
    ui::AddButton(frame->node(), button.name, {rect.w - kBorder - 200, rect.h - kBorder - 68, 180, 52}, button.label,
                  button.onClick, art::ButtonSprite(), button.color);
    frame->node().SetActive(false);
    return &frame->node();
}

// The walkthrough or help list as a whole (`whole`) and the holder of its
// panels, hidden until the component shows it.
engine::Node* AddHolder(engine::Node& canvas, const char* whole, const char* holder, engine::Rect area)
{
    // Only the inner group is hidden. The outer one stays active and carries the component;
    // callers reach it through the returned node's parent().
    engine::Node* all = ui::AddGroup(canvas, whole, area);
    engine::Node* panels = ui::AddGroup(*all, holder, {0, 0, area.w, area.h});
    panels->SetActive(false);
    return panels;
}

// One panel per page over the whole holder, in order: the last has `last`,
// the others `next`.
std::vector<engine::Node*> AddPages(engine::Node& holder, const std::function<std::string(size_t)>& nameOf,
                                    std::span<const TutorialPage> pages, const PanelButton& next,
                                    const PanelButton& last)
{
    std::vector<engine::Node*> panels;
    // With a single page, i + 1 equals the size at once, so that panel gets `last` and no Next
    // button is made.
    for (size_t i = 0; i < pages.size(); ++i) {
        panels.push_back(AddPage(holder, nameOf(i), {0, 0, holder.size.x, holder.size.y}, pages[i], i, pages.size(),
                                 i + 1 == pages.size() ? last : next));
    }
    return panels;
}

}  // namespace

TutorialManager* AddHubWalkthrough(engine::Node& canvas, engine::Rect area, GlobalSettings& settings,
                                   std::span<const TutorialPage> pages)
{
    // Checked before anything is built: the copy below writes into an array of fixed size, which a
    // longer list would overrun.
    if (pages.size() != TutorialManager::kPanels) {
        throw std::invalid_argument("the hub walkthrough needs one page per step");
    }
    engine::Node* holder = AddHolder(canvas, "tManager", "tCanvasParent", area);
    auto* walkthrough = holder->parent()->AddComponent<TutorialManager>();
    walkthrough->globalSettings = &settings;
    walkthrough->tManager = holder->parent();
    walkthrough->tCanvasParent = holder;
    const auto panels = AddPages(
        *holder, [](size_t i) { return kWalkthroughNames[i]; }, pages,
        {"Next", "Next", style::kAction, [walkthrough] { walkthrough->ContinueTutorial(); }},
        {"Finish", "Finish tour", style::kGo, [walkthrough] { walkthrough->TutorialCompleted(); }});
    // AddPages returns one panel per page in page order, so this fills the array exactly and
    // Panel(state) finds the right one.
    std::copy(panels.begin(), panels.end(), walkthrough->panels.begin());
    return walkthrough;
}

Tutorial* AddHelpList(engine::Node& canvas, engine::Rect area, GlobalSettings& settings,
                      std::span<const TutorialPage> pages)
{
    // Tutorial's Awake rejects an empty list, so it is refused here, before any node is made.
    if (pages.empty()) {
        throw std::invalid_argument("a help list needs a page");
    }
    engine::Node* holder = AddHolder(canvas, "Tutorial", "tutorialParent", area);
    auto* help = holder->parent()->AddComponent<Tutorial>();
    help->gSettings = &settings;
    help->tutorial = holder->parent();
    help->tutorialParent = holder;
    // The buttons differ in the value they pass: 0 asks for the next panel and 1 closes the help.
    help->tutorialGOs = AddPages(
        *holder, [](size_t i) { return "Help" + std::to_string(i + 1); }, pages,
        {"Next", "Next", style::kAction, [help] { help->ContinueTutorial(0); }},
        {"Close", "Got it", style::kGo, [help] { help->ContinueTutorial(1); }});
    return help;
}

namespace tutorial_paths {

// `step` indexes the name table directly, so it must be one of the nine walkthrough states.
std::string WalkthroughPanel(TutorialState step)
{
    return std::string(kWalkthroughPanels) + "/" + kWalkthroughNames[static_cast<size_t>(step)];
}

// `step` counts from 0 like Tutorial::currentStep, while the node names count from 1: step 2 gives
// a path ending in "/Help3".
std::string HelpPanel(int step)
{
    return std::string(kHelpPanels) + "/Help" + std::to_string(step + 1);
}

}  // namespace tutorial_paths

}  // namespace pennantry
