// The derby that settles a tie, played on the field from the tie to the end
// of the game: every fielder is hidden and catches nothing, a ball that
// comes down in the park is a derby out and never a game out, and a home run
// (over the fence or off a pole) counts in the derby's totals and nowhere
// else.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/scene/node.h"
#include "field/ball/ball_aim.h"
#include "field/ball/ball_launch.h"
#include "field/ball/forced_contact.h"
#include "field/defence/fielder_controller.h"
#include "field/defence/game_situation.h"
#include "field/game/game_fixture.h"
#include "field/park/ballpark_loader.h"
#include "field/presentation/overlay_builder.h"
#include "league/core/pennantry.h"
#include "league/game/player_game_stats.h"
#include "league/season/achievements.h"

namespace pennantry::game_test {
namespace {

// What the derby must leave alone in the league once the game is over: the
// line score, the lines of the derby batter and the CPU pitcher, and the
// user's milestones.
struct Tally {
    int lineScoreRuns, lineScoreHits;
    int batterH, batterHR, batterAB, batterRBI, pitcherER;
    int homersPG, careerHomers, hitsPG, poleHomers;

    bool operator==(const Tally&) const = default;
};

void PrintTo(const Tally& t, std::ostream* os)
{
    *os << "line score R " << t.lineScoreRuns << " H " << t.lineScoreHits << "; batter H " << t.batterH << " HR "
        << t.batterHR << " AB " << t.batterAB << " RBI " << t.batterRBI << "; pitcher ER " << t.pitcherER
        << "; milestones HR " << t.homersPG << "/" << t.careerHomers << " H " << t.hitsPG << " pole " << t.poleHomers;
}

class Derby : public GameTest {
protected:
    // A tie after six innings; the CPU's derby total is drawn as 2.
    Derby() : GameTest(Setup(true))
    {
        harness->Open();
        ToTheLastBottomHalf();
        harness->Force("game.cpuDerby", {2});
        StrikeOutTheSide();
        UntilPitchable();
    }

    const Ballpark& park() const { return GetBallpark(1); }
    Achievements& milestones() { return league.pny.achievements; }

    Tally Now(const Player* hitter)
    {
        const Matchup& m = league.pny.matchup;
        Tally t{};
        for (const std::vector<Inning>* rows : {&m.homeInnings, &m.awayInnings}) {
            for (const Inning& row : *rows) {
                t.lineScoreRuns += row.runs;
                t.lineScoreHits += row.hits;
            }
        }
        if (const PlayerGameStats* line = m.GetPlayerGameStats(hitter)) {
            t.batterH = line->H;
            t.batterHR = line->HR;
            t.batterAB = line->AB;
            t.batterRBI = line->RBI;
        }
        if (const PlayerGameStats* line = m.GetPlayerGameStats(pitcher.player.get())) {
            t.pitcherER = line->ER;
        }
        t.homersPG = milestones().homersPG4;
        t.careerHomers = milestones().careerHomers;
        t.hitsPG = milestones().hitsPG_10;
        t.poleHomers = milestones().foulPoleHomer;
        return t;
    }

    // One derby ball: contact at `from`, then the play runs to its end
    // (the game's end included). Every fielder stays hidden throughout.
    void Bat(int kind, int direction, float angle, float speed, engine::Vec2 from, float height = 0)
    {
        from_ = log().entries().size();
        ForcedContact(*harness, kind, direction, angle, speed, from, height);
        while (!g().PitchAllowed()) {
            harness->Frames(1);
            if (harness->Finished()) {
                return;
            }
            for (const FielderController* f : GameSituation::Instance->fielderControllers) {
                ASSERT_FALSE(f->node().ActiveInHierarchy()) << f->node().name() << " in " << GameStateName(g().state);
            }
            ASSERT_LT(harness->GameSeconds(), 3600) << Log();
        }
    }
    void HomeRun() { Bat(kFlyBall, DirectionToward(0), 8.7f, 10.5f, park().homePlate); }

