#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "league/save/league_text.h"
#include "support/save_test_league.h"

namespace pennantry {
namespace {

using save_test::EmptyLeague;
using save_test::FirstDifference;
using save_test::SaveFolder;

// A save written by an earlier build of the game, kept byte for byte: slot 1,
// the user's PCL in the second season (2049), day 17, past the trade deadline,
// with the awards and season lines of the first season.
constexpr const char* kGoldenSave = "1_PCL_2049.txt";

std::string GoldenText()
{
    const std::filesystem::path file = std::filesystem::path(PENNANTRY_TEST_DATA_DIR) / "saves" / kGoldenSave;
    std::ifstream in(file, std::ios::binary);
    EXPECT_TRUE(in.good()) << "cannot read " << file;
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(GoldenSave, ASaveWrittenBeforeLoadsAndWritesBackByteForByte)
{
    const std::string golden = GoldenText();
    ASSERT_FALSE(golden.empty());
    SaveFolder f;
    f.folder.Put(kGoldenSave, golden);
    auto pny = EmptyLeague();

    f.saves.LoadGame(*pny, "1", kGoldenSave);

    const FranchiseManager& fm = pny->franchiseManager;
    EXPECT_EQ(fm.year, 2049);
    EXPECT_EQ(fm.currentDay, 17);
    EXPECT_EQ(fm.state, FranchiseManager::FranchiseState::regularSeason);
    EXPECT_TRUE(fm.tradeDeadline);
    ASSERT_NE(pny->userTeam, nullptr);
    EXPECT_EQ(pny->userTeam->ogLocCode, "PCL");
    EXPECT_EQ(pny->userTeam->wins, 8);
    EXPECT_EQ(pny->userTeam->losses, 9);
    EXPECT_EQ(pny->bytes.bytes, 102092);
    EXPECT_EQ(pny->freeAgents.players.size(), 45u);

    EXPECT_EQ(FirstDifference(pny->GetSaveString(), golden), "");
    f.saves.SaveGame(*pny);
    EXPECT_EQ(FirstDifference(f.folder.Get(kGoldenSave), golden), "");
}

}  // namespace
}  // namespace pennantry
