/*
 * Fills the next-game panel once, at Start: either both sides and the mark between them show, or
 * only the note.
 */
#include "screens/franchise_home/matchup_panel.h"

#include "engine/scene/node.h"
#include "engine/ui/text.h"
#include "league/franchise/todays_game.h"
#include "league/views/matchup_preview_view.h"
#include "screens/common/matchup_side.h"

namespace pennantry {

void MatchupPanel::Start()
{
    const auto preview = ReadMatchupPreview(*pny);
    const auto game = TodaysUserGame(*pny);
    // The preview gives the two sides and the game who is at home, so both must be present before
    // either is read.
    const bool hasGame = preview.has_value() && game.has_value();
    user->node().SetActive(hasGame);
    opponent->node().SetActive(hasGame);
    where->node().SetActive(hasGame);
    noGame->SetActive(!hasGame);
    if (!hasGame) {
        return;
    }
    user->Show(preview->user);
    opponent->Show(preview->opponent);
    where->text = game->userAtHome ? "vs" : "@";
}

}  // namespace pennantry
