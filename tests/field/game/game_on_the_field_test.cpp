// A played game with the plate's real parts: the teams' looks and the CPU
// pitcher's fatigue over the game's pitches.
#include <gtest/gtest.h>

#include <memory>

#include "engine/gfx/sprite_renderer.h"
#include "field/game/game_manager.h"
#include "field/game/game_scene_players.h"
#include "field/harness/auto_player.h"
#include "field/harness/headless_game.h"
#include "field/park/field_skin_tone.h"
#include "field/plate/pitcher_controller.h"
#include "league/game/matchup.h"
#include "league/team/team.h"
#include "support/franchise_test_league.h"

namespace pennantry {
namespace {

class OnTheField : public ::testing::Test {
protected:
    OnTheField()
    {
        league.Start();
        PlayedGameSetup setup;
        setup.seed = 21;
        setup.park = 4;
        setup.userHome = false;
        game = std::make_unique<HeadlessGame>(league.session, setup);
    }
    Team& Cpu() { return *league.pny.matchup.homeTeam; }

    franchise_test::FranchiseTestLeague league{21};
    std::unique_ptr<HeadlessGame> game;
};

TEST_F(OnTheField, TheCpuFieldersWearTheirUniformAndTheirOwnSkin)
{
    game->Open();
    const auto players = CpuFielders(Cpu());
    for (const char* spot : {"1B", "SS", "CF"}) {
        const auto* sprite = game->app().scene().Require(std::string("Ballpark/") + spot).GetComponent<engine::SpriteRenderer>();
        ASSERT_NE(sprite, nullptr) << spot;
        EXPECT_EQ(sprite->sharedMaterial(), &Cpu().Uniform) << spot;
        size_t index = 0;
        while (std::string(kFielderLabels[index]) != spot) {
            ++index;
        }
        ASSERT_NE(players[index], nullptr);
        EXPECT_EQ(sprite->drawnMaterial()->GetColor(kSkinToneProperty), FieldSkinTone(players[index]->skinTone))
            << spot;
    }
}

TEST_F(OnTheField, TheCpuStarterTiresAtTheEighteenthAndTheThirtySixthPitch)
{
    Player& starter = *StarterForDay(Cpu(), league.pny.franchiseManager.currentDay % 3);
    starter.stamina = 4;
    starter.velo = starter.control = starter.movement = 8;
    game->Open();
    AutoPlayer player(*game, BattingPolicy::Never, 21);
    const auto until = [&](int pitches) {
        while (game->game().pitches < pitches) {
            ASSERT_TRUE(player.Step());
        }
    };
    const auto& ratings = pitcherController::Instance->ratings();
    until(18);
    EXPECT_EQ(ratings.gStam, 4);
    until(19);
    EXPECT_EQ(ratings.gStam, 3);
    EXPECT_EQ(ratings.Sum(), 4 + 8 + 8 + 8 - 2);
    until(36);
    EXPECT_EQ(ratings.gStam, 3);
    until(37);
    EXPECT_EQ(ratings.gStam, 2);
    EXPECT_EQ(ratings.Sum(), 4 + 8 + 8 + 8 - 4);
    EXPECT_EQ(pitcherController::Instance->CurrentPitcher(), &starter);
}

}  // namespace
}  // namespace pennantry
