#pragma once

#include <array>
#include <string>

#include "engine/gfx/rect.h"
#include "engine/ui/text.h"

namespace engine {
class Image;
class Node;
}  // namespace engine

namespace pennantry {

class Player;
class PlayerDisplay;

// The large card of a player about to join the user team from a pool (a
// free agent, a draft prospect): his portrait, "posName", "age", "batThrow",
// "fv", "contract", an optional price line "bytestext", and four rating rows
// ("attr1_text" to "attr4_text", the bars "attr1" to "attr4" over their
// potentials "attr1pot" to "attr4pot"). The screen adds its own buttons
// under `panel`.
struct PlayerDetailCard {
    // Draws p (without a team); the price line is the screen's.
    void Fill(Player& p) const;

    engine::Node* panel = nullptr;
    PlayerDisplay* portrait = nullptr;
    engine::Image* portraitBackground = nullptr;
    engine::Text* posName = nullptr;
    engine::Text* age = nullptr;
    engine::Text* batThrow = nullptr;
    engine::Text* fv = nullptr;
    engine::Text* contract = nullptr;
    // Null unless the card was made with a price caption.
    engine::Text* bytestext = nullptr;
    std::array<engine::Text*, 4> attr_text{};
    std::array<engine::Image*, 4> attr{};
    std::array<engine::Image*, 4> attrpot{};
};

// The card as the titled panel `name` over the list area of the canvas,
// built shown (the screen puts it away as the scene wakes). Its buttons'
// row is `ButtonRow` of the panel.
PlayerDetailCard AddPlayerDetailCard(engine::Node& canvas, std::string name, std::string title,
                                     const char* priceCaption);

// A one-line text of a card at `size` (bold or not), and a caption: a small
// line in the muted ink.
engine::Text* AddCardLine(engine::Node& parent, std::string name, engine::Rect rect, int size, bool bold = false,
                          engine::TextAlign align = engine::TextAlign::Left);
engine::Text* AddCardCaption(engine::Node& parent, std::string name, engine::Rect rect, const char* caption);

namespace detail_card {
// The panel's bottom row: a button at the left and one at the right.
inline constexpr engine::Rect kLeftButton{24, 524, 220, 56};
inline constexpr engine::Rect kRightButton{908, 524, 300, 56};
}  // namespace detail_card

}  // namespace pennantry
