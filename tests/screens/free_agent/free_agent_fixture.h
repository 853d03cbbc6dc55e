#pragma once

#include <stdexcept>
#include <string>

#include "flow/scene_names.h"
#include "league/player/player.h"
#include "league/team/team.h"
#include "screens/free_agent/free_agent_scene.h"
#include "support/screen_test.h"

namespace pennantry::free_agent_test {

// Free agency on a new franchise (a full user roster, a pool of 45), with
// stand-ins for the roster and the hub it leads to.
class FreeAgentTest : public screen_test::ScreenTest {
protected:
    // Without `withRoster` the app has no roster scene yet.
    explicit FreeAgentTest(bool withRoster = true)
    {
        Register(scenes::kFreeAgent, BuildFreeAgentScene);
        RegisterStandIns({scenes::kFranchiseHome});
        if (withRoster) {
            RegisterStandIns({scenes::kRoster});
        }
    }

    Team& user() { return *pny.userTeam; }
    std::vector<PlayerPtr>& pool() { return pny.freeAgents.players; }
    // The index in the pool of its first player of category `cat`.
    int FirstOf(positionCategory cat)
    {
        for (size_t i = 0; i < pool().size(); ++i) {
            if (pool()[i]->posCat == cat) {
                return static_cast<int>(i);
            }
        }
        throw std::out_of_range("no free agent of that category");
    }
    // Enough Bytes and budget for anyone in the pool.
    void Rich()
    {
        pny.bytes.bytes = 100000;
        user().owner.payroll = 1000;
    }
    // Opens the screen and the detail card of the pool's player `index`.
    void OpenDetail(int index)
    {
        Open(scenes::kFreeAgent);
        for (int page = 0; page < index / 15; ++page) {
            driver.Click(free_agent::kNextPage);
        }
        driver.Click(free_agent::kCardButton(index % 15));
    }
    // A stroke on the pad from `from` to `to` (canvas pixels), drawn in steps.
    void Stroke(engine::Point2 from, engine::Point2 to, int steps = 4)
    {
        driver.PointerDown(from);
        for (int i = 1; i <= steps; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(steps);
            driver.PointerMove({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
        }
        driver.PointerUp(to);
    }
};

}  // namespace pennantry::free_agent_test
