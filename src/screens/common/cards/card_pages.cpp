/*
 * Shows a pool of players on a fixed set of cards that is built once and refilled for each page.
 * AddCardPages makes the page row and the grid; Load then fills the cards of the current page and
 * hides the spare ones. Next and Previous merely move the page number, so Load has to follow them
 * to bring it back into range and redraw.
 */
#include "screens/common/cards/card_pages.h"

#include <algorithm>
#include <string>

#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets.h"
#include "screens/common/cards/card_layout.h"
#include "screens/common/cards/load_fa_card.h"
#include "screens/common/panels.h"
#include "screens/common/screen_style.h"

namespace pennantry {

namespace {
namespace ui = engine::ui;
// Columns times rows must stay equal to CardPages::kCardsPerPage: card sizes come from these two,
// but the number of cards built comes from that constant.
constexpr int kColumns = 5;
constexpr int kRows = 3;
constexpr float kCardGap = 12;
}  // namespace

void CardPages::Load(const std::vector<PlayerPtr>& pool, const std::function<void(Player&, engine::Node&)>& lock)
{
    const int n = static_cast<int>(pool.size());
    // The index of the last page, rounding up: 15 players give 29 / 15 - 1 = 0 and 16 give 30 / 15
    // - 1 = 1. An empty pool would come out as -1, an invalid upper bound for the clamp below, so
    // it is set to 0 apart.
    maxPages = n == 0 ? 0 : (n + kCardsPerPage - 1) / kCardsPerPage - 1;
    // Also catches a page left too high by a pool that has shrunk since the last load.
    currentPage = std::clamp(currentPage, 0, maxPages);
    const size_t first = static_cast<size_t>(currentPage) * kCardsPerPage;
    for (size_t i = 0; i < Cards.size(); ++i) {
        engine::Node& card = Cards[i]->node();
        if (first + i >= pool.size()) {
            card.SetActive(false);
            continue;
        }
        Player& p = *pool[first + i];
        Cards[i]->loadPlayerInfo(&p);
        // Runs after the card is filled, and only for cards that show a player.
        lock(p, card);
    }
    pageText->text = "Page " + std::to_string(currentPage + 1) + " of " + std::to_string(maxPages + 1);
    prevPage->node().SetActive(currentPage > 0);
    nextPage->node().SetActive(currentPage < maxPages);
}

CardPages AddCardPages(engine::Node& list, engine::Rect grid, Pennantry& pny, std::function<void()> onPrevious,
                       std::function<void()> onNext, std::function<void(size_t)> onTap)
{
    CardPages pages;
    const float y = grid.y - 56;
    pages.prevPage = AddActionButton(list, "prevPage", {grid.x, y, 140, 44}, "Previous", std::move(onPrevious),
                                     style::kAction);
    pages.pageText = ui::AddText(list, "page", {grid.x + 152, y, 200, 44}, "", style::kBodySize, engine::TextAlign::Center);
    pages.pageText->bold = true;
    pages.pageText->wrap = false;
    pages.nextPage = AddActionButton(list, "nextPage", {grid.x + 364, y, 140, 44}, "Next", std::move(onNext),
                                     style::kAction);

    engine::Node* cards = ui::AddGroup(list, "Cards", grid);
    const float w = (grid.w - (kColumns - 1) * kCardGap) / kColumns;
    const float h = (grid.h - (kRows - 1) * kCardGap) / kRows;
    for (int k = 0; k < CardPages::kCardsPerPage; ++k) {
        const engine::Rect r{static_cast<float>(k % kColumns) * (w + kCardGap),
                             static_cast<float>(k / kColumns) * (h + kCardGap), w, h};
        const size_t slot = static_cast<size_t>(k);
        // The tap reports the place on the page, 0 to 14, not the place in the pool. On page index
        // 2, slot 3 is pool entry 2 * 15 + 3 = 33.
        engine::Node* card = AddPlayerCard(*cards, "Card" + std::to_string(k), r, {.price = true},
                                           [onTap, slot] { onTap(slot); });
        // Shown from the start so that it wakes with the scene; the page hides what it does not fill.
        card->SetActive(true);
        auto* fa = card->AddComponent<loadFACard>();
        fa->pny = &pny;
        fa->faCardPanel = &list;
        pages.Cards.push_back(fa);
    }
    return pages;
}

}  // namespace pennantry
