/*
 * Checks the event card's rules without its scene: which kind a draw gives, how a
 * "KIND|RATING|text" line becomes a question about drawn players, and which of the two answers is
 * right. Most tests set the players' ratings, force the player draws and then call Ask, which
 * forces a reporter's card and creates it; that order matters because creation both draws and
 * judges. The random stream is shared by the whole program, so a forced value that was not used
 * must be cleared before the next case. The last tests check the game's own texts and the reader
 * that loads them from the assets folder.
 */
#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/keyword_lines.h"
#include "engine/core/random.h"
#include "engine/core/text_resources.h"
#include "screens/franchise_event/franchise_event.h"
#include "support/franchise_test_league.h"
#include "support/temp_folder.h"

namespace pennantry {
namespace {

using Kind = FranchiseEvent::EventType;

// One entry in each of the other lists leaves nothing to chance there, so a card's text can be
// compared word for word.
EventTexts Texts(std::vector<std::string> questions)
{
    return {{"Rita Vance of the Test Times"}, std::move(questions), {"League news."}, {"Commissioner news."}};
}

class EventCard : public ::testing::Test {
protected:
    // The league has to be started first, since the tests reach straight into the user team's
    // hitters and pitchers.
    EventCard() { league.Start(); }

    // A reporter's card with the one question `line`.
    FranchiseEvent Ask(const std::string& line)
    {
        // Kept in the fixture rather than in a local, so the texts outlive the returned card's
        // creation; the next Ask replaces them.
        texts = Texts({line});
        FranchiseEvent card(pny, texts);
        // Only the kind is forced here. A caller that needs certain players forces "event.batter"
        // or "event.pitcher" before calling, because CreateEvent makes the draws.
        rules().Force("event.kind", {50});
        card.CreateEvent();
        return card;
    }
    static engine::Random& rules() { return engine::RulesRandom(); }
    std::vector<PlayerPtr>& hitters() { return pny.userTeam->hitters; }
    std::vector<PlayerPtr>& pitchers() { return pny.userTeam->pitchers; }

    franchise_test::FranchiseTestLeague league;
    // Bound to a member of league, so league must stay declared above it.
    Pennantry& pny = league.pny;
    EventTexts texts;
};

TEST_F(EventCard, TheDrawOf0To99ChoosesTheKind)
{
    struct Case {
        int r;
        Kind kind;
        const char* text;
    };
    // The rows hold both ends of each range: 0 to 4 league, 5 to 8 commissioner, 9 to 99 reporter.
    const Case cases[] = {
        {0, Kind::league, "League news."},
        {4, Kind::league, "League news."},
        {5, Kind::commisioner, "Commissioner news."},
        {8, Kind::commisioner, "Commissioner news."},
        {9, Kind::reporter, "Coach, Rita Vance of the Test Times here.<br><br>Sorry, no question today."},
        {99, Kind::reporter, "Coach, Rita Vance of the Test Times here.<br><br>Sorry, no question today."},
    };
    // NONE is no kind of question, so the reporter's card falls back to its apology and its text
    // does not depend on the players.
    texts = Texts({"NONE|HIT|[Player]?"});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.r);
        FranchiseEvent card(pny, texts);
        rules().Force("event.kind", {static_cast<double>(c.r)});
        card.CreateEvent();
        EXPECT_EQ(card.Event, c.kind);
        EXPECT_EQ(card.IsNews(), c.kind != Kind::reporter);
        EXPECT_EQ(card.eventText, c.text);
        EXPECT_FALSE(card.IsRight(0) || card.IsRight(1));
    }
}

