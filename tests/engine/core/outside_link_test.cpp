/*
 * Checks which addresses are passed on to the program's link opener, using a recorder in its place
 * so that nothing is really opened.
 */
#include "engine/core/outside_link.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(OutsideLink, OnlyPlainWebAddressesReachTheOpener)
{
    // Ownership moves to SetLinkOpener on the next line; the raw pointer is kept to read what was
    // recorded, which must happen before the previous opener is put back.
    auto* recorder = new engine::LinkRecorder;
    auto previous = engine::SetLinkOpener(std::unique_ptr<engine::LinkOpener>(recorder));
    const char* refused[] = {
        "",
        "file:///etc/passwd",
        "javascript:alert(1)",
        "-https://example.org",
        "https://",
        "https:///path",
        "https://example.org/a b",
        "https://example.org/\"quoted\"",
        "https://example.org/<tag>",
        "https://example.org/a`id`",
        "https://example.org/line\nbreak",
        "ftp://example.org",
    };
    for (const char* url : refused) {
        EXPECT_FALSE(engine::OpenOutsideLink(url)) << url;
    }
    // The characters are all allowed here; the length of 2120 is what gets it refused.
    EXPECT_FALSE(engine::OpenOutsideLink("https://example.org/" + std::string(2100, 'a')));
    EXPECT_TRUE(engine::OpenOutsideLink("https://example.org/privacy?lang=en#top"));
    EXPECT_TRUE(engine::OpenOutsideLink("http://example.org/a;b$(c)'d'%20e"));
    EXPECT_EQ(recorder->opened,
              (std::vector<std::string>{"https://example.org/privacy?lang=en#top", "http://example.org/a;b$(c)'d'%20e"}));
    engine::SetLinkOpener(std::move(previous));
}

}  // namespace
