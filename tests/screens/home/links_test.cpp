/*
 * Checks outside links from both ends: the buttons of the home scene must open the addresses held
 * by OutsideLinks(), and ReadOutsideLinks() must take one well-formed address per page and refuse
 * anything else. The first test swaps in a recording opener for its duration. The parser tests
 * need no scene; they feed in lines derived from WholeFile() and look at the result or at the
 * error's text.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/keyword_lines.h"
#include "engine/core/outside_link.h"
#include "home_fixture.h"
#include "screens/home/outside_links.h"

namespace pennantry::home_test {
namespace {

// Every outside page opens the address of the game's links file, recorded
// by the headless opener instead of a browser.
TEST_F(HomeTest, OutsideLinksOpenTheAddressesOfTheLinksFile)
{
    // The raw pointer is kept for reading while ownership passes to SetLinkOpener, so the recorder
    // may be read only until the previous opener is put back at the end.
    auto* recorder = new engine::LinkRecorder;
    auto previous = engine::SetLinkOpener(std::unique_ptr<engine::LinkOpener>(recorder));
    Open();
    std::vector<std::string> expected;
    for (size_t i = 0; i < kSocialPages.size(); ++i) {
        driver.Click(home::SocialPage(kSocialPages[i].name));
        // Button i must open social[i], so kSocialPages and the social addresses have to keep the
        // same order.
        expected.push_back(OutsideLinks().social[i]);
    }
    driver.Click(home::kPrivacyButton);
    driver.Click(home::kPrivacyOnline);
    expected.push_back(OutsideLinks().privacyPolicy);
    EXPECT_EQ(recorder->opened, expected);
    EXPECT_EQ(recorder->opened.back(), "https://pennantry.example/privacy");
    engine::SetLinkOpener(std::move(previous));
}

std::vector<std::string> WholeFile()
{
    return {"privacy https://a.example/p", "posts https://a.example/1", "photos https://a.example/2",
            "chat https://a.example/3",    "videos https://a.example/4", "forum https://a.example/5"};
}

TEST(OutsideLinksFile, ReadsEachPageOnce)
{
    const OutsideLinkSet links = ReadOutsideLinks(WholeFile(), "links.txt");
    EXPECT_EQ(links.privacyPolicy, "https://a.example/p");
    EXPECT_EQ(links.social[2], "https://a.example/3");
}

struct BadFile {
    std::vector<std::string> lines;
    const char* message;  // the start of what the error says
};

TEST(OutsideLinksFile, RefusesAnythingButOnePlainAddressPerPage)
{
    // Replaces one line by its zero-based index, while errors count from 1: with(3, ...) is
    // reported as links.txt:4.
    auto with = [](size_t line, std::string text) {
        auto lines = WholeFile();
        lines[line] = std::move(text);
        return lines;
    };
    // Leaves five lines. A missing page is reported at the last line, hence links.txt:5 whichever
    // line was removed.
    auto without = [](size_t line) {
        auto lines = WholeFile();
        lines.erase(lines.begin() + static_cast<long>(line));
        return lines;
    };
    auto plus = [](std::string text) {
        auto lines = WholeFile();
        lines.push_back(std::move(text));
        return lines;
    };
    const BadFile cases[] = {
        {with(1, "posts javascript:alert(1)"), "links.txt:2: 'javascript:alert(1)' is not a plain"},
        {with(1, "posts https://a.example/with space"), "links.txt:2: 'https://a.example/with space' is not"},
        {with(2, "photos"), "links.txt:3: '' is not a plain"},
        {with(3, "newsletter https://a.example/n"), "links.txt:4: unknown page 'newsletter'"},
        {plus("forum https://a.example/6"), "links.txt:7: page 'forum' again (first on line 6)"},
        {without(0), "links.txt:5: no address for the page 'privacy'"},
        {without(4), "links.txt:5: no address for the page 'videos'"},
    };
    for (const BadFile& c : cases) {
        try {
            ReadOutsideLinks(c.lines, "links.txt");
            // ADD_FAILURE does not stop the test, so the remaining cases still run after a file is
            // wrongly accepted.
            ADD_FAILURE() << "accepted: " << c.message;
        } catch (const engine::DataFileError& e) {
            // rfind with position 0 can match only at the start, which makes this a prefix test;
            // the rest of the message is free to change.
            EXPECT_EQ(std::string(e.what()).rfind(c.message, 0), 0u) << e.what();
        }
    }
}

}  // namespace
}  // namespace pennantry::home_test
