/*
 * Builds and redraws the player cards of the editors. AddEditorCard lays out a wide row for a
 * hitter or pitcher, or a small tile for a fielder, and returns the widgets in an EditorCard;
 * DrawEditorCard later fills those widgets from a player, or blanks them when there is none. The
 * tile has no portrait, no rating and only two bars, so drawing tests these pointers before using
 * them. The tap button covers the whole card, and its image doubles as the tint that SetOverlay
 * changes.
 */
#include "screens/editors/editor_card.h"

#include <array>
#include <utility>

#include "engine/ui/widgets.h"
#include "league/player/player.h"
#include "league/team/team.h"
#include "screens/common/player_display.h"
#include "screens/common/screen_style.h"

namespace pennantry {
namespace {
namespace ui = engine::ui;

constexpr engine::Color kCardInk{1, 1, 1, 1};
constexpr engine::Color kBarBack{0.16f, 0.17f, 0.2f, 1};
constexpr engine::Color kBarFill{0.62f, 0.84f, 0.96f, 1};

// name is the node's name, label the short word printed beside the bar.
struct BarSpec {
    const char* name;
    const char* label;
};
// The order of these bars must match the order of the ratings in DrawEditorCard, which pairs them
// by index alone.
constexpr std::array<BarSpec, 4> kHitterBars{{{"hit_bar", "Hit"}, {"pwr_bar", "Pow"}, {"spd_bar", "Spd"}, {"def_bar", "Def"}}};
constexpr std::array<BarSpec, 4> kPitcherBars{
    {{"vel_bar", "Vel"}, {"stam_bar", "Stm"}, {"mvt_bar", "Mvt"}, {"ctl_bar", "Ctl"}}};
constexpr std::array<BarSpec, 2> kFielderBars{{{"def_bar", "Def"}, {"spd_bar", "Spd"}}};

engine::Text* CardText(engine::Node& card, const char* name, engine::Rect rect, int size, bool bold)
{
    engine::Text* t = ui::AddText(card, name, rect, "", size);
    t->color = kCardInk;
    t->bold = bold;
    // Without wrapping, a long name stays on its one line.
    t->wrap = false;
    return t;
}

// A labelled bar of the "Frame" group; returns its fill.
engine::Image* AddBar(engine::Node& frame, const BarSpec& bar, engine::Rect rect)
{
    engine::Text* label = CardText(frame, (std::string(bar.name) + "_label").c_str(), {rect.x, rect.y, 46, rect.h},
                                   style::kSmallSize, false);
    label->text = bar.label;
    const float barHeight = 14;
    // The label takes the first 48 of the width and the bar the rest. The bar is centred in
    // height: in a row 56 high it starts (56 - 14) / 2 = 21 down.
    return ui::AddFillBar(frame, bar.name, {rect.x + 48, rect.y + (rect.h - barHeight) / 2, rect.w - 48, barHeight},
                          kBarBack, kBarFill, 0);
}

// A batting-order or rotation row: portrait, name, position, grade, then the four bars.
void LayOutRow(EditorCard& card, engine::Rect rect, const std::array<BarSpec, 4>& bars)
{
    const float h = rect.h;
    card.teamStripe = ui::AddImage(*card.node, "TeamStripe", {0, 0, 6, h}, kCardInk);
    card.portrait = AddPlayerDisplay(*card.node, "PlayerDisplay", {14, 3, h - 6, h - 6});
    // The portrait is h - 6 wide from 14, so it ends at h + 8 and the name starts 10 after it.
    const float x = 14 + h + 4;
    card.name = CardText(*card.node, "Name", {x, 0, 290, h}, style::kBodySize, true);
    card.position = CardText(*card.node, "Position", {x + 296, 0, 60, h}, style::kBodySize, true);
    card.rating = CardText(*card.node, "Rating", {x + 360, 0, 60, h}, style::kBodySize, false);
    const float barWidth = 158;
    // The bars are placed from the right edge, the texts from the left. The bars need 4 * 158 + 8
    // = 640 and the rating ends at h + 438, so a row narrower than h + 1078 would make them
    // overlap.
    const float frameX = rect.w - barWidth * 4 - 8;
    engine::Node* frame = ui::AddGroup(*card.node, "Frame", {frameX, 0, barWidth * 4, h});
    for (size_t i = 0; i < bars.size(); ++i) {
        card.bars[i] = AddBar(*frame, bars[i], {static_cast<float>(i) * barWidth, 0, barWidth - 14, h});
    }
}

// A fielding-position tile: position and name along the top, the two bars below.
void LayOutTile(EditorCard& card, engine::Rect rect)
{
    card.teamStripe = ui::AddImage(*card.node, "TeamStripe", {0, 0, rect.w, 6}, kCardInk);
    card.position = CardText(*card.node, "Position", {12, 10, 56, 34}, style::kPanelTitleSize, true);
    card.name = CardText(*card.node, "Name", {68, 10, rect.w - 76, 34}, style::kBodySize, true);
    engine::Node* frame = ui::AddGroup(*card.node, "Frame", {12, 48, rect.w - 24, rect.h - 54});
    // Two equal rows fill the frame, which starts at 48 and stops 6 above the tile's foot. A tile
    // 114 high gives rows of 30.
    const float row = (rect.h - 54) / 2;
    for (size_t i = 0; i < kFielderBars.size(); ++i) {
        card.bars[i] = AddBar(*frame, kFielderBars[i], {0, static_cast<float>(i) * row, rect.w - 24, row});
    }
}

}  // namespace

EditorCard AddEditorCard(engine::Node& parent, std::string name, engine::Rect rect, EditorCardKind kind,
                         std::function<void()> onTap)
{
    EditorCard card;
    // The background image is the card's root: everything else hangs on its node, so children's
    // rects count from the card's corner.
    card.background = ui::AddImage(parent, std::move(name), rect, engine::Color::From(card_colors::kHitter));
    card.node = &card.background->node();
    if (kind == EditorCardKind::Fielder) {
        LayOutTile(card, rect);
    } else {
        LayOutRow(card, rect, kind == EditorCardKind::Hitter ? kHitterBars : kPitcherBars);
    }
    card.button = ui::AddButton(*card.node, "player card Button", {0, 0, rect.w, rect.h}, "", std::move(onTap));
    // The button's own image serves as the overlay, so a tint covers the full card. It is cleared
    // next, leaving the card unmarked until SetOverlay is called again.
    card.overlay = card.button->node().GetComponent<engine::Image>();
    SetOverlay(card, card_colors::kClear);
    return card;
}

void DrawEditorCard(EditorCard& card, EditorCardKind kind, Player* p, Team& team)
{
    // The colour follows the player, not the card's kind, so an empty pitcher row is drawn in the
    // hitter's colour.
    const bool pitcher = p != nullptr && p->IsPitcher();
    card.background->color = engine::Color::From(pitcher ? card_colors::kPitcher : card_colors::kHitter);
    card.teamStripe->color = engine::Color::From(team.editPrimary);
    card.name->text = p != nullptr ? p->lname : "—";
    card.position->text = p != nullptr ? p->position : "";
    if (card.rating != nullptr) {
        card.rating->text = p != nullptr ? std::to_string(p->fv) : "";
    }
    if (card.portrait != nullptr) {
        // With no player the portrait is hidden, and Init is not called.
        card.portrait->node().SetActive(p != nullptr);
        if (p != nullptr) {
            card.portrait->Init(&team, p);
        }
    }
    // Starts at zero, so a card without a player gets empty bars.
    std::array<int, 4> ratings{};
    if (p != nullptr) {
        switch (kind) {
        case EditorCardKind::Hitter: ratings = {p->hit, p->power, p->speed, p->defense}; break;
        case EditorCardKind::Pitcher: ratings = {p->velo, p->stamina, p->movement, p->control}; break;
        // The two zeros only fill the array; a tile has no bars at those places.
        case EditorCardKind::Fielder: ratings = {p->defense, p->speed, 0, 0}; break;
        }
    }
    for (size_t i = 0; i < ratings.size(); ++i) {
        if (card.bars[i] != nullptr) {
            // A rating of 7 fills 0.7 of the bar, and 10 fills it.
            card.bars[i]->SetFillAmount(static_cast<float>(ratings[i]) * 0.1f);
        }
    }
    // Drawing only turns the button off. Showing a player again does not turn it on; the caller
    // has to do that.
    if (p == nullptr) {
        card.button->interactable = false;
    }
}

void SetOverlay(EditorCard& card, engine::Color32 color) { card.overlay->color = engine::Color::From(color); }

}  // namespace pennantry
