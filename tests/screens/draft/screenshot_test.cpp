#include <gtest/gtest.h>

#include "draft_fixture.h"
#include "support/screenshot.h"

namespace pennantry {
namespace {

using DraftScreenshot = draft_test::DraftTest;

// The list at the user's first pick, the prospect's card, the cut chooser,
// the skip prompt and the results of the first round.
TEST_F(DraftScreenshot, TheListAndTheResults)
{
    Open(scenes::kDraft);
    screen_test::Screenshot shot;
    shot.Shoot(app, "draft-list.png");
    EXPECT_GT(shot.Drawn({40, 170, 110, 110}), 200);
    EXPECT_GT(shot.Drawn({30, 656, 1220, 40}), 20);

    const int c = IndexOf(true);
    OpenCard(c);
    driver.Frames(1);
    shot.Shoot(app, "draft-prospect.png");
    driver.Click(draft::kDraftPlayer);
    driver.Click(draft::kCutCard(0));
    driver.Frames(1);
    shot.Shoot(app, "draft-cut-chooser.png");
    driver.Click(draft::kCutContinue);

    driver.Click(draft::kSkip);
    driver.Frames(1);
    shot.Shoot(app, "draft-skip.png");
    driver.Click(draft::kSkipYes);
    driver.Click(draft::kSkip);
    driver.Click(draft::kSkipYes);

    ASSERT_TRUE(driver.Visible(draft::kResults));
    driver.Frames(1);
    shot.Shoot(app, "draft-results.png");
    EXPECT_GT(shot.Drawn({40, 160, 600, 400}), 200);
}

}  // namespace
}  // namespace pennantry
