#pragma once

#include <functional>
#include <vector>

#include "engine/gfx/rect.h"
#include "league/player/player.h"

namespace engine {
class Button;
class Node;
class Text;
}  // namespace engine

namespace pennantry {

class Pennantry;
class loadFACard;

// A pool of players on pages of 15 free-agent or prospect cards (5 x 3),
// with Previous, the page line and Next above them. Pages come from the
// pool's real size, one at least; cards past its end are hidden.
struct CardPages {
    static constexpr int kCardsPerPage = 15;

    // Draws the current page of `pool`, each drawn card then handed to `lock`
    // for the screen's own affordability test.
    void Load(const std::vector<PlayerPtr>& pool, const std::function<void(Player&, engine::Node&)>& lock);
    // The page one on or one back, kept within the pages; the caller reloads.
    void Next() { ++currentPage; }
    void Previous() { --currentPage; }

    // Pages 0 to maxPages.
    int currentPage = 0;
    int maxPages = 0;
    engine::Button* prevPage = nullptr;
    engine::Button* nextPage = nullptr;
    engine::Text* pageText = nullptr;
    std::vector<loadFACard*> Cards;
};

// The page row ("prevPage", "page", "nextPage", bound to `onPrevious` and
// `onNext`) at the top of `list` and the grid "Cards" of "Card0" to
// "Card14" in `grid`, each card's tap going to `onTap` with its index.
CardPages AddCardPages(engine::Node& list, engine::Rect grid, Pennantry& pny, std::function<void()> onPrevious,
                       std::function<void()> onNext, std::function<void(size_t)> onTap);

}  // namespace pennantry
