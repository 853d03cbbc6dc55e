/*
 * Walks the free agent screen from the list to the cheque and shoots an image at five stops,
 * checking at three of them that enough is drawn in a given area for a blank picture to fail. The
 * clicks build on one another: each panel is reached from the one before it, so a step can't be
 * moved or dropped alone.
 */
#include <gtest/gtest.h>

#include "free_agent_fixture.h"
#include "support/finished_game.h"
#include "support/screenshot.h"

namespace pennantry {
namespace {

using FreeAgentScreenshot = free_agent_test::FreeAgentTest;

// The list's first and last page (some cards locked), the detail card, the
// cut chooser and the cheque with a signature, in mid-season.
TEST_F(FreeAgentScreenshot, InMidSeason)
{
    franchise_test::PlayDays(league, 6);
    pny.bytes.bytes = 5000;
    Open(scenes::kFreeAgent);
    screen_test::Screenshot shot;
    shot.Shoot(app, "free-agent-page1.png");
    EXPECT_GT(shot.Drawn({40, 170, 110, 110}), 200);
    driver.Click(free_agent::kNextPage);
    driver.Click(free_agent::kNextPage);
    driver.Frames(1);
    shot.Shoot(app, "free-agent-page3.png");

    driver.Click(free_agent::kCardButton(2));
    driver.Frames(1);
    shot.Shoot(app, "free-agent-detail.png");
    EXPECT_GT(shot.Drawn({60, 180, 220, 220}), 300);

    driver.Click(free_agent::kSign);
    driver.Click(free_agent::kCutCard(1));
    driver.Frames(1);
    shot.Shoot(app, "free-agent-cut-chooser.png");

    driver.Click(free_agent::kCutContinue);
    const engine::Point2 o = driver.Get(free_agent::kPad).WorldPosition();
    // A looping signature in three strokes.
    const engine::Point2 path[] = {{30, 100}, {60, 40}, {80, 110}, {110, 50}, {140, 105}, {170, 60},
                                   {200, 100}, {240, 70}, {300, 95}, {360, 80}};
    // The loop below begins with this same point again, which is harmless because a pointer that
    // stays put adds nothing to a stroke.
    driver.PointerDown({o.x + path[0].x, o.y + path[0].y});
    for (const engine::Point2 p : path) {
        driver.PointerMove({o.x + p.x, o.y + p.y});
    }
    driver.PointerUp({o.x + 360, o.y + 80});
    Stroke({o.x + 60, o.y + 125}, {o.x + 380, o.y + 118}, 6);
    driver.Frames(1);
    shot.Shoot(app, "free-agent-cheque.png");
    // Both strokes fit in this area at the pad's corner: x runs from 30 to 380 and y from 40 to
    // 125.
    EXPECT_GT(shot.Drawn({o.x, o.y, 440, 150}), 40);
}

}  // namespace
}  // namespace pennantry