    int Since(std::string_view kind, std::string_view what) { return log().Count(kind, what, from_); }
    std::string Log() { return log().Text(from_); }

    size_t from_ = 0;
};

TEST_F(Derby, IsPlayedWithTheFieldersHiddenAndCountsOnlyInTheDerbyTotals)
{
    ASSERT_TRUE(g().homerunderby);
    ASSERT_TRUE(harness->Press(game_controls::kDerbyFirstBatter)) << harness->driver().lastError();
    const Player* hitter = g().CurrentBatter();
    const Tally before = Now(hitter);
    const size_t derbyStart = log().entries().size();

    // Low liners straight through where the pitcher, the catcher and the
    // shortstop would stand: nobody is there to catch them, and each comes
    // down in the park for a derby out, not a game out.
    for (const FielderSpot spot : {FielderSpot::Pitcher, FielderSpot::Catcher, FielderSpot::Shortstop}) {
        const engine::Vec2 at = park().fielderStarts[static_cast<size_t>(spot)];
        Bat(kLineDrive, DirectionToward(0), 8.5f, 8.0f, at - engine::Vec2{0, 0.25f});
        EXPECT_EQ(Since("ball", "Caught"), 0) << Log();
        EXPECT_EQ(Since("ball", "derbyOutRecorded"), 1) << Log();
    }
    EXPECT_EQ(g().derbyOuts, 3);

    HomeRun();
    EXPECT_EQ(Since("state", "Homerun"), 1) << Log();
    EXPECT_EQ(Since("ball", "derbyHomerunRecorded"), 1) << Log();
    EXPECT_EQ(harness->driver().ReadText(overlay_paths::kPopupText).rfind("Homerun! ", 0), 0u);
    EXPECT_EQ(g().userDerby, 1);

    // A foul is neither a derby out nor a derby home run.
    Bat(kFlyBall, DirectionToward(-60), 9.0f, 8.0f, park().homePlate);
    EXPECT_EQ(Since("state", "Foul"), 1) << Log();
    EXPECT_EQ(g().userDerby, 1);
    EXPECT_EQ(g().derbyOuts, 3);

    // Off the left-field pole in the air: a derby home run.
    const int towardPole = DirectionToward(-60);
    Bat(kLineDrive, towardPole, 8.5f, 9.0f, park().poles[0].Center() - Heading(towardPole) * 1.5f, 0.5f);
    EXPECT_EQ(Since("sound", "PlayMetalPipe"), 1) << Log();
    EXPECT_EQ(Since("ball", "derbyHomerunRecorded"), 1) << Log();
    EXPECT_EQ(g().userDerby, 2);
    EXPECT_FALSE(harness->Finished()) << "level with the CPU's two";
    EXPECT_EQ(g().homeHits, 0);
    EXPECT_EQ(g().awayHits, 0);
    EXPECT_EQ(g().outs, 0);
    EXPECT_EQ(g().CurrentBatter(), hitter);

    // The third passes the CPU's total: the user's side wins by one run.
    HomeRun();
    EXPECT_TRUE(harness->Finished());
    EXPECT_EQ(log().Count("record", "EndGame"), 1);
    const Matchup& m = league.pny.matchup;
    EXPECT_EQ(m.homeRuns, 1);
    EXPECT_EQ(m.awayRuns, 0);
    EXPECT_EQ(m.derbyHomeRuns, 3);
    EXPECT_EQ(m.derbyAwayRuns, 2);

    // Nothing of the derby reached a hit, an at-bat, a run batted in, an
    // earned run, an out or a milestone.
    EXPECT_EQ(Now(hitter), before);
    for (const char* hit : {"AddHit top", "AddHit bottom"}) {
        EXPECT_EQ(log().Count("record", hit, derbyStart), 0) << log().Text(derbyStart);
    }
    EXPECT_EQ(log().Count("record", "AtBatRegistered", derbyStart), 0);
    EXPECT_EQ(log().Count("sound", "PlayAudioOut", derbyStart), 0);
}

}  // namespace
}  // namespace pennantry::game_test
