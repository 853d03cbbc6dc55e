/*
 * Builds the trade panel's node tree and gives its TradeManager pointers to the widgets it drives.
 * AddTradePanel makes the panel and the manager first, then fills two sibling views: the offer
 * being put together and the answer to it. Taps travel through small lambdas into the manager,
 * except the offer view's Back, which goes straight to the RosterSceneManager. The node names
 * given here are spelt again as paths in trade_panel.h, so the two must change together.
 */
#include "screens/roster/trade_panel.h"

#include <string>

#include "art/ui_sprites.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets.h"
#include "league/core/pennantry.h"
#include "screens/common/button_pressed.h"
#include "screens/common/cards/card_layout.h"
#include "screens/common/common_widgets.h"
#include "screens/common/panels.h"
#include "screens/common/screen_style.h"
#include "screens/roster/roster_scene_manager.h"
#include "screens/roster/roster_views.h"
#include "screens/roster/trade_manager.h"

namespace pennantry {
namespace {
namespace ui = engine::ui;

constexpr float kCardW = 200;
constexpr float kCardH = 176;
constexpr float kCardStride = 212;
// The CPU team's side starts to the right of the user's third card, which spans 444 to 644 (20 + 2
// * 212, then 200 wide).
constexpr float kCpuX = 720;
constexpr engine::Color kBarBack{0.85f, 0.86f, 0.89f, 1};

// A small card with the bars of its ratings now ("cv") and at potential ("fv") under it.
engine::Node* AddTradeCard(engine::Node& parent, std::string name, float x, float y, std::function<void()> onTap)
{
    engine::Node* card = AddPlayerCard(parent, std::move(name), {x, y, kCardW, kCardH}, {}, std::move(onTap));
    // Both bars are children of the card but lie below its 176 of height. The lower one ends at
    // 206, so a card placed at 134 reaches down to 340, still above the pick captions at 370.
    ui::AddFillBar(*card, "cv", {0, kCardH + 6, kCardW, 10}, kBarBack, style::kAction, 0);
    ui::AddFillBar(*card, "fv", {0, kCardH + 20, kCardW, 10}, kBarBack, {0.62f, 0.76f, 0.93f, 1}, 0);
    return card;
}

engine::Text* AddCaption(engine::Node& parent, const char* name, engine::Rect rect, std::string text)
{
    engine::Text* t = ui::AddText(parent, name, rect, std::move(text), style::kSmallSize);
    t->color = style::kMutedInk;
    t->wrap = false;
    return t;
}

// `round` only makes the caption here. The caller binds the same round into `onClick`, so the two
// must be passed alike.
buttonPressed* AddPickToggle(engine::Node& parent, std::string name, engine::Rect rect, int round,
                             std::function<void()> onClick)
{
    buttonPressed* t =
        AddTwoSpriteButton(parent, std::move(name), rect, false, std::move(onClick), art::TabOnSprite(), art::TabOffSprite());
    engine::Text* caption = ui::AddText(t->node(), "Text", {0, 0, rect.w, rect.h}, "Round " + std::to_string(round),
                                        style::kSmallSize, engine::TextAlign::Center);
    caption->wrap = false;
    return t;
}

void AddOfferWidgets(engine::Node& view, engine::Rect area, TradeManager& t)
{
    // What makes up the offer hangs under this group, while the team names, the note and Back
    // belong to the enclosing view. Hiding the group alone therefore leaves those in place.
    engine::Node& offer = *ui::AddGroup(view, "offer", {0, 0, area.w, area.h});
    t.offerGroup = &offer;
    const float cardsY = 134;
    for (int i = 0; i < 3; ++i) {
        // `i` is captured by value because the loop variable is gone when the tap comes. `t` can
        // be a reference, as the manager sits on the panel node above these cards.
        t.userCards[static_cast<size_t>(i)] = AddTradeCard(offer, "userCard" + std::to_string(i),
                                                           20 + static_cast<float>(i) * kCardStride, cardsY,
                                                           [&t, i] { t.AddPlayerToTrade(i); });
    }
    t.cpuCard = AddTradeCard(offer, "cpuCard", kCpuX, cardsY, nullptr);
    // This card only shows the player asked for, so it has no handler and its button is switched
    // off as well.
    CardButton(*t.cpuCard).interactable = false;
    AddCaption(offer, "barsCaption", {kCpuX + kCardW + 20, cardsY + kCardH, 300, 40}, "Bars: ratings now, at potential");
    const float picksY = 400;
    AddCaption(offer, "userPicksCaption", {20, picksY - 30, 400, 26}, "Your picks in the offer");
    AddCaption(offer, "cpuPicksCaption", {kCpuX, picksY - 30, 400, 26}, "Their picks you ask for");
    for (int r = 1; r <= TradeManager::kPicks; ++r) {
        // Rounds count from 1 and the arrays from 0: round 3 uses slot 2, and its user toggle
        // stands at 20 + 424 = 444, in line with the third user card.
        const auto k = static_cast<size_t>(r - 1);
        const float dx = static_cast<float>(k) * kCardStride;
        t.userPickButtons[k] =
            AddPickToggle(offer, "userPick" + std::to_string(r), {20 + dx, picksY, kCardW, 44}, r,
                          [&t, r] { t.AddUserPickToTrade(r); });
        // Narrower than the user's toggles: at a stride of 166 the three span 720 to 1208, where
        // the card stride and width would take them to 1344.
        t.cpuPickButtons[k] = AddPickToggle(offer, "cpuPick" + std::to_string(r),
                                            {kCpuX + static_cast<float>(k) * 166, picksY, 156, 44}, r,
                                            [&t, r] { t.AddCpuPickToTrade(r); });
    }
    AddCaption(offer, "interestCaption", {20, 462, 400, 26}, "Their interest in your offer");
    t.interestSlider = ui::AddFillBar(offer, "interest", {20, 492, 660, 30}, kBarBack, style::kGo, 0);
    t.values = ui::AddText(offer, "values", {700, 490, 300, 34}, "", style::kBodySize);
    t.values->wrap = false;
    // Ends at area.w - 260, 20 short of the Back button that AddTradePanel puts at area.w - 240.
    t.offerButton = AddActionButton(offer, "Offer", {area.w - 480, area.h - 72, 220, 54}, "Offer",
                                    [&t] { t.OfferTrade(); }, style::kGo);
}

void AddResultWidgets(engine::Node& panel, engine::Rect area, TradeManager& t)
{
    // A child of the panel and not of tradeView, so that either view can be shown while the other
    // is hidden.
    engine::Node& result = *ui::AddGroup(panel, "rejectionView", {0, 0, area.w, area.h});
    t.rejectionView = &result;
    t.rejectionHeaderText = ui::AddText(result, "header", {20, 120, area.w - 40, 56}, "", style::kPageTitleSize);
    t.rejectionHeaderText->bold = true;
    t.rejectionText = ui::AddText(result, "text", {20, 196, area.w - 40, 140}, "", style::kBodySize);
    t.backToOfferButton = AddActionButton(result, "BackToOffer", {area.w - 480, area.h - 72, 220, 54},
                                          "Back to offer", [&t] { t.ResetView(); }, style::kMutedInk);
    AsRosterCancel(AddActionButton(result, "Roster", {area.w - 240, area.h - 72, 220, 54}, "Roster",
                             [&t] { t.BackToRosterView(); }));
}

}  // namespace

TradeManager* AddTradePanel(engine::Node& canvas, engine::Rect area, Pennantry& pny, RosterSceneManager& roster)
{
    TitledPanel panel = AddTitledPanel(canvas, "trade", area, "Trade");
    // The manager's widget handles stay null until the calls below fill them, so nothing may use
    // them before this function has finished.
    auto* t = panel.node->AddComponent<TradeManager>();
    t->pny = &pny;
    engine::Node& view = *ui::AddGroup(*panel.node, "tradeView", {0, 0, area.w, area.h});
    t->tradeView = &view;
    t->myTeamLoc = ui::AddText(view, "myTeamLoc", {20, 56, 660, 34}, "", style::kBodySize);
    t->myTeamLoc->bold = true;
    t->cpuTeamLoc = ui::AddText(view, "cpuTeamLoc", {kCpuX, 56, area.w - kCpuX - 20, 34}, "", style::kBodySize);
    t->cpuTeamLoc->bold = true;
    t->note = ui::AddText(view, "note", {20, 94, 660, 30}, "", style::kSmallSize);
    t->note->color = style::kMutedInk;
    AddOfferWidgets(view, area, *t);
    AsRosterCancel(AddActionButton(view, "Back", {area.w - 240, area.h - 72, 220, 54}, "Back",
                             [&roster] { roster.ResetView(); }, style::kMutedInk));
    AddResultWidgets(*panel.node, area, *t);
    // The roster manager is given the whole panel node, which holds both views, and the caller
    // gets the component.
    roster.trade = panel.node;
    return t;
}

}  // namespace pennantry
