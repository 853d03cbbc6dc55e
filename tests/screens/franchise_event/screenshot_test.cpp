/*
 * Draws the franchise event card for three forced kinds of event and for the answer to a question,
 * and saves a picture of each. Two of the pictures must also have enough drawn in the rectangle
 * where their text goes.
 */
#include <gtest/gtest.h>

#include "engine/core/random.h"
#include "flow/scene_names.h"
#include "league/franchise/event_reward.h"
#include "screens/franchise_event/franchise_event_scene.h"
#include "support/screen_test.h"
#include "support/screenshot.h"

namespace pennantry {
namespace {

namespace card = franchise_event;

class EventCardScreenshot : public screen_test::ScreenTest {
protected:
    EventCardScreenshot()
    {
        Register(scenes::kFranchiseEvent, BuildFranchiseEventScene);
        OpenEventReward(pny);
    }
    void OpenKind(double kind)
    {
        // The kind is forced before the scene opens, so that the card shows the chosen kind and
        // not a random one.
        engine::RulesRandom().Force("event.kind", {kind});
        Open(scenes::kFranchiseEvent);
    }
};

TEST_F(EventCardScreenshot, NewsAQuestionAndAnAnswer)
{
    screen_test::Screenshot shot;
    OpenKind(0);
    shot.Shoot(app, "event_news.png");
    // The news text on the closed-up card.
    EXPECT_GT(shot.Drawn({180, 300, 600, 60}), 50);
    OpenKind(7);
    shot.Shoot(app, "event_commissioner.png");
    OpenKind(50);
    shot.Shoot(app, "event_question.png");
    driver.Click(card::kButton1);
    shot.Shoot(app, "event_answer.png");
    EXPECT_GT(shot.Drawn({180, 170, 600, 100}), 50);
}

}  // namespace
}  // namespace pennantry
