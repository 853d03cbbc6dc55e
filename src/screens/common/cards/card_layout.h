#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/color.h"
#include "engine/gfx/rect.h"

namespace engine {
class Button;
class Image;
class Node;
class Text;
}  // namespace engine

namespace pennantry {

class Player;
class Team;

// The small player card every franchise screen shows: a portrait, the last
// name, the position, the value grade, on free-agent and prospect cards the
// salary and the price, the rating bars, and an overlay over the whole card
// that marks it chosen or locked. Code finds the parts by these names.
namespace card_nodes {
inline constexpr const char* kBackground = "Background";
inline constexpr const char* kPlayerDisplay = "PlayerDisplay";
inline constexpr const char* kName = "Name";
inline constexpr const char* kPosition = "Position";
inline constexpr const char* kRating = "Rating";
inline constexpr const char* kSalary = "Salary";
inline constexpr const char* kBytes = "Bytes";
inline constexpr const char* kButton = "player card Button";
inline constexpr const char* kFrame = "Frame";
// Under "Frame": a hitter's bars, then a pitcher's.
inline constexpr const char* kHitterBars[] = {"hit_bar", "pwr_bar", "spd_bar", "def_bar"};
inline constexpr const char* kPitcherBars[] = {"vel_bar", "ctl_bar", "mvt_bar", "stam_bar"};
}  // namespace card_nodes

// The card colours, as bytes.
namespace card_colors {
inline constexpr engine::Color32 kPitcher{133, 94, 82, 255};
inline constexpr engine::Color32 kHitter{85, 95, 105, 255};
// Locked (cannot afford, already used); unlocked is the same at alpha 0.
inline constexpr engine::Color32 kLocked{140, 0, 0, 160};
inline constexpr engine::Color32 kUnlocked{140, 0, 0, 0};
// A chosen lineup or roster-cut card.
inline constexpr engine::Color32 kChosenCard{87, 87, 87, 125};
// A chosen pitcher card or trade candidate.
inline constexpr engine::Color32 kChosenPitcher{86, 86, 86, 150};
// A grey overlay that shows nothing.
inline constexpr engine::Color32 kClear{87, 87, 87, 0};
// An injury replacement, whose button is not interactable.
inline constexpr engine::Color32 kReplacement{195, 48, 23, 150};
}  // namespace card_colors

// Which optional parts a card has: the price texts ("Salary", "Bytes") of
// free-agent and prospect cards, and the rating bars ("Frame").
struct CardParts {
    bool price = false;
    bool bars = false;
};

// A card "name" at `rect`, its button bound to `onTap`. Built hidden; filling
// it shows it.
engine::Node* AddPlayerCard(engine::Node& parent, std::string name, engine::Rect rect, CardParts parts,
                            std::function<void()> onTap);

// The same card laid out as one row (the editors' batting order and
// rotation): the team stripe, the portrait, "Name", "Position", "Rating", and
// both groups' bars under "Frame", each with its label; FillCard and
// FillRatingBars draw it. Built shown, so that a component on it (a
// PitcherCard) starts with the scene, before its owner draws it.
engine::Node* AddPlayerCardRow(engine::Node& parent, std::string name, engine::Rect rect,
                               std::function<void()> onTap);

// The parts of a card of another layout: a group `name` with its
// "Background" and its team stripe along the left edge ("TeamStripe", clear
// until FillCard or ShowTeamChip paints it); the button over the whole card,
// to be its last child, whose image is the overlay.
engine::Node* AddCardBase(engine::Node& parent, std::string name, engine::Rect rect);
void AddCardButton(engine::Node& card, engine::Rect rect, std::function<void()> onTap);
// A card's text in the card ink, on one line.
engine::Text* AddCardText(engine::Node& card, const char* name, engine::Rect rect, int size, bool bold);
// A rating bar `name` of a card's "Frame" with its label at the left
// ("<name>_label") and its track ("<name>_track"); returns the fill.
engine::Image* AddLabelledBar(engine::Node& frame, const char* name, const char* label, engine::Rect rect);

// Shows the card and draws p on it: the background by role, the portrait in
// `team`'s uniform (the free-agent look without a team), "Name", "Position"
// and "Rating".
void FillCard(engine::Node& card, Player& p, Team* team);
// "Frame"'s bars of p's group shown with rating x 0.1, the other group's hidden.
void FillRatingBars(engine::Node& card, const Player& p);
// "$" + salary + "M" in "Salary".
void FillSalary(engine::Node& card, const Player& p);
// The price for the grade in "Bytes"; a grade without one leaves the text as it was.
void FillSigningPrice(engine::Node& card, int fv);

// The signing price the card shows for a grade: 20 "128" ... 80 "65536";
// none for any other grade.
std::optional<std::string> SigningPriceText(int fv);

engine::Button& CardButton(engine::Node& card);
// The overlay: the image of the card's button.
engine::Image& CardOverlay(engine::Node& card);
void SetOverlay(engine::Node& card, engine::Color32 color);

}  // namespace pennantry
