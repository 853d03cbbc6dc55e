/*
 * Checks how a franchise begins, how it moves from one state to the next, and how a saved state is
 * restored. The tests call Start on a FranchiseTestLeague, then act through league.fm and read the
 * results from league.pny. Announced states collect in the list that Listen returns, and save
 * calls collect in league.saves in the order they were made. Both records grow with each step, so
 * a test clears them, or starts listening late, to measure one step alone. The closing test plays
 * whole seasons with a SeasonDriver to show that one league leaves nothing behind for the next.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "support/franchise_test_league.h"
#include "league/season/awards_manager.h"
#include "league/player/player_list.h"

namespace {

using pennantry::FranchiseManager;
using pennantry::franchise_test::FranchiseTestLeague;
using State = FranchiseManager::FranchiseState;
using SubState = FranchiseManager::FranchiseSubState;

TEST(FranchiseStart, ANewFranchiseIsDayZeroOf2048WithAFullPoolTheStartingBytesAndABackedUpSave)
{
    FranchiseTestLeague league;
    // Listening begins before Start, because the regularSeason announcement is made during Start.
    // The name is bound as a reference, so states heard later appear in it.
    const auto& heard = league.Listen();
    league.Start();
    const auto& fm = league.fm;

    EXPECT_EQ(fm.state, State::regularSeason);
    EXPECT_EQ(fm.substate, SubState::pregame);
    EXPECT_EQ(fm.year, 2048);
    EXPECT_EQ(fm.currentDay, 0);
    EXPECT_FALSE(fm.tradeDeadline);
    EXPECT_EQ(heard, std::vector<State>{State::regularSeason});

    const auto& pool = league.pny.freeAgents.players;
    ASSERT_EQ(pool.size(), 45u);
    // Neighbours are compared from index 1, so equal grades pass and only a rise in grade fails.
    for (size_t i = 1; i < pool.size(); ++i) {
        EXPECT_GE(pool[i - 1]->fv, pool[i]->fv) << "pool out of grade order at " << i;
    }
    EXPECT_EQ(league.pny.bytes.bytes, 100000);
    // The opening balance counts as earned as well, so both totals begin at 100000 rather than
    // earned beginning at 0.
    EXPECT_EQ(league.pny.bytes.bytesEarned, 100000);
    // The season under way is already counted, so a manager has one season before his first game.
    EXPECT_EQ(league.pny.GM.seasons, 1);
    EXPECT_EQ(league.pny.GM.wins, 0);
    EXPECT_EQ(league.pny.schedule.EVQ_Schedule.size(), 20u);
    EXPECT_EQ(league.pny.schedule.User_Schedule.size(), 20u);
    // The schedule's own key when it is built, then the league, then its backup copy.
    EXPECT_EQ(league.saves.calls,
              (std::vector<std::string>{"SaveSnapshotKey:schedule", "SaveGame", "CreateBackupFile"}));
    // Season lines are read through back(), so a rostered player needs one for the current year
    // from day zero. The ASSERT comes first because back() on an empty list is undefined.
    for (const auto* team : league.pny.teams) {
        for (const auto& p : team->players) {
            ASSERT_FALSE(p->myStats.empty());
            EXPECT_EQ(p->myStats.back().Year, 2048);
        }
    }
}

TEST(FranchiseState, AStateOutsideTutorialToPreSeasonIsRefusedAndNothingChanges)
{
    FranchiseTestLeague league;
    league.Start();
    // Listening begins after Start, so whatever is heard here would come from a refused call.
    const auto& heard = league.Listen();
    league.saves.Clear();
    // New is a real member of the enum and still no valid target; the two casts try a number above
    // the range and one below it.
    for (const auto bad : {State::New, static_cast<State>(12), static_cast<State>(-1)}) {
        try {
            league.fm.UpdateFranchiseState(bad);
            ADD_FAILURE() << "state " << static_cast<int>(bad) << " was accepted";
        } catch (const std::out_of_range& e) {
            // The message has to name the argument, so an out_of_range thrown for some other
            // reason, such as a bad index, would not pass for the refusal.
            EXPECT_NE(std::string(e.what()).find("newState"), std::string::npos);
        }
        // Checked after each value: a state written before the range test would show up here.
        EXPECT_EQ(league.fm.state, State::regularSeason);
    }
    EXPECT_TRUE(heard.empty());
    EXPECT_TRUE(league.saves.calls.empty());
}

TEST(FranchiseState, SimpleEntriesSaveOrChangeOnlyWhatTheyOwn)
{
    struct Case {
        State state;
        int saves;
    };
    FranchiseTestLeague league;
    league.Start();
    const auto& heard = league.Listen();
    // The cases share one league and follow one another, so the records and the setting below are
    // put back before each entry.
    for (const Case c : {Case{State::tutorial, 0}, Case{State::tradeDeadline, 1}, Case{State::retirement, 1},
                         Case{State::resigning, 1}, Case{State::rosterFill, 0}, Case{State::international, 0},
                         Case{State::preSeason, 0}}) {
        league.heard.clear();
        league.saves.Clear();
        // The trade deadline turns this off. Without the reset, the retirement case after it would
        // start with trades closed and fail.
        league.pny.settings.tradesAllowed = true;
        // Read again on each pass, since preSeason adds one to it.
        const int seasons = league.pny.GM.seasons;

        league.fm.UpdateFranchiseState(c.state);

        const auto name = std::string(FranchiseManager::StateName(c.state));
        EXPECT_EQ(league.fm.state, c.state) << name;
        EXPECT_EQ(heard, std::vector<State>{c.state}) << name;
        EXPECT_EQ(league.saves.Count("SaveGame"), c.saves) << name;
        // The total must equal the SaveGame count, so an entry that also made a backup would fail
        // here.
        EXPECT_EQ(league.saves.calls.size(), static_cast<size_t>(c.saves)) << name;
        EXPECT_EQ(league.pny.settings.tradesAllowed, c.state != State::tradeDeadline) << name;
        EXPECT_EQ(league.pny.GM.seasons, seasons + (c.state == State::preSeason ? 1 : 0)) << name;
    }
}

TEST(FranchiseState, RestoringFromTheSaveNamesSetsStateAndStepWithoutEntries)
{
    struct Case {
        const char* state;
        const char* substate;
        State wantState;
        SubState wantSub;
    };
    // Each case starts from offSeason / awards.
    const Case cases[] = {
        {"tutorial", "draft", State::tutorial, SubState::pregame},
        {"regularSeason", "postgame", State::regularSeason, SubState::pregame},
        {"tradeDeadline", "pregame", State::regularSeason, SubState::pregame},
        {"postSeason", "awards", State::postSeason, SubState::pregame},
        {"retirement", "", State::retirement, SubState::pregame},
        {"resigning", "", State::resigning, SubState::pregame},
        {"rosterFill", "draft", State::rosterFill, SubState::pregame},
        {"offSeason", "retiredPlayers", State::offSeason, SubState::retiredPlayers},
        {"offSeason", "freeAgents", State::offSeason, SubState::freeAgents},
        {"offSeason", "nonsense", State::offSeason, SubState::awards},
        {"draft", "pregame", State::draft, SubState::draft},
        {"preSeason", "awards", State::preSeason, SubState::pregame},
        {"New", "pregame", State::offSeason, SubState::awards},
        {"offseason", "championship", State::offSeason, SubState::awards},
        {"", "", State::offSeason, SubState::awards},
    };
    FranchiseTestLeague league;
    league.Start();
    const auto& heard = league.Listen();
    // A saved step survives only with offSeason; draft takes the draft step and the other known
    // states go back to pregame. tradeDeadline comes back as regularSeason. A name that cannot be
    // restored, such as "New", "offseason" in the wrong case or an empty one, leaves state and
    // step alone, so offSeason / awards stays. With offSeason and an unknown step, the old step
    // stays too.
    for (const Case& c : cases) {
        // The fields are written directly, because going through UpdateFranchiseState would
        // announce the state and could save.
        league.fm.state = State::offSeason;
        league.fm.substate = SubState::awards;
        league.saves.Clear();

        league.fm.SetState(c.state, c.substate);

        EXPECT_EQ(league.fm.state, c.wantState) << c.state << "/" << c.substate;
        EXPECT_EQ(league.fm.substate, c.wantSub) << c.state << "/" << c.substate;
        // The list is not cleared between cases, so a single announcement fails this case and
        // those after it.
        EXPECT_TRUE(heard.empty()) << c.state;
        EXPECT_TRUE(league.saves.calls.empty()) << c.state;
    }
}

TEST(FranchiseState, RestoringInternationalEntersAndAnnouncesIt)
{
    FranchiseTestLeague league;
    league.Start();
    // The step is moved off pregame first; otherwise the later check would pass even if the
    // restore never touched it.
    league.fm.substate = SubState::freeAgents;
    const auto& heard = league.Listen();

    league.fm.SetState("international", "freeAgents");

    EXPECT_EQ(league.fm.state, State::international);
    EXPECT_EQ(league.fm.substate, SubState::pregame);
    // International is the exception among the restored states: it runs its entry and is
    // announced, where the others are set in silence.
    EXPECT_EQ(heard, std::vector<State>{State::international});
}

TEST(FranchiseState, NamesRoundTripForEveryMember)
{
    // The loops take the enum values as running from 0 to the named last member. A member added
    // after preSeason, or after draft below, would go untested until the bound moves.
    for (int i = 0; i <= static_cast<int>(State::preSeason); ++i) {
        const auto s = static_cast<State>(i);
        EXPECT_EQ(FranchiseManager::StateFromName(FranchiseManager::StateName(s)), s);
    }
    for (int i = 0; i <= static_cast<int>(SubState::draft); ++i) {
        const auto s = static_cast<SubState>(i);
        EXPECT_EQ(FranchiseManager::SubStateFromName(FranchiseManager::SubStateName(s)), s);
    }
    EXPECT_EQ(FranchiseManager::StateName(State::regularSeason), "regularSeason");
    EXPECT_EQ(FranchiseManager::SubStateName(SubState::retiredPlayers), "retiredPlayers");
    // Names match by exact case, and an unknown one gives an empty result instead of a default
    // member.
    EXPECT_FALSE(FranchiseManager::StateFromName("RegularSeason"));
}

}  // namespace

namespace {

// Plays the league's first season up to the offseason, when the awards are granted.
void PlayToTheOffseason(FranchiseTestLeague& league)
{
    pennantry::SeasonDriver driver(league.pny);
    // The state is tested before the first step, so a league already in the offseason is left as
    // it is.
    while (league.fm.state != State::offSeason) {
        driver.Continue();
    }
}

TEST(FranchiseStart, ALeagueStartedAfterAnotherOneHasItsOwnYearAndItsOwnAwards)
{
    {
        FranchiseTestLeague first(4);
        first.Start();
        PlayToTheOffseason(first);
        // Makes sure the first league really reached its awards; without them there would be
        // nothing to carry over and the rest would prove little.
        ASSERT_FALSE(first.pny.franchiseManager.awardsManager->EVR_MVP->myAwards.empty());
    }
    FranchiseTestLeague league(5);
    league.fm.year = 2061;  // what the root holds after a long career in another league
    // Start has to put the year back before the players' season lines are dated, or they would
    // read 2061.
    league.Start();

    for (const auto* team : league.pny.teams) {
        for (const auto& p : team->players) {
            EXPECT_EQ(p->myStats.back().Year, 2048) << team->location_code;
        }
    }
    PlayToTheOffseason(league);
    const auto& winner = league.fm.awardsManager->EVR_MVP;
    // An ASSERT, because the next check dereferences the winner.
    ASSERT_NE(winner, nullptr);
    EXPECT_FALSE(winner->myAwards.empty()) << "the new league's first awards are granted";
}

}  // namespace
