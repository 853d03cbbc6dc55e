/*
 * Builds a large detail panel for one player and fills it on request. AddPlayerDetailCard creates
 * the nodes and returns a plain struct of pointers to them; Fill then turns a player into display
 * text through ReadPlayerCard and writes it into those nodes. The same struct can be filled again
 * for another player, since every part Fill touches is overwritten.
 */
#include "screens/common/cards/player_detail_card.h"

#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets.h"
#include "league/player/player.h"
#include "league/views/player_card_view.h"
#include "screens/common/cards/card_layout.h"
#include "screens/common/panels.h"
#include "screens/common/player_display.h"
#include "screens/common/screen_style.h"

namespace pennantry {

namespace {
namespace ui = engine::ui;

}  // namespace

engine::Text* AddCardLine(engine::Node& parent, std::string name, engine::Rect rect, int size, bool bold,
                          engine::TextAlign align)
{
    engine::Text* text = ui::AddText(parent, std::move(name), rect, "", size, align);
    text->bold = bold;
    // Keeps the text on a single line, so a long name does not run down into the row beneath.
    text->wrap = false;
    return text;
}

engine::Text* AddCardCaption(engine::Node& parent, std::string name, engine::Rect rect, const char* caption)
{
    engine::Text* text = AddCardLine(parent, std::move(name), rect, style::kSmallSize);
    // Written once here; Fill does not change captions.
    text->text = caption;
    text->color = style::kMutedInk;
    return text;
}

// Needs a card from AddPlayerDetailCard, as a default-made struct holds null pointers. It is const
// because only the nodes change, not the pointers.
void PlayerDetailCard::Fill(Player& p) const
{
    const PlayerCardView view = ReadPlayerCard(p);
    posName->text = view.posName;
    age->text = view.age;
    batThrow->text = view.batThrow;
    fv->text = view.fv;
    // His own years: a player released to a pool keeps his contract.
    contract->text = view.contract;
    // Index i ties together a caption, its rating bar and its potential bar, so the view's ratings
    // may not outnumber the card's rows.
    for (size_t i = 0; i < view.ratings.size(); ++i) {
        attr_text[i]->text = view.ratings[i].caption;
        attr[i]->SetFillAmount(view.ratings[i].fill);
        attrpot[i]->SetFillAmount(view.ratings[i].potentialFill);
    }
    // The background colour tells pitchers from hitters at a glance.
    portraitBackground->color = engine::Color::From(p.IsPitcher() ? card_colors::kPitcher : card_colors::kHitter);
    portrait->Init(nullptr, &p);
}

PlayerDetailCard AddPlayerDetailCard(engine::Node& canvas, std::string name, std::string title,
                                     const char* priceCaption)
{
    const engine::Rect box{24, 104, 1232, 600};
    TitledPanel panel = AddTitledPanel(canvas, std::move(name), box, std::move(title));
    engine::Node& c = *panel.node;
    // Holds pointers only, so returning it by value copies no nodes; the copies refer to the same
    // panel.
    PlayerDetailCard card;
    card.panel = &c;
    card.portraitBackground = ui::AddImage(c, "portraitBackground", {24, 64, 260, 260}, style::kBand);
    card.portraitBackground->raycastTarget = false;
    // Inset by 10 on each side, so the background's colour shows as a border around the portrait.
    card.portrait = AddPlayerDisplay(c, "portrait", {34, 74, 240, 240});
    const float x = 316;
    card.posName = AddCardLine(c, "posName", {x, 60, 880, 44}, 30, true);
    card.age = AddCardLine(c, "age", {x, 112, 300, 32}, style::kBodySize);
    card.batThrow = AddCardLine(c, "batThrow", {x + 320, 112, 400, 32}, style::kBodySize);
    card.fv = AddCardLine(c, "fv", {x, 150, 300, 32}, style::kBodySize);
    card.contract = AddCardLine(c, "contract", {x + 320, 150, 400, 32}, style::kBodySize);
    // Without a caption no price line is made and bytestext stays null; a screen that writes a
    // price must have passed one.
    if (priceCaption != nullptr) {
        AddCardCaption(c, "bytesCaption", {x, 196, 300, 32}, priceCaption);
        card.bytestext = AddCardLine(c, "bytestext", {x + 320, 192, 300, 36}, 26, true);
        card.bytestext->color = style::kHighlight;
    }
    for (size_t i = 0; i < 4; ++i) {
        const std::string n = std::to_string(i + 1);
        const float y = 258 + static_cast<float>(i) * 64;
        card.attr_text[i] = AddCardLine(c, "attr" + n + "_text", {x, y, 90, 44}, style::kBodySize, true);
        // The potential bar is added first and the rating bar over it in the same rectangle. The
        // upper bar's back is transparent, so the lower one shows through: with a rating at 0.5
        // and a potential at 0.8, dark covers the first half and light runs from there to 0.8.
        card.attrpot[i] = ui::AddFillBar(c, "attr" + n + "pot", {x + 100, y + 8, 620, 28}, {0.85f, 0.86f, 0.89f, 1},
                                         {0.62f, 0.76f, 0.93f, 1}, 0);
        card.attr[i] = ui::AddFillBar(c, "attr" + n, {x + 100, y + 8, 620, 28}, {0, 0, 0, 0}, style::kAction, 0);
    }
    AddCardCaption(c, "barsKey", {x + 100, 514, 620, 28}, "Dark: rating now. Light: potential.");
    return card;
}

}  // namespace pennantry
