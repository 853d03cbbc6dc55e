#pragma once

#include <string>

#include "flow/scene_names.h"
#include "league/player/player.h"
#include "league/team/team.h"
#include "screens/roster/roster_scene.h"
#include "support/screen_test.h"
#include "support/sim_fixture.h"

namespace pennantry::roster_test {

// The roster screen on a new franchise (the user's team first in the
// league's list), with a stand-in for the hub it leads back to.
class RosterTest : public screen_test::ScreenTest {
protected:
    RosterTest()
    {
        Register(scenes::kRoster, BuildRosterScene);
        RegisterStandIns({scenes::kFranchiseHome});
    }

    Team& user() { return *pny.userTeam; }
    // The k-th player of the user team that a roster card shows.
    Player& Shown(Team& team, int k)
    {
        int n = 0;
        for (const PlayerPtr& p : team.players) {
            if (!p->is_injured && n++ == k) {
                return *p;
            }
        }
        throw std::out_of_range("no card " + std::to_string(k));
    }
    // Injures the user's `k`-th rostered player with a called-up stand-in.
    PlayerPtr Injure(int k)
    {
        PlayerPtr p = user().players.at(static_cast<size_t>(k));
        p->is_injured = true;
        p->games_injured = 3;
        PlayerPtr standIn = test::MakePlayer(p->position, "Stand", "In" + std::to_string(k));
        standIn->headNumber = 1;
        user().AddInjuredPlayer(p, standIn);
        return p;
    }
    void OpenCard(int k) { driver.Click(roster::kCardButton(k)); }
    // The player editor's widget `child`.
    static std::string Editor(const std::string& child) { return std::string(roster::kEditPanel) + "/" + child; }
};

}  // namespace pennantry::roster_test
