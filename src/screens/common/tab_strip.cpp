/*
 * Lays out equal-width toggle buttons in a row, each with a centred bold caption on top. No tab is
 * marked as chosen by this code; the caller does that through the returned toggles.
 */
#include "screens/common/tab_strip.h"

#include <cmath>

#include "art/ui_sprites.h"
#include "engine/ui/widgets.h"
#include "screens/common/button_pressed.h"
#include "screens/common/common_widgets.h"
#include "screens/common/screen_style.h"

namespace pennantry {

std::vector<buttonPressed*> AddTabStrip(engine::Node& parent, std::string name, engine::Rect rect,
                                        std::vector<Tab> tabs)
{
    engine::Node* strip = engine::ui::AddGroup(parent, std::move(name), rect);
    // There is one gap fewer than there are tabs. Three tabs in a 500 wide rect give (500 - 16) /
    // 3 = 161.33, floored to 161, which leaves one spare pixel at the right.
    const float gap = 8;
    // Whole pixels: a stretched sprite drawn at a fractional size shows a seam.
    const float w = std::floor((rect.w - gap * static_cast<float>(tabs.size() - 1)) / static_cast<float>(tabs.size()));
    std::vector<buttonPressed*> toggles;
    for (size_t i = 0; i < tabs.size(); ++i) {
        // The name and caption are still read after this call's arguments, so only onClick is
        // moved out of the tab.
        buttonPressed* toggle =
            AddTwoSpriteButton(*strip, tabs[i].name, {static_cast<float>(i) * (w + gap), 0, w, rect.h}, true,
                               std::move(tabs[i].onClick), art::TabOnSprite(), art::TabOffSprite());
        engine::Text* caption = engine::ui::AddText(toggle->node(), "Text", {0, 0, w, rect.h}, tabs[i].caption,
                                                    style::kBodySize, engine::TextAlign::Center);
        caption->bold = true;
        toggles.push_back(toggle);
    }
    return toggles;
}

}  // namespace pennantry
