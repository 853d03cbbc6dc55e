#pragma once

#include <span>
#include <string>

#include "engine/gfx/rect.h"
#include "league/core/global_settings.h"

namespace engine {
class Node;
}

namespace pennantry {

class Tutorial;
class TutorialManager;

// One panel of the walkthrough or of a help list.
struct TutorialPage {
    const char* title;
    const char* body;
};

// The hub's walkthrough ("tManager"), one panel per step at `area`, over what
// the hub built before it. `pages` holds one page per TutorialState, in order.
TutorialManager* AddHubWalkthrough(engine::Node& canvas, engine::Rect area, GlobalSettings& settings,
                                   std::span<const TutorialPage> pages);

// A screen's help list ("Tutorial"), one panel per page at `area`; the
// screen adds it last, so that it lies over the rest.
Tutorial* AddHelpList(engine::Node& canvas, engine::Rect area, GlobalSettings& settings,
                      std::span<const TutorialPage> pages);

// Paths from the scene root, for the tests. Each panel has its button
// ("Next", or "Finish" / "Close" on the last) and "Body/Message".
namespace tutorial_paths {
inline constexpr const char* kWalkthrough = "Canvas/tManager";
inline constexpr const char* kWalkthroughPanels = "Canvas/tManager/tCanvasParent";
inline constexpr const char* kHelp = "Canvas/Tutorial";
inline constexpr const char* kHelpPanels = "Canvas/Tutorial/tutorialParent";
// "Canvas/tManager/tCanvasParent/Greeting" ...
std::string WalkthroughPanel(TutorialState step);
// "Canvas/Tutorial/tutorialParent/Help1" for step 0 ...
std::string HelpPanel(int step);
}  // namespace tutorial_paths

}  // namespace pennantry
