/*
 * Opens the franchise event card in a test league and works it through the UI driver, checking
 * what it shows, pays and saves and which scene follows. The kind of card, the question and the
 * players are forced on the rules' random stream before the scene opens, because the card makes
 * those draws while opening. A right answer pays only while the day's reward is open: the fixture
 * opens it, an answer closes it, and a test that wants another payment opens it again. Save calls
 * are recorded by the league, which can also be told to make one of them throw.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "flow/scene_names.h"
#include "league/franchise/event_reward.h"
#include "screens/common/player_display.h"
#include "screens/franchise_event/franchise_event.h"
#include "screens/franchise_event/franchise_event_scene.h"
#include "support/screen_test.h"

namespace pennantry {
namespace {

namespace card = franchise_event;

// The place of the first of the game's questions that starts with `prefix`.
double QuestionIndex(const std::string& prefix)
{
    // Searching by text keeps the tests independent of the order of the game's questions. The
    // prefix should include the second bar: "COMPARISON|CV" alone would also match a
    // "COMPARISON|CVFV|" line.
    const auto& lines = GameEventTexts().reporterQ;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].starts_with(prefix)) {
            return static_cast<double>(i);
        }
    }
    throw std::logic_error("the game asks no question " + prefix);
}

// Registers the card but no hub, so a test that expects to leave the card needs CardWithHub.
class CardScreen : public screen_test::ScreenTest {
protected:
    CardScreen()
    {
        Register(scenes::kFranchiseEvent, BuildFranchiseEventScene);
        // The post-game's day step has just run.
        OpenEventReward(pny);
        // Calls recorded during the set-up are dropped, so a comparison with the whole call list
        // sees only what the card does.
        league.saves.Clear();
    }

    // Opens the card on a reporter's question of the kind `prefix` about
    // the players drawn as `players` by `draw`.
    void OpenQuestion(const std::string& prefix, const char* draw, std::vector<double> players)
    {
        // 50 lies among the draws that give a reporter's question (9 to 99).
        engine::RulesRandom().Force("event.kind", {50});
        engine::RulesRandom().Force("event.question", {QuestionIndex(prefix)});
        // The order matters: {0, 2} puts player 0 on the first button and player 2 on the second.
        engine::RulesRandom().Force(draw, std::move(players));
        Open(scenes::kFranchiseEvent);
    }
    void OpenNews(int kind)
    {
        // The number is the draw from 0 to 99, not an enum value: 0 to 4 is league news and 5 to 8
        // commissioner news, while 9 or more would open a question.
        engine::RulesRandom().Force("event.kind", {static_cast<double>(kind)});
        Open(scenes::kFranchiseEvent);
    }
    std::string Counter()
    {
        // The texts are named bits but are read as decimal digits, bit7 the highest. The caller
        // parses the joined string in base ten, so "00000512" counts as 512.
        std::string digits;
        for (int j = 7; j >= 0; --j) {
            digits += driver.ReadText(std::string(card::kBytes) + "/bit" + std::to_string(j));
        }
        return digits;
    }
    PlayerDisplay& Portrait(const char* path) { return *driver.Get(path).GetComponent<PlayerDisplay>(); }

    std::vector<PlayerPtr>& hitters() { return pny.userTeam->hitters; }
    std::vector<PlayerPtr>& pitchers() { return pny.userTeam->pitchers; }
};

class CardWithHub : public CardScreen {
protected:
    CardWithHub() { RegisterStandIns({scenes::kFranchiseHome}); }
};

TEST_F(CardWithHub, ANewsCardOffersOnlyContinueWhichBacksUpTheSaveAndOpensTheHub)
{
    // One draw for each kind of news: 0 for the league, 7 for the commissioner.
    for (const int kind : {0, 7}) {
        SCOPED_TRACE(kind);
        league.saves.Clear();
        const int bytes = pny.bytes.bytes;
        OpenNews(kind);
        EXPECT_EQ(driver.ReadText(card::kHeader), "Breaking News");
        EXPECT_FALSE(driver.Visible(card::kButton1));
        EXPECT_EQ(driver.ReadText(card::kAnswer2), "Continue");
        EXPECT_FALSE(driver.Visible(card::kPortrait1));
        EXPECT_FALSE(driver.Visible(card::kPortrait2));
        EXPECT_NE(driver.ReadText(card::kQuestion), "");
        driver.Click(card::kButton2);
        EXPECT_EQ(driver.SceneName(), scenes::kFranchiseHome);
        // Comparing the whole list also proves that no SaveGame was made.
        EXPECT_EQ(league.saves.calls, std::vector<std::string>{"CreateBackupFile"});
        // News pays nothing, although the constructor opened the day's reward.
        EXPECT_EQ(pny.bytes.bytes, bytes);
    }
}

TEST_F(CardWithHub, TheAnswerIsJudgedByTheButtonsPlace)
{
    struct Case {
        const char* question;
        const char* draw;
        int first;   // the rating of the first player (the only one of a rating question)
        int second;  // of the second player of a comparison
        const char* button;
        bool right;
    };
    // Ratings 6 and 5 stand on either side of the limit: only a rating above five makes "Yes"
    // right. Rating questions leave the second value unused.
    const Case cases[] = {
        {"STAT|STAMINA|", "event.pitcher", 6, 0, card::kButton1, true},
        {"STAT|STAMINA|", "event.pitcher", 5, 0, card::kButton1, false},
        {"STAT|STAMINA|", "event.pitcher", 5, 0, card::kButton2, true},
        {"COMPARISON|POWER|", "event.batter", 3, 8, card::kButton2, true},
        {"COMPARISON|POWER|", "event.batter", 3, 8, card::kButton1, false},
        // Equal ratings: either name is right.
        {"COMPARISON|POWER|", "event.batter", 7, 7, card::kButton1, true},
        {"COMPARISON|POWER|", "event.batter", 7, 7, card::kButton2, true},
    };
    // The second hitter's name was edited with trailing spaces: his button
    // shows them, and it is still his.
    hitters()[2]->fname += "  ";
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.question) + std::to_string(c.first) + "-" + std::to_string(c.second) + " " +
                     c.button);
        // The answer of the row before closed the reward; without opening it again only the first
        // right row would be paid.
        OpenEventReward(pny);
        league.saves.Clear();
        const bool stat = std::string(c.question).starts_with("STAT");
        if (stat) {
            // The rating is set before the card opens, since the right answer is settled when the
            // question is made. The index must match the forced draw below.
            pitchers()[1]->stamina = c.first;
            OpenQuestion(c.question, c.draw, {1});
            EXPECT_EQ(driver.ReadText(card::kAnswer1), "Yes");
            EXPECT_EQ(driver.ReadText(card::kAnswer2), "No");
        } else {
            hitters()[0]->power = c.first;
            hitters()[2]->power = c.second;
            OpenQuestion(c.question, c.draw, {0, 2});
            EXPECT_EQ(driver.ReadText(card::kAnswer2), hitters()[2]->fname + " " + hitters()[2]->lname);
        }
        EXPECT_EQ(driver.ReadText(card::kHeader), "Reporter Question");
        const int bytes = pny.bytes.bytes;
        driver.Click(c.button);
        // The answer stays on the card, with one way on.
        EXPECT_EQ(driver.SceneName(), scenes::kFranchiseEvent);
        EXPECT_EQ(driver.ReadText(card::kHeader), c.right ? "Correct" : "Incorrect");
        EXPECT_EQ(pny.bytes.bytes, bytes + (c.right ? kEventRewardBytes : 0));
        // Compared with c.right, so a wrong answer must also lack the sentence about the award.
        EXPECT_EQ(driver.ReadText(card::kQuestion).ends_with("<br><br>You've been awarded 512 Bytes."), c.right);
        EXPECT_EQ(std::stoi(Counter()), pny.bytes.bytes);
        EXPECT_FALSE(driver.Visible(card::kButton1));
        EXPECT_EQ(driver.ReadText(card::kAnswer2), "Continue");
        // A reward is saved at once; the backup waits for the card to close.
        EXPECT_EQ(league.saves.calls, c.right ? std::vector<std::string>{"SaveGame"} : std::vector<std::string>{});
        // Right or wrong, one answer uses up the day's reward.
        EXPECT_FALSE(EventRewardOpen(pny));
    }
}

TEST_F(CardWithHub, TheRewardIsWonOnceADay)
{
    pitchers()[0]->control = 9;
    const int bytes = pny.bytes.bytes;
    const int earned = pny.bytes.bytesEarned;
    OpenQuestion("STAT|CONTROL|", "event.pitcher", {0});
    driver.Click(card::kButton1);
    EXPECT_EQ(pny.bytes.bytes, bytes + 512);
    // The lifetime tally grows with the balance that can be spent.
    EXPECT_EQ(pny.bytes.bytesEarned, earned + 512);
    driver.Click(card::kButton2);
    EXPECT_EQ(driver.SceneName(), scenes::kFranchiseHome);

    // The card entered again the same day is right, and pays nothing, nor says it does.
    OpenQuestion("STAT|CONTROL|", "event.pitcher", {0});
    // Drops the save and the backup of the first visit, so the count below covers this answer
    // only.
    league.saves.Clear();
    driver.Click(card::kButton1);
    EXPECT_EQ(driver.ReadText(card::kHeader), "Correct");
    EXPECT_EQ(league.saves.Count("SaveGame"), 0);
    EXPECT_EQ(driver.ReadText(card::kQuestion).find("Bytes"), std::string::npos) << driver.ReadText(card::kQuestion);
    EXPECT_EQ(pny.bytes.bytes, bytes + 512);

    // The next day's card pays again.
    OpenEventReward(pny);
    OpenQuestion("STAT|CONTROL|", "event.pitcher", {0});
    driver.Click(card::kButton1);
    // Three right answers but two open rewards: 2 x 512 = 1024.
    EXPECT_EQ(pny.bytes.bytes, bytes + 1024);
}

TEST_F(CardWithHub, AWrongAnswerClosesTheDaysReward)
{
    hitters()[4]->speed = 9;
    OpenQuestion("STAT|SPEED|", "event.batter", {4});
    driver.Click(card::kButton2);
    EXPECT_EQ(driver.ReadText(card::kHeader), "Incorrect");
    driver.Click(card::kButton2);
    OpenQuestion("STAT|SPEED|", "event.batter", {4});
    // Taken after the wrong answer, so the comparison below measures the second visit alone.
    const int bytes = pny.bytes.bytes;
    driver.Click(card::kButton1);
    EXPECT_EQ(driver.ReadText(card::kHeader), "Correct");
    EXPECT_EQ(pny.bytes.bytes, bytes);
}

TEST_F(CardWithHub, ThePlayersAskedAboutAreShownInTheTeamsUniform)
{
    // Drawing 3 before 1 shows that the portraits follow the order of the draw, not of the roster.
    OpenQuestion("COMPARISON|VELOCITY|", "event.pitcher", {3, 1});
    ASSERT_TRUE(driver.Visible(card::kPortrait1));
    ASSERT_TRUE(driver.Visible(card::kPortrait2));
    EXPECT_EQ(Portrait(card::kPortrait1).player, pitchers()[3].get());
    EXPECT_EQ(Portrait(card::kPortrait2).player, pitchers()[1].get());
    EXPECT_EQ(Portrait(card::kPortrait1).team, pny.userTeam);
    // The places are copied now, because opening the next card moves the first portrait to the
    // middle.
    const float x1 = driver.Get(card::kPortrait1).position.x;
    const float x2 = driver.Get(card::kPortrait2).position.x;

    // A rating question's one player stands between the two answers.
    OpenQuestion("STAT|HIT|", "event.batter", {6});
    EXPECT_TRUE(driver.Visible(card::kPortrait1));
    EXPECT_FALSE(driver.Visible(card::kPortrait2));
    EXPECT_EQ(Portrait(card::kPortrait1).player, hitters()[6].get());
    EXPECT_FLOAT_EQ(driver.Get(card::kPortrait1).position.x, (x1 + x2) / 2);
}

TEST_F(CardWithHub, ABackupThatCannotBeMadeStillLeadsToTheHub)
{
    // Only the backup throws; other save calls go through, so the test isolates the step made on
    // Continue.
    league.saves.onCall = [](Pennantry&, const std::string& call) {
        if (call == "CreateBackupFile") {
            throw std::runtime_error("the disk is full");
        }
    };
    OpenNews(1);
    driver.Click(card::kButton2);
    EXPECT_EQ(driver.SceneName(), scenes::kFranchiseHome);
}

TEST_F(CardWithHub, ARewardThatCannotBeSavedIsKeptAndSaidSo)
{
    league.saves.onCall = [](Pennantry&, const std::string& call) {
        if (call == "SaveGame") {
            throw std::runtime_error("the disk is full");
        }
    };
    pitchers()[2]->velo = 8;
    const int bytes = pny.bytes.bytes;
    OpenQuestion("STAT|VELOCITY|", "event.pitcher", {2});
    driver.Click(card::kButton1);
    EXPECT_EQ(driver.ReadText(card::kHeader), "Correct");
    // The failed save does not take the payment back from the league in memory.
    EXPECT_EQ(pny.bytes.bytes, bytes + kEventRewardBytes);
    // Only the presence of a message is checked, so its wording may change freely.
    EXPECT_NE(driver.ReadText(card::kNote), "");
    driver.Click(card::kButton2);
    EXPECT_EQ(driver.SceneName(), scenes::kFranchiseHome);
}

TEST_F(CardScreen, WithoutTheHubInTheGameTheCardStaysAndSaysSo)
{
    OpenNews(2);
    driver.Click(card::kButton2);
    driver.Frames(1);
    EXPECT_EQ(driver.SceneName(), scenes::kFranchiseEvent);
    EXPECT_NE(driver.ReadText(card::kNote), "");
    // The backup is made before the missing hub is noticed, and is not repeated while the card
    // stays open.
    EXPECT_EQ(league.saves.Count("CreateBackupFile"), 1);
}

}  // namespace
}  // namespace pennantry
