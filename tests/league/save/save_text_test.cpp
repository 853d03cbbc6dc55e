/*
 * Checks the league's save text by writing a league with GetSaveString, loading the text into a
 * fresh league and examining what comes back. StateCases supplies builders that each put a new
 * league into one moment of the year, with BuildBracket filling the tournament where a post-season
 * is needed. The round-trip test runs every builder, while two later tests pick a single one by
 * its position in the list. The remaining tests pin what a load changes to a plainer state, what
 * it leaves untouched, and which characters are missing from user text afterwards.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "league/save/league_text.h"
#include "league/save/save_error.h"
#include "support/save_test_league.h"

namespace pennantry {
namespace {

using save_test::EmptyLeague;
using save_test::FirstDifference;
using save_test::NewLeague;
using State = FranchiseManager::FranchiseState;
using SubState = FranchiseManager::FranchiseSubState;

// Loads `text` into a fresh league built from the league file.
std::unique_ptr<Pennantry> LoadFresh(const std::string& text)
{
    // Only the text crosses over from the saved league, so whatever a test finds in the result
    // came from that text or from the empty league.
    auto fresh = EmptyLeague();
    auto image = save::ParseLeague(text, *fresh);
    save::ApplyLeague(image, *fresh);
    return fresh;
}

// The bracket of a post-season in `round`: the first team of every division,
// the lower seed losing every game decided so far.
void BuildBracket(Pennantry& pny, Round round)
{
    Tournament& t = pny.playoffs;
    // Assigning a new Tournament wipes the champion, the old rounds and both pointers. The
    // pointers are therefore set again next, and a caller must set a champion after this call, not
    // before.
    t = Tournament{};
    t.fmanager = &pny.franchiseManager;
    t.matchup = &pny.matchup;
    t.round = round;
    for (League* league : {&pny.EVR, &pny.WVR}) {
        auto& quarter = league == &pny.EVR ? t.EVRQuarterFinals : t.WVRQuarterFinals;
        auto& semi = league == &pny.EVR ? t.EVRSemiFinals : t.WVRSemiFinals;
        for (int i = 0; i < 4; ++i) {
            quarter.push_back(std::make_shared<TournamentEntry>(league->divisions[static_cast<size_t>(i)]->teams[0], i + 1));
        }
        // The quarter-finals are still open, so all four entries of this league stay alive and the
        // later rounds stay empty.
        if (round == Round::quarter_final) {
            continue;
        }
        quarter[2]->alive = false;
        quarter[3]->alive = false;
        // The semi-final holds the same shared entries as the quarter-final, not copies. Marking
        // semi[1] dead below therefore also marks seed 2 dead in the quarter-final list.
        semi = {quarter[0], quarter[1]};
        if (round == Round::finals) {
            semi[1]->alive = false;
            // One team joins per league, so finals ends with two entries: EVR's first seed at
            // index 0 and WVR's at index 1.
            t.finals.push_back(semi[0]);
        }
    }
}

struct StateCase {
    const char* name;
    std::function<void(Pennantry&)> build;
};

// States of the franchise year, set field by field.
std::vector<StateCase> StateCases()
{
    // Gives every team a record that adds up. With 20 days, a team whose ogLocCode has two
    // characters gets 10 wins and 10 losses, one with three characters gets 11 and 9, and both
    // have 80 runs scored, 61 allowed and a differential of 19.
    auto played = [](Pennantry& pny, int days) {
        pny.franchiseManager.currentDay = days;
        for (Team* team : pny.teams) {
            team->wins = days / 2 + (team->ogLocCode.size() % 2);
            team->losses = days - team->wins;
            team->runs_scored = 4 * days;
            team->runs_allowed = 3 * days + 1;
            team->run_differential = team->runs_scored - team->runs_allowed;
            for (const PlayerPtr& p : team->players) {
                // back() needs at least one season line, so this works only on players that
                // already have one.
                p->myStats.back().Games = days;
                p->myStats.back().AB = 3 * days;
                p->current_xp = days * 2;
            }
        }
        for (int d = 0; d < days; ++d) {
            pny.GM.gameResults.push_back("W 5-" + std::to_string(d) + " vs PCL");
        }
        pny.GM.wins = days / 2;
        pny.GM.gamesPlayed = days;
    };
    // Returns a builder instead of running one. It captures played and sub by value because the
    // builder is called after StateCases has returned and its locals are gone.
    auto offSeason = [played](SubState sub) {
        return [played, sub](Pennantry& pny) {
            played(pny, 20);
            BuildBracket(pny, Round::finals);
            // finals[0] exists only because BuildBracket ran for the finals round, which makes
            // EVR's first seed the champion.
            pny.playoffs.champion = pny.playoffs.finals[0]->team;
            pny.franchiseManager.state = State::offSeason;
            pny.franchiseManager.substate = sub;
            // One player is old enough to retire and another has no contract left. This builder
            // does not fill the team's retiring and free-agent lists itself; the test of the
            // offseason lists looks for them after a load.
            pny.userTeam->players.front()->age = 36;
            pny.userTeam->players.back()->contract_years = 0;
            pny.userTeam->players.front()->AddAward(Award(AwardType::MVP));
        };
    };
    return {
        {"day 0", [](Pennantry&) {}},
        {"trade deadline",
         [played](Pennantry& pny) {
             played(pny, 12);
             pny.franchiseManager.tradeDeadline = true;
             pny.settings.tradesAllowed = false;
         }},
        {"last day", [played](Pennantry& pny) { played(pny, 19); }},
        {"first post-season, quarter-finals",
         [played](Pennantry& pny) {
             played(pny, 20);
             pny.franchiseManager.state = State::postSeason;
             BuildBracket(pny, Round::quarter_final);
         }},
        {"semi-finals",
         [played](Pennantry& pny) {
             played(pny, 20);
             pny.franchiseManager.state = State::postSeason;
             BuildBracket(pny, Round::semi_final);
         }},
        {"final, last season's champion",
         [played](Pennantry& pny) {
             played(pny, 20);
             pny.franchiseManager.state = State::postSeason;
             BuildBracket(pny, Round::finals);
             // The champion is picked by index, not from the finalists, so the save has to carry
             // him separately while the final is still undecided.
             pny.playoffs.champion = pny.teams[20];
         }},
        {"offseason championship", offSeason(SubState::championship)},
        {"offseason awards", offSeason(SubState::awards)},
        {"offseason retired players", offSeason(SubState::retiredPlayers)},
        {"offseason free agents", offSeason(SubState::freeAgents)},
        {"draft",
         [played](Pennantry& pny) {
             played(pny, 20);
             pny.franchiseManager.state = State::draft;
             pny.franchiseManager.substate = SubState::draft;
             pny.freeAgents.players.resize(3);
             // A traded pick and a team that holds none.
             pny.teams[1]->picks.push_back(pny.teams[0]->picks.back());
             // Clearing must follow the copy, because back() needs a non-empty container.
             pny.teams[0]->picks.clear();
         }},
        {"roster fill",
         [played](Pennantry& pny) {
             played(pny, 20);
             pny.franchiseManager.state = State::rosterFill;
             pny.franchiseManager.substate = SubState::draft;
             pny.freeAgents.players.clear();
         }},
        {"renamed team code",
         [](Pennantry& pny) {
             pny.userTeam->location = "New Harbor";
             pny.userTeam->location_code = "NH7";
             pny.userTeam->customTeam = true;
             pny.userTeam->editPrimary = {1, 2, 3, 255};
             pny.franchiseManager.state = State::postSeason;
             BuildBracket(pny, Round::quarter_final);
             // BuildBracket seats only the first team of each division, so the renamed team is put
             // into seed 2's entry by hand to be sure that the saved bracket contains it.
             pny.playoffs.EVRQuarterFinals[1]->team = pny.userTeam;
         }},
        {"injured player with a replacement",
         [](Pennantry& pny) {
             Team& team = *pny.userTeam;
             PlayerPtr injured = team.players[2];
             // The replacement is copied before the injury is set, so it does not take over the
             // flag and game count that the original gets below.
             auto replacement = std::make_shared<Player>(*injured);
             replacement->fname = "Stand";
             replacement->fv = 20;
             injured->is_injured = true;
             injured->games_injured = 4;
             team.AddInjuredPlayer(injured, replacement);
             team.players[5]->fv = 80;  // a level-up since the last sort
         }},
    };
}

// Each case starts from its own new league because the builders overwrite its fields. Comparing
// the second text with the first catches a load that alters something written, but a field that
// the writer leaves out cannot show up here. FirstDifference gives an empty string when the texts
// match.
TEST(SaveText, EveryStateOfTheYearRoundTripsByteForByte)
{
    for (const StateCase& c : StateCases()) {
        auto pny = NewLeague(11);
        c.build(*pny);
        const std::string first = pny->GetSaveString();
        auto loaded = LoadFresh(first);
        EXPECT_EQ(FirstDifference(loaded->GetSaveString(), first), "") << c.name;
    }
}

TEST(SaveText, ALoadRestoresStateSubstateAndTheOffseasonLists)
{
    auto pny = NewLeague(3);
    // The index counts from 0, so inserting a case ahead of this one in StateCases would make the
    // test build another state.
    StateCases()[8].build(*pny);  // offseason, retired players
    auto loaded = LoadFresh(pny->GetSaveString());
    EXPECT_EQ(loaded->franchiseManager.state, State::offSeason);
    EXPECT_EQ(loaded->franchiseManager.substate, SubState::retiredPlayers);
    Team& user = *loaded->userTeam;
    EXPECT_EQ(user.ogLocCode, "KP");
    EXPECT_TRUE(user.league->isUserLeague);
    ASSERT_EQ(user.retiringPlayers.size(), 1u);
    EXPECT_EQ(user.retiringPlayers[0]->age, 36);
    for (const PlayerPtr& p : user.freeAgents) {
        EXPECT_EQ(p->contract_years, 0);
        // The age bound keeps the two lists apart: the 36-year-old may stand only among the
        // retiring players.
        EXPECT_LE(p->age, 35);
    }
    EXPECT_FALSE(user.freeAgents.empty());
    EXPECT_EQ(loaded->playoffs.champion, loaded->playoffs.finals[0]->team);
}

TEST(SaveText, TheTradeDeadlineIsReadBackAsTheRegularSeason)
{
    auto pny = NewLeague(3);
    // This sets the state itself, whereas the trade deadline case above sets only the flag.
    pny->franchiseManager.state = State::tradeDeadline;
    auto loaded = LoadFresh(pny->GetSaveString());
    EXPECT_EQ(loaded->franchiseManager.state, State::regularSeason);
    EXPECT_EQ(loaded->franchiseManager.substate, SubState::pregame);
}

TEST(SaveText, ARegularSeasonSaveHasAnEmptyBracketAndLeavesTheRound)
{
    auto pny = NewLeague(3);
    const std::string text = pny->GetSaveString();
    EXPECT_TRUE(text.ends_with("|SAVE_SEPERATOR|"));
    auto fresh = EmptyLeague();
    // A round set beforehand tells the outcomes apart, since a load that reset it would not leave
    // semi_final. LoadFresh cannot be used because the league has to be changed before the load.
    fresh->playoffs.round = Round::semi_final;
    auto image = save::ParseLeague(text, *fresh);
    save::ApplyLeague(image, *fresh);
    EXPECT_EQ(fresh->playoffs.round, Round::semi_final);
    EXPECT_TRUE(fresh->playoffs.EVRQuarterFinals.empty());
    EXPECT_TRUE(fresh->playoffs.finals.empty());
}

TEST(SaveText, AnInjuredPlayerStaysOnTheSidelineAndIsNeverDoubled)
{
    auto pny = NewLeague(5);
    // back() means the injured-player case, so that case must stay last in StateCases.
    StateCases().back().build(*pny);
    std::string text = pny->GetSaveString();
    // Each pass loads what the previous one wrote, so an error that adds a player per load would
    // grow. One injured player put back beside his replacement would already make 16 instead of
    // 15.
    for (int i = 0; i < 3; ++i) {
        auto loaded = LoadFresh(text);
        Team& user = *loaded->userTeam;
        EXPECT_EQ(user.players.size(), 15u);
        ASSERT_EQ(user.injuredPlayers.size(), 1u);
        EXPECT_EQ(user.SidelinedPlayers().size(), 1u);
        EXPECT_EQ(user.injuredPlayers[0]->games_injured, 4);
        text = loaded->GetSaveString();
    }
}

TEST(SaveText, UserTextThatWouldBreakTheFormatIsDroppedOnWriting)
{
    auto pny = NewLeague(5);
    pny->GM.fname = "Ro,sa|SAVE_SEPERATOR|";
    pny->userTeam->location = "Bad|TEAM|Town,\n";
    pny->userTeam->location_code = "A|B";
    pny->userTeam->players[0]->lname = "O,Neil|PLAYER|";
    pny->GM.gameResults = {"W 3,2", "L|1"};
    auto loaded = LoadFresh(pny->GetSaveString());
    // Only the bars, commas and line break go, while the words between them stay. What was a
    // separator in the name is now plain text.
    EXPECT_EQ(loaded->GM.fname, "RosaSAVE_SEPERATOR");
    EXPECT_EQ(loaded->userTeam->location, "BadTEAMTown");
    EXPECT_EQ(loaded->userTeam->location_code, "AB");
    EXPECT_EQ(loaded->GM.gameResults, (std::vector<std::string>{"W 32", "L1"}));
    // A last name contained |PLAYER|, so the count of 15 shows that it did not split one player
    // into two.
    EXPECT_EQ(loaded->userTeam->players.size(), 15u);
}

}  // namespace
}  // namespace pennantry
