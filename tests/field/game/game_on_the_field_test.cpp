// A played game with the plate's real parts: the teams' looks and the CPU
// pitcher's fatigue over the game's pitches.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/gfx/sprite_renderer.h"
#include "field/game/game_manager.h"
#include "field/game/game_scene.h"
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
        // The uniform is compared by address: these fielders share the team's one material, while
        // the skin tone is read from the material each sprite is drawn with.
        EXPECT_EQ(sprite->sharedMaterial(), &Cpu().Uniform) << spot;
        size_t index = 0;
        // Finds the spot's place in the labels, which is also its place in the list of players.
        // The spot has to be one of the labels, since nothing else ends the search.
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
    // Set before Open, so that the starter takes the mound with these ratings: 4 + 8 + 8 + 8 = 28
    // in all.
    starter.stamina = 4;
    starter.velo = starter.control = starter.movement = 8;
    game->Open();
    AutoPlayer player(*game, BattingPolicy::Never, 21);
    const auto until = [&](int pitches) {
        while (game->game().pitches < pitches) {
            // A failed assertion leaves only this lambda, not the test, so the expectations after
            // it still run.
            ASSERT_TRUE(player.Step());
        }
    };
    // Kept as a reference, so the reads below see the ratings as they fall.
    const auto& ratings = pitcherController::Instance->ratings();
    until(18);
    EXPECT_EQ(ratings.gStam, 4);
    // The count goes up while a pitch is under way, so the loss due after the 18th pitch is looked
    // for once the count reads 19. The sum drops from 28 to 26, one point of it stamina; after the
    // 36th pitch it drops to 24.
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

// A real pitch at the strike area or far outside, not swung at: the tick
// at which the catcher took it.
int64_t TakeAPitch(HeadlessGame& game, bool strike)
{
    game.Force("pitch.location", {strike ? 0.0 : 99.0});
    EXPECT_TRUE(game.Press(game_controls::kPitch));
    EXPECT_TRUE(game.RunUntil([&game] { return game.game().state == GameState::PostPitch; }, 5));
    return game.app().clock().ticks();
}

TEST_F(OnTheField, ARealPitchIsCalledAfterItsWaitAndThePitchButtonIsAwayMeanwhile)
{
    game->Open();
    for (const bool strike : {true, false}) {
        const size_t from = game->log().entries().size();
        const int64_t caught = TakeAPitch(*game, strike);
        // Three frames are 30 ticks, so the call, due at 90, is still pending.
        game->Frames(3);
        EXPECT_FALSE(game->Press(game_controls::kPitch)) << "the button is put away until the next pitch";
        ASSERT_TRUE(game->RunUntil([this] { return game->game().PitchAllowed(); }, 5));
        std::vector<std::string> seen;
        for (size_t k = from; k < game->log().entries().size(); ++k) {
            const EventLog::Entry& e = game->log().entries()[k];
            if (e.kind == "state" || e.kind == "umpire") {
                seen.push_back(std::to_string(e.tick - caught) + " " + e.what);
            }
        }
        ASSERT_GE(seen.size(), 5u);
        // Only the name is checked here, because the tick of the throw depends on the real flight
        // of the ball. The entries after it are timed from the catch and must match exactly.
        EXPECT_EQ(seen[0].substr(seen[0].find(' ') + 1), "MidPitch");
        EXPECT_EQ(std::vector<std::string>(seen.begin() + 1, seen.end()),
                  (std::vector<std::string>{"90 " + std::string(strike ? "Strike" : "Ball"),
                                            "90 PostPitch", "510 PrePitch", "510 EndPlay"}))
            << game->log().Text(from);
    }
    EXPECT_EQ(game->game().strikes, 1);
    EXPECT_EQ(game->game().balls, 1);
}

TEST_F(OnTheField, ThreeRealStrikesAreAStrikeout)
{
    game->Open();
    // Kept from before the pitches, because the strikeout puts another batter at the plate.
    Player* first = game->game().CurrentBatter();
    for (int k = 0; k < 3; ++k) {
        TakeAPitch(*game, true);
        ASSERT_TRUE(game->RunUntil([this] { return game->game().PitchAllowed(); }, 5));
    }
    EXPECT_EQ(game->game().outs, 1);
    EXPECT_NE(game->game().CurrentBatter(), first);
    EXPECT_EQ(league.pny.matchup.GetPlayerGameStats(first)->K, 1);
    EXPECT_EQ(game->log().Count("umpire", "Strikeout"), 1);
}

}  // namespace
}  // namespace pennantry
