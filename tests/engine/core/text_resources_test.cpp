/*
 * Checks how text resources are read from the assets folder: split into lines, trimmed at the end,
 * cached by path, and confined to that folder. Each test gets its own temporary folder as the
 * assets folder.
 */
#include "engine/core/text_resources.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "support/temp_folder.h"

namespace {

class TextResourcesTest : public ::testing::Test {
protected:
    TextResourcesTest() { engine::SetAssetsDir(temp_.path()); }
    ~TextResourcesTest() override { engine::SetAssetsDir({}); }

    engine_test::TempFolder temp_;
};

TEST_F(TextResourcesTest, TrailingWhiteSpaceIsTrimmed)
{
    // Leading white space and blank lines are kept, so line positions do not shift, and the last
    // line needs no newline.
    temp_.Put("names/first.txt", "Ann  \r\n\tBob\t\n\n  \nCy \v\f\nDee");
    EXPECT_EQ(engine::TextResourceLines("names/first.txt"),
              (std::vector<std::string>{"Ann", "\tBob", "", "", "Cy", "Dee"}));
}

TEST_F(TextResourcesTest, ReadOnceUntilTheFolderChanges)
{
    temp_.Put("news.txt", "first");
    EXPECT_EQ(engine::TextResourceLines("news.txt"), std::vector<std::string>{"first"});
    // The file on disk changes, but the cached lines are still returned.
    temp_.Put("news.txt", "second");
    EXPECT_EQ(engine::TextResourceLines("news.txt"), std::vector<std::string>{"first"});
    // Setting the same folder again is enough to drop the cache.
    engine::SetAssetsDir(temp_.path());
    EXPECT_EQ(engine::TextResourceLines("news.txt"), std::vector<std::string>{"second"});
}

TEST_F(TextResourcesTest, MissingFileNamesTheFile)
{
    try {
        engine::TextResourceLines("names/missing.txt");
        FAIL() << "no error for a missing file";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("names/missing.txt"), std::string::npos) << e.what();
    }
}

TEST_F(TextResourcesTest, PathsLeavingAssetsAreRejected)
{
    temp_.Put("names/first.txt", "Ann");
    for (const char* path : {"../outside.txt", "names/../../outside.txt", "/etc/hostname"}) {
        EXPECT_THROW(engine::TextResourceLines(path), std::runtime_error) << path;
    }
    // What counts is where the path ends up: this one uses .. but stays inside.
    EXPECT_EQ(engine::TextResourceLines("names/../names/first.txt"), std::vector<std::string>{"Ann"});
}

}  // namespace