TEST_F(EventCard, ASeededDrawGivesEveryKindOfCardAndNoOther)
{
    // A fixed seed makes the counts below the same on each run.
    engine::ScopedStreams streams(11);
    std::set<Kind> seen;
    int questions = 0;
    for (int day = 0; day < 400; ++day) {
        FranchiseEvent card(pny);
        card.CreateEvent();
        seen.insert(card.Event);
        if (card.Event == Kind::reporter) {
            ++questions;
            // Exactly one of the two flags is set: a question is never both kinds, and each one in
            // the game's texts can be asked.
            EXPECT_TRUE(card.isStat != card.isComparison) << card.eventText;
            EXPECT_EQ(card.eventText.find('['), std::string::npos) << card.eventText;
        }
    }
    EXPECT_EQ(seen, (std::set<Kind>{Kind::reporter, Kind::league, Kind::commisioner}));
    // 91 in 100 are questions.
    EXPECT_GT(questions, 340);
    // 91 in 100 of 400 days is about 364 questions; the limits leave some 25 on either side for
    // the luck of the seed.
    EXPECT_LT(questions, 390);
}

TEST_F(EventCard, ARatingQuestionIsRightByTheRatingAboveFive)
{
    struct Case {
        const char* line;
        bool aboutPitcher;
        // A pointer to the member lets one table set any rating: the row's value is written
        // through it to the player about to be asked about.
        int Player::*rating;
        int value;
        const char* correct;
    };
    // Values 5 and 6 mark the limit: 5 is still "No" and 6 is the lowest "Yes".
    const Case cases[] = {
        {"STAT|STAMINA|Can [Player] go long?", true, &Player::stamina, 6, "Yes"},
        {"STAT|STAMINA|Can [Player] go long?", true, &Player::stamina, 5, "No"},
        {"STAT|VELOCITY|Does [Player] throw hard?", true, &Player::velo, 9, "Yes"},
        {"STAT|MOVEMENT|Does [Player] move it?", true, &Player::movement, 1, "No"},
        {"STAT|CONTROL|Can [Player] paint?", true, &Player::control, 6, "Yes"},
        {"STAT|HIT|Can [Player] hit?", false, &Player::hit, 6, "Yes"},
        {"STAT|POWER|Has [Player] pop?", false, &Player::power, 5, "No"},
        {"STAT|SPEED|Is [Player] quick?", false, &Player::speed, 10, "Yes"},
        {"STAT|DEFENSE|Can [Player] field?", false, &Player::defense, 2, "No"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line + std::string(" ") + std::to_string(c.value));
        const PlayerPtr asked = (c.aboutPitcher ? pitchers() : hitters()).at(3);
        (*asked).*c.rating = c.value;
        // Pitchers and hitters are drawn under separate names, and index 3 must be the player
        // whose rating was just set.
        rules().Force(c.aboutPitcher ? "event.pitcher" : "event.batter", {3});
        const FranchiseEvent card = Ask(c.line);
        EXPECT_TRUE(card.isStat);
        EXPECT_EQ(card.player, asked);
        EXPECT_EQ(card.correct, c.correct);
        EXPECT_EQ(card.answers, (std::array<std::string, 2>{"Yes", "No"}));
        const bool yes = std::string(c.correct) == "Yes";
        EXPECT_EQ(card.IsRight(0), yes);
        EXPECT_EQ(card.IsRight(1), !yes);
        EXPECT_NE(card.eventText.find(asked->fname + " " + asked->lname), std::string::npos) << card.eventText;
    }
}

