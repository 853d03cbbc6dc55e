/*
 * Builds player cards as trees of named nodes and later fills them by looking the same names up,
 * so a name changed on one side only breaks the filling. Both card builders share the base, text
 * and button helpers. FillCard draws the parts the two have in common, while the bars, salary and
 * price have their own calls because only some cards carry them. The button goes on last, since
 * its image doubles as the overlay over everything else.
 */
#include "screens/common/cards/card_layout.h"

#include <stdexcept>

#include "engine/scene/node.h"
#include "engine/ui/widgets.h"
#include "league/player/player.h"
#include "screens/common/player_display.h"
#include "screens/common/screen_style.h"
#include "screens/common/team_badge.h"

namespace pennantry {
namespace {
namespace ui = engine::ui;
namespace cn = card_nodes;

constexpr float kPad = 8;
constexpr float kNameH = 34;
// "$40M" and a five-digit price side by side at the small size.
constexpr float kPriceRowMinW = 104;
constexpr float kBarH = 10;
constexpr float kBarGap = 4;
constexpr engine::Color kCardInk{1, 1, 1, 1};
constexpr engine::Color kCardMutedInk{0.86f, 0.87f, 0.9f, 1};
constexpr engine::Color kTrack{1, 1, 1, 0.25f};
constexpr engine::Color kBarFill{0.95f, 0.8f, 0.35f, 1};

// Finds a part by node name and component type; a missing node and a missing component raise the
// same error. FillSalary on a card built without `price` therefore throws instead of doing
// nothing.
template <class T>
T& Part(engine::Node& card, const char* path)
{
    engine::Node* node = card.Find(path);
    T* part = node != nullptr ? node->GetComponent<T>() : nullptr;
    if (part == nullptr) {
        throw std::runtime_error("card " + card.name() + " has no " + path);
    }
    return *part;
}

// A bar's track and its fill `name` over it, empty.
engine::Image* AddBar(engine::Node& frame, const char* name, engine::Rect r)
{
    ui::AddImage(frame, std::string(name) + "_track", r, kTrack)->raycastTarget = false;
    engine::Image* bar = ui::AddImage(frame, name, r, kBarFill);
    bar->raycastTarget = false;
    bar->fillMethod = engine::Image::Fill::Horizontal;
    bar->SetFillAmount(0);
    return bar;
}

void AddBars(engine::Node& card, engine::Rect frame)
{
    engine::Node* group = ui::AddGroup(card, cn::kFrame, frame);
    // Both sets take the same four places, at y 0, 14, 28 and 42, so one must be hidden before the
    // card reads properly; ShowBarSet does that from FillRatingBars.
    auto addSet = [&](const char* const (&names)[4]) {
        for (int i = 0; i < 4; ++i) {
            AddBar(*group, names[i], {0, static_cast<float>(i) * (kBarH + kBarGap), frame.w, kBarH});
        }
    };
    addSet(cn::kHitterBars);
    addSet(cn::kPitcherBars);
}

// The labels of the row card's bars, in the order of card_nodes' names.
constexpr const char* kHitterLabels[] = {"Hit", "Pow", "Spd", "Def"};
constexpr const char* kPitcherLabels[] = {"Vel", "Ctl", "Mvt", "Stm"};

// A bar's track and label are its siblings, not its children, so each has to be switched along
// with the fill.
void ShowBarSet(engine::Node& frame, const char* const (&names)[4], bool shown)
{
    for (const char* name : names) {
        frame.Find(name)->SetActive(shown);
        frame.Find(std::string(name) + "_track")->SetActive(shown);
        // Only bars made by AddLabelledBar have a label; those of the small card have none, so a
        // null here is normal.
        if (engine::Node* label = frame.Find(std::string(name) + "_label")) {
            label->SetActive(shown);
        }
    }
}

}  // namespace

engine::Node* AddPlayerCard(engine::Node& parent, std::string name, engine::Rect rect, CardParts parts,
                            std::function<void()> onTap)
{
    engine::Node* card = AddCardBase(parent, std::move(name), rect);
    // Four bars of 10, three gaps of 4 and the padding of 8 make 60. The square portrait takes the
    // height left over by the bars, the name and the padding: a card 200 high gets a side of 200 -
    // 34 - 60 - 16 = 90 with bars and 150 without. The text column then gets the width that
    // remains, so the card must be clearly wider than its portrait.
    const float framesH = parts.bars ? 4 * kBarH + 3 * kBarGap + kPad : 0;
    const float side = rect.h - kNameH - framesH - 2 * kPad;
    AddPlayerDisplay(*card, cn::kPlayerDisplay, {kPad, kPad, side, side});
    const float x = kPad + side + kPad;
    const float w = rect.w - x - kPad;
    AddCardText(*card, cn::kPosition, {x, kPad, w, 34}, 28, true);
    engine::Text* fvCaption = AddCardText(*card, "RatingCaption", {x, kPad + 38, w, 20}, 14, false);
    fvCaption->text = "FV";
    fvCaption->color = kCardMutedInk;
    AddCardText(*card, cn::kRating, {x, kPad + 56, w, 32}, 26, true);
    if (parts.price) {
        // Where the column is wide enough, salary and price share one row, so a
        // long name below runs under neither; a narrow column stacks them.
        const bool oneRow = w >= kPriceRowMinW;
        // On one row both texts start 88 below the padding and span the full column, and only the
        // price's right alignment keeps them apart. Stacked, they start at 92 and 116.
        AddCardText(*card, cn::kSalary, {x, kPad + (oneRow ? 88 : 92), w, 24}, style::kSmallSize, false);
        engine::Text* bytes =
            AddCardText(*card, cn::kBytes, {x, kPad + (oneRow ? 88 : 116), w, 24}, style::kSmallSize, true);
        bytes->color = {0.95f, 0.85f, 0.35f, 1};
        if (oneRow) {
            bytes->align = engine::TextAlign::Right;
        }
    }
    if (parts.bars) {
        // framesH counts one padding more than the bars need, so it comes off again here.
        AddBars(*card, {kPad, kPad + side + kPad, rect.w - 2 * kPad, framesH - kPad});
    }
    AddCardText(*card, cn::kName, {kPad, rect.h - kNameH - kPad / 2, rect.w - 2 * kPad, kNameH}, style::kBodySize,
                true);
    // Has to follow the other parts, so that the overlay colour covers them all.
    AddCardButton(*card, rect, std::move(onTap));
    card->SetActive(false);
    return card;
}

engine::Node* AddPlayerCardRow(engine::Node& parent, std::string name, engine::Rect rect,
                               std::function<void()> onTap)
{
    engine::Node* card = AddCardBase(parent, std::move(name), rect);
    const float h = rect.h;
    AddPlayerDisplay(*card, cn::kPlayerDisplay, {14, 3, h - 6, h - 6});
    const float x = 14 + h + 4;
    AddCardText(*card, cn::kName, {x, 0, 290, h}, style::kBodySize, true);
    AddCardText(*card, cn::kPosition, {x + 296, 0, 60, h}, style::kBodySize, true);
    AddCardText(*card, cn::kRating, {x + 360, 0, 60, h}, style::kBodySize, false);
    // Four bar places; a hitter's and a pitcher's bars share them, one group shown.
    const float place = 158;
    // The bars are placed from the right edge and the texts from the left. The texts end at h +
    // 438 and the bars begin at rect.w - 640, so a row 60 high must be at least 1138 wide to keep
    // them from overlapping.
    engine::Node* frame = ui::AddGroup(*card, cn::kFrame, {rect.w - place * 4 - 8, 0, place * 4, h});
    for (int i = 0; i < 4; ++i) {
        const engine::Rect r{static_cast<float>(i) * place, 0, place - 14, h};
        AddLabelledBar(*frame, cn::kHitterBars[i], kHitterLabels[i], r);
        AddLabelledBar(*frame, cn::kPitcherBars[i], kPitcherLabels[i], r);
    }
    AddCardButton(*card, rect, std::move(onTap));
    return card;
}

engine::Node* AddCardBase(engine::Node& parent, std::string name, engine::Rect rect)
{
    engine::Node* card = ui::AddGroup(parent, std::move(name), rect);
    // The hitter colour is only a start; FillCard repaints the background by role.
    ui::AddImage(*card, cn::kBackground, {0, 0, rect.w, rect.h}, engine::Color::From(card_colors::kHitter))
        ->raycastTarget = false;
    ui::AddImage(*card, "TeamStripe", {0, 0, 6, rect.h}, {0, 0, 0, 0})->raycastTarget = false;
    return card;
}

void AddCardButton(engine::Node& card, engine::Rect rect, std::function<void()> onTap)
{
    // Children are placed relative to the card, so only the size of `rect` matters here, not its
    // position. The clear colour keeps the overlay invisible until SetOverlay changes it.
    ui::AddButton(card, cn::kButton, {0, 0, rect.w, rect.h}, "", std::move(onTap), nullptr,
                  engine::Color::From(card_colors::kClear));
}

engine::Text* AddCardText(engine::Node& card, const char* name, engine::Rect rect, int size, bool bold)
{
    engine::Text* text = ui::AddText(card, name, rect, "", size);
    text->color = kCardInk;
    text->bold = bold;
    text->wrap = false;
    return text;
}

engine::Image* AddLabelledBar(engine::Node& frame, const char* name, const char* label, engine::Rect rect)
{
    const float labelW = 46;
    AddCardText(frame, (std::string(name) + "_label").c_str(), {rect.x, rect.y, labelW, rect.h}, style::kSmallSize,
                false)
        ->text = label;
    const float barH = 14;
    // Centres the bar in the row: with a height of 60 it starts (60 - 14) / 2 = 23 down.
    return AddBar(frame, name, {rect.x + labelW + 2, rect.y + (rect.h - barH) / 2, rect.w - labelW - 2, barH});
}

// Salary, price, rating bars and overlay keep what an earlier player left on them, so a reused
// card needs its own calls for those.
void FillCard(engine::Node& card, Player& p, Team* team)
{
    card.SetActive(true);
    Part<engine::Image>(card, cn::kBackground).color =
        engine::Color::From(p.IsPitcher() ? card_colors::kPitcher : card_colors::kHitter);
    ShowTeamChip(Part<engine::Image>(card, "TeamStripe"), team);
    Part<PlayerDisplay>(card, cn::kPlayerDisplay).Init(team, &p);
    Part<engine::Text>(card, cn::kName).text = p.lname;
    Part<engine::Text>(card, cn::kPosition).text = p.position;
    Part<engine::Text>(card, cn::kRating).text = std::to_string(p.fv);
}

void FillRatingBars(engine::Node& card, const Player& p)
{
    // The card must have been built with `bars` or as a row, because both groups are looked up
    // under "Frame" whatever the player's role.
    engine::Node& frame = *card.Find(cn::kFrame);
    const bool pitcher = p.IsPitcher();
    ShowBarSet(frame, cn::kHitterBars, !pitcher);
    ShowBarSet(frame, cn::kPitcherBars, pitcher);
    // Entry i of each array belongs to bar i of the matching name array, so the orders must change
    // together. A power of 7 fills "pwr_bar" to 0.7.
    const int hitter[] = {p.hit, p.power, p.speed, p.defense};
    const int pitching[] = {p.velo, p.control, p.movement, p.stamina};
    for (int i = 0; i < 4; ++i) {
        const char* name = pitcher ? cn::kPitcherBars[i] : cn::kHitterBars[i];
        const int rating = pitcher ? pitching[i] : hitter[i];
        frame.Find(name)->GetComponent<engine::Image>()->SetFillAmount(static_cast<float>(rating) * 0.1f);
    }
}

void FillSalary(engine::Node& card, const Player& p)
{
    Part<engine::Text>(card, cn::kSalary).text = "$" + std::to_string(p.salary) + "M";
}

void FillSigningPrice(engine::Node& card, int fv)
{
    if (const auto price = SigningPriceText(fv)) {
        Part<engine::Text>(card, cn::kBytes).text = *price;
    }
}

// The price doubles at some steps and quadruples at others (256 to 512, then 2048), so it is
// listed instead of computed. Grades are matched exactly: 45 has no price and is not rounded to a
// neighbour.
std::optional<std::string> SigningPriceText(int fv)
{
    switch (fv) {
    case 20:
        return "128";
    case 30:
        return "256";
    case 40:
        return "512";
    case 50:
        return "2048";
    case 60:
        return "4096";
    case 70:
        return "16384";
    case 80:
        return "65536";
    default:
        return std::nullopt;
    }
}

engine::Button& CardButton(engine::Node& card) { return Part<engine::Button>(card, cn::kButton); }

engine::Image& CardOverlay(engine::Node& card) { return Part<engine::Image>(card, cn::kButton); }

// Changes only the colour; whether the card accepts taps is set separately, on the button.
void SetOverlay(engine::Node& card, engine::Color32 color) { CardOverlay(card).color = engine::Color::From(color); }

}  // namespace pennantry
