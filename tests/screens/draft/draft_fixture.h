#pragma once

#include <algorithm>
#include <stdexcept>
#include <string>

#include "flow/scene_names.h"
#include "league/core/pennantry.h"
#include "league/team/roster_categories.h"
#include "screens/draft/draft_scene.h"
#include "support/screen_test.h"

namespace pennantry::draft_test {

// The draft room on a new franchise put at the draft (every team with its
// three picks, full rosters), with stand-ins for the roster and the hub.
class DraftTest : public screen_test::ScreenTest {
protected:
    DraftTest()
    {
        Register(scenes::kDraft, BuildDraftScene);
        RegisterStandIns({scenes::kFranchiseHome, scenes::kRoster});
        pny.franchiseManager.state = FranchiseManager::FranchiseState::draft;
        pny.franchiseManager.substate = FranchiseManager::FranchiseSubState::draft;
    }

    Team& user() { return *pny.userTeam; }
    std::vector<PlayerPtr>& prospects() { return pny.draftFreeAgents.players; }
    // Gives the user team's picks to `to` (nullptr: the next team of the league).
    void GiveAwayUserPicks(Team* to = nullptr)
    {
        Team& next = to != nullptr ? *to : *pny.teams[1];
        for (const DraftPickPtr& pick : user().picks) {
            pick->currentTeamOwner = &next;
            next.picks.push_back(pick);
        }
        user().picks.clear();
    }
    // The user team lets the first player of `cat` go, so the category has room.
    void MakeRoomIn(positionCategory cat)
    {
        auto& players = user().players;
        players.erase(std::find_if(players.begin(), players.end(), [cat](const PlayerPtr& p) { return p->posCat == cat; }));
        user().ResetTeam();
    }
    // The index in the class of its first prospect the user can afford that
    // needs no cut (or, with `needsCut`, one that needs a cut).
    int IndexOf(bool needsCut)
    {
        for (size_t i = 0; i < prospects().size(); ++i) {
            const Player& p = *prospects()[i];
            if (NeedToCutPlayer(user(), p.posCat) == needsCut && CanAffordDraftee(pny, p)) {
                return static_cast<int>(i);
            }
        }
        throw std::out_of_range("no such prospect in the class");
    }
    // Pages to the prospect at `index` of the class and opens his card.
    void OpenCard(int index)
    {
        while (driver.Visible(draft::kPrevPage)) {
            driver.Click(draft::kPrevPage);
        }
        for (int page = 0; page < index / 15; ++page) {
            driver.Click(draft::kNextPage);
        }
        driver.Click(draft::kCardButton(index % 15));
    }
    // Drafts the prospect at `index`, choosing the first cut card when asked.
    void DraftIndex(int index)
    {
        OpenCard(index);
        driver.Click(draft::kDraftPlayer);
        if (driver.Visible(draft::kChooser)) {
            driver.Click(draft::kCutCard(0));
            driver.Click(draft::kCutContinue);
        }
    }
};

}  // namespace pennantry::draft_test