TEST_F(EventCard, AComparisonIsRightForTheHigherValueAndForBothWhenEqual)
{
    struct Case {
        const char* line;
        bool pitchers;
        int first;
        int second;
        // Whether the first and the second button are right; both are when the values are equal.
        std::array<bool, 2> right;
    };
    // Writes the field that the question compares. CV is the grade fv and FV is fv_potential, so
    // the names in the texts and in the player differ.
    auto set = [](const char* attr, Player& p, int v) {
        const std::string a = attr;
        if (a == "POWER") {
            p.power = v;
        } else if (a == "CONTROL") {
            p.control = v;
        } else if (a == "CV") {
            p.fv = v;
        } else if (a == "FV") {
            p.fv_potential = v;
        } else {  // CVFV: the sum of both grades
            // The potential is fixed at 40 and the rest goes to fv: 110 becomes 70 + 40 and 100
            // becomes 60 + 40, so the sums compare as the row says.
            p.fv = v - 40;
            p.fv_potential = 40;
        }
    };
    const Case cases[] = {
        {"COMPARISON|POWER|[Player1] or [Player2]?", false, 3, 8, {false, true}},
        {"COMPARISON|POWER|[Player1] or [Player2]?", false, 8, 3, {true, false}},
        {"COMPARISON|POWER|[Player1] or [Player2]?", false, 7, 7, {true, true}},
        {"COMPARISON|CONTROL|[Player1] or [Player2]?", true, 2, 9, {false, true}},
        {"COMPARISON|CV|[Player1] or [Player2]?", true, 60, 50, {true, false}},
        {"COMPARISON|FV|[Player1] or [Player2]?", true, 50, 70, {false, true}},
        {"COMPARISON|CVFV|[Player1] or [Player2]?", true, 110, 100, {true, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line + std::string(" ") + std::to_string(c.first) + "-" + std::to_string(c.second));
        std::vector<PlayerPtr>& list = c.pitchers ? pitchers() : hitters();
        // "COMPARISON|" is 11 characters long, so the rating's name starts at 11. With
        // "COMPARISON|CV|" the next bar is at 13, and 13 - 11 = 2 characters give "CV".
        const std::string attr = std::string(c.line).substr(11, std::string(c.line).find('|', 11) - 11);
        set(attr.c_str(), *list[1], c.first);
        set(attr.c_str(), *list[4], c.second);
        rules().Force(c.pitchers ? "event.pitcher" : "event.batter", {1, 4});
        const FranchiseEvent card = Ask(c.line);
        EXPECT_TRUE(card.isComparison);
        EXPECT_EQ(card.player1, list[1]);
        EXPECT_EQ(card.player2, list[4]);
        EXPECT_EQ(card.answers[0], list[1]->fname + " " + list[1]->lname);
        EXPECT_EQ(card.answers[1], list[4]->fname + " " + list[4]->lname);
        EXPECT_EQ(card.IsRight(0), c.right[0]);
        EXPECT_EQ(card.IsRight(1), c.right[1]);
        // On a tie no single name can be the right answer, so the card holds the words "either"
        // and "neither" instead.
        if (c.right[0] && c.right[1]) {
            EXPECT_EQ(card.correct, "either");
            EXPECT_EQ(card.incorrect, "neither");
        } else {
            // The words equal the label only because these names have no spaces at their ends; the
            // next test covers names that do.
            EXPECT_EQ(card.correct, card.answers[c.right[0] ? 0 : 1]);
        }
        EXPECT_NE(card.eventText.find(card.answers[0] + " or " + card.answers[1] + "?"), std::string::npos);
    }
}

TEST_F(EventCard, TheRightAnswerIsItsPlaceNotItsLabel)
{
    // A name edited with trailing spaces shows them on the button; the right
    // answer's words are trimmed, yet the button is still right.
    hitters()[0]->power = 2;
    // 9 against 2 makes the second button the right one, and that is the player whose name is
    // edited.
    hitters()[2]->power = 9;
    hitters()[2]->fname = "Ana  ";
    hitters()[2]->lname = "Ruiz ";
    rules().Force("event.batter", {0, 2});
    const FranchiseEvent card = Ask("COMPARISON|POWER|[Player1] or [Player2]?");
    EXPECT_EQ(card.correct, "Ana Ruiz");
    // The label joins the names untrimmed: two trailing spaces and the joining one make three.
    // Judging by comparing this label with the trimmed answer would call the right button wrong.
    EXPECT_EQ(card.answers[1], "Ana   Ruiz ");
    EXPECT_FALSE(card.IsRight(0));
    EXPECT_TRUE(card.IsRight(1));
    EXPECT_NE(card.eventText.find("or Ana Ruiz?"), std::string::npos) << card.eventText;
}

TEST_F(EventCard, AComparisonDrawsTheSecondPlayerAgainUntilHeDiffers)
{
    // The first 2 is player one, the next two are refused as the same player, and 0 is accepted.
    rules().Force("event.pitcher", {2, 2, 2, 0});
    const FranchiseEvent card = Ask("COMPARISON|STAMINA|[Player1] or [Player2]?");
    EXPECT_EQ(card.player1, pitchers()[2]);
    EXPECT_EQ(card.player2, pitchers()[0]);
}

TEST_F(EventCard, OnlyTheFirstEightHittersAndFivePitchersAreAsked)
{
    // Drawing the ninth hitter or the sixth pitcher is outside the draw's range.
    rules().Force("event.batter", {8});
    // Hitters are drawn from 0 to 7, so a forced 8 throws as soon as the card draws.
    EXPECT_THROW(Ask("STAT|HIT|[Player]?"), std::logic_error);
    // Clears whatever the failed draw may have left in the queue, so that it cannot feed a later
    // one.
    rules().ClearForced();
    rules().Force("event.pitcher", {5});
    EXPECT_THROW(Ask("STAT|CONTROL|[Player]?"), std::logic_error);
    rules().ClearForced();
    rules().Force("event.batter", {7});
    // Index 7 for hitters, and 4 for pitchers below, are the last that may be drawn.
    EXPECT_EQ(Ask("STAT|HIT|[Player]?").player, hitters()[7]);
    rules().Force("event.pitcher", {4});
    EXPECT_EQ(Ask("STAT|CONTROL|[Player]?").player, pitchers()[4]);
}

TEST_F(EventCard, AQuestionItCannotJudgeHasNoRightAnswer)
{
    struct Case {
        const char* line;
        const char* question;  // the card's text after the reporter's line
        bool stat;
        bool comparison;
    };
    // An empty question means the card's text is not compared with a fixed ending, since it names
    // players that are drawn freely here.
    const Case cases[] = {
        // A rating the card does not know: the players are named, nobody is right.
        {"COMPARISON|LUCK|[Player1] or [Player2]?", "", false, true},
        // Grades are compared, never asked about alone.
        {"STAT|CV|Is [Player] good?", "", true, false},
        {"GOSSIP|HIT|[Player]?", "Sorry, no question today.", false, false},
        {"STAT HIT [Player]?", "Sorry, no question today.", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // No player draw is forced: the outcome has to be the same whoever is drawn.
        const FranchiseEvent card = Ask(c.line);
        EXPECT_EQ(card.isStat, c.stat);
        EXPECT_EQ(card.isComparison, c.comparison);
        EXPECT_FALSE(card.IsRight(0));
        EXPECT_FALSE(card.IsRight(1));
        EXPECT_EQ(card.correct, "");
        EXPECT_EQ(card.eventText.find('['), std::string::npos) << card.eventText;
        if (*c.question != '\0') {
            EXPECT_TRUE(card.eventText.ends_with(c.question)) << card.eventText;
            // Without a question the answers keep their "Yes" and "No", though neither is right.
            EXPECT_EQ(card.answers, (std::array<std::string, 2>{"Yes", "No"}));
        }
    }
}

TEST_F(EventCard, ATeamShortOfPlayersGetsNoQuestionInsteadOfHanging)
{
    // With one pitcher left, drawing again until the second differs would never end, so the card
    // has to notice the short list beforehand.
    pitchers().resize(1);
    const FranchiseEvent comparison = Ask("COMPARISON|VELOCITY|[Player1] or [Player2]?");
    EXPECT_TRUE(comparison.eventText.ends_with("Sorry, no question today."));
    EXPECT_FALSE(comparison.isComparison);
    // A rating question needs just one player, so here the list must be empty for the question to
    // fail.
    hitters().clear();
    const FranchiseEvent stat = Ask("STAT|HIT|[Player]?");
    EXPECT_TRUE(stat.eventText.ends_with("Sorry, no question today."));
    EXPECT_EQ(stat.player, nullptr);
}

TEST(EventTexts, EveryQuestionOfTheGameIsOneTheCardCanJudge)
{
    const std::set<std::string> ratings = {"HIT", "POWER", "SPEED", "DEFENSE",
                                           "VELOCITY", "MOVEMENT", "CONTROL", "STAMINA"};
    const std::set<std::string> grades = {"CV", "FV", "CVFV"};
    const EventTexts& texts = GameEventTexts();
    std::set<std::string> asked;
    for (const std::string& line : texts.reporterQ) {
        SCOPED_TRACE(line);
        // Splits at the first two bars only: in "STAT|HIT|text" they are at 4 and 8, so the rating
        // is the 3 characters from 5 on. A later bar would stay in the text.
        const size_t a = line.find('|');
        const size_t b = line.find('|', a + 1);
        const std::string kind = line.substr(0, a);
        const std::string attr = line.substr(a + 1, b - a - 1);
        const std::string text = line.substr(b + 1);
        // The checks below allow only known names, so once the set is as large as both lists
        // together, 8 + 3 = 11, none can be missing.
        asked.insert(attr);
        if (kind == "STAT") {
            // Grades are left out here, because the card can compare them but has no right answer
            // for one alone.
            EXPECT_TRUE(ratings.count(attr));
            EXPECT_NE(text.find("[Player]"), std::string::npos);
        } else {
            EXPECT_EQ(kind, "COMPARISON");
            EXPECT_TRUE(ratings.count(attr) || grades.count(attr));
            EXPECT_NE(text.find("[Player1]"), std::string::npos);
            EXPECT_NE(text.find("[Player2]"), std::string::npos);
        }
    }
    // Every rating and grade is asked about somewhere.
    EXPECT_EQ(asked.size(), ratings.size() + grades.size());
    for (const auto* list : {&texts.reporters, &texts.breakingNews, &texts.commish}) {
        EXPECT_GE(list->size(), 20u);
    }
}

TEST(EventTexts, ASeasonOfCardsDoesNotRepeatItself)
{
    franchise_test::FranchiseTestLeague league(3);
    league.Start();
    // A regular season and a post-season's games: one card each.
    std::set<std::string> cards;
    for (int day = 0; day < 24; ++day) {
        FranchiseEvent card(league.pny);
        card.CreateEvent();
        // insert reports false when the same text is already in the set, so a single repeated card
        // in 24 days fails the test.
        EXPECT_TRUE(cards.insert(card.eventText).second) << "day " << day << ": " << card.eventText;
    }
}

TEST(EventTexts, AMissingOrEmptyResourceOrAMalformedQuestionIsNamedWithItsLine)
{
    engine_test::TempFolder assets;
    std::filesystem::create_directories(assets.path() / "events");
    auto write = [&](const char* file, const std::string& text) {
        // The stream is a temporary that closes at the end of the statement, so the file is
        // complete before anything reads it.
        std::ofstream(assets.path() / "events" / file) << text;
    };
    write("reporters.txt", "Rita Vance\n");
    write("league_news.txt", "News.\n");
    write("reporter_questions.txt", "STAT|HIT|[Player]?\n\nSTAT HIT [Player]?\n");
    engine::SetAssetsDir(assets.path());
    // Puts the assets folder back even when a check ends the test early. Declared after the
    // temporary folder, it is destroyed before it.
    struct Restore {
        ~Restore() { engine::SetAssetsDir({}); }
    } restore;
    try {
        ReadEventTexts();
        // Without this the test would pass if the reader accepted the line and threw nothing.
        FAIL() << "a malformed question was read";
    } catch (const engine::DataFileError& e) {
        // The error names the resource by its path under assets, not by the temporary folder it
        // was read from.
        EXPECT_EQ(e.file(), "assets/events/reporter_questions.txt");
        EXPECT_EQ(e.line(), 3);
    }
    write("reporter_questions.txt", "STAT|HIT|[Player]?\n");
    EXPECT_THROW(ReadEventTexts(), std::runtime_error);  // no commissioner news at all
    // Lines that are empty or hold only spaces do not count as news, so this file exists and is
    // still refused as empty.
    write("commissioner_news.txt", "\n  \n");
    engine::SetAssetsDir(assets.path());  // read the files again
    try {
        ReadEventTexts();
        FAIL() << "an empty resource was read";
    } catch (const engine::DataFileError& e) {
        EXPECT_EQ(e.file(), "assets/events/commissioner_news.txt");
    }
    write("commissioner_news.txt", "News of the commissioner.\n");
    engine::SetAssetsDir(assets.path());
    EXPECT_EQ(ReadEventTexts().commish, std::vector<std::string>{"News of the commissioner."});
}

}  // namespace
}  // namespace pennantry
