/*
 * Declares the builder of the trade panel and the scene paths of its widgets. Each path repeats
 * the node names chosen in trade_panel.cpp, joined from the canvas down, so renaming or moving a
 * node there means changing its path here too.
 */
#pragma once

#include <string>

#include "engine/gfx/rect.h"

namespace engine {
class Node;
}

namespace pennantry {

class Pennantry;
class RosterSceneManager;
class TradeManager;

// The trade panel "trade" at `area` of the roster screen's canvas, with its
// TradeManager; its Back returns to the roster grid.
TradeManager* AddTradePanel(engine::Node& canvas, engine::Rect area, Pennantry& pny, RosterSceneManager& roster);

namespace roster {
inline constexpr const char* kTradeView = "Canvas/trade/tradeView";
inline constexpr const char* kTradeOffer = "Canvas/trade/tradeView/offer";
inline constexpr const char* kTradeNote = "Canvas/trade/tradeView/note";
// Back hangs directly under tradeView, outside the offer group.
inline constexpr const char* kTradeBack = "Canvas/trade/tradeView/Back";
inline constexpr const char* kTradeCpuCard = "Canvas/trade/tradeView/offer/cpuCard";
// The last step, "Fill", is a node inside the bar and is not named by the trade panel itself.
inline constexpr const char* kTradeBar = "Canvas/trade/tradeView/offer/interest/Fill";
inline constexpr const char* kTradeValues = "Canvas/trade/tradeView/offer/values";
inline constexpr const char* kTradeOfferButton = "Canvas/trade/tradeView/offer/Offer";
// User card i (0 to 2), its tap; pick toggles by round (1 to 3).
inline std::string kTradeUserCard(int i) { return "Canvas/trade/tradeView/offer/userCard" + std::to_string(i); }
// Extends the card's own path: card 1 gives ".../offer/userCard1/player card Button".
inline std::string kTradeUserCardButton(int i) { return kTradeUserCard(i) + "/player card Button"; }
// The number is not checked: 0 or 4 gives a path that no toggle has.
inline std::string kTradeUserPick(int r) { return "Canvas/trade/tradeView/offer/userPick" + std::to_string(r); }
inline std::string kTradeCpuPick(int r) { return "Canvas/trade/tradeView/offer/cpuPick" + std::to_string(r); }
// The answer's view stands beside tradeView, so these paths do not pass through it.
inline constexpr const char* kTradeResult = "Canvas/trade/rejectionView";
inline constexpr const char* kTradeResultHeader = "Canvas/trade/rejectionView/header";
inline constexpr const char* kTradeResultText = "Canvas/trade/rejectionView/text";
inline constexpr const char* kTradeBackToOffer = "Canvas/trade/rejectionView/BackToOffer";
inline constexpr const char* kTradeToRoster = "Canvas/trade/rejectionView/Roster";
}  // namespace roster

}  // namespace pennantry
