#include "engine/backend/desktop_link_opener.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <unistd.h>

namespace {

std::string ReadFile(const std::filesystem::path& p)
{
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The handler gets the address as one argument, word for word: a shell
// never reads it, so its ";", "$(...)" and quotes do nothing.
TEST(DesktopLinkOpener, TheAddressIsTheHandlersOneArgumentAndNoShellReadsIt)
{
    const auto dir = std::filesystem::temp_directory_path() /
                     ("pennantry_links_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                      std::to_string(static_cast<long>(getpid())));
    std::filesystem::create_directories(dir);
    const auto out = dir / "args";
    const auto trap = dir / "trap";
    // The stand-in handler writes its argument count and its argument.
    engine::DesktopLinkOpener opener(
        {"/bin/sh", "-c", "printf '%s|%s' \"$#\" \"$1\" > \"$0\"", out.string()});
    const std::string url = "https://example.org/a;touch " + trap.string() + ";$(touch " + trap.string() + ")'";
    ASSERT_TRUE(opener.Open(url));
    opener.WaitForHandlers();
    EXPECT_EQ(ReadFile(out), "1|" + url);
    EXPECT_FALSE(std::filesystem::exists(trap));

    engine::DesktopLinkOpener missing({"/nonexistent/handler"});
    EXPECT_FALSE(missing.Open("https://example.org"));
    std::filesystem::remove_all(dir);
}

}  // namespace
