/*
 * Feeds small records to the readers and writers of the save text's sections and compares fields,
 * pointers and exact text. Picks, schedules, brackets and the franchise state are read into an
 * image or list first, and a separate Apply call can then move it into live objects. Players come
 * back as new objects, while managers and owners are filled in place. Team codes are resolved
 * through a TeamIndex over the fixture's league, so tests can compare teams by address. Text that
 * breaks the format must end in a SaveFormatError.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "league/core/pennantry.h"
#include "league/save/bracket_section.h"
#include "league/save/picks_section.h"
#include "league/save/player_record.h"
#include "league/save/save_format.h"
#include "league/save/schedule_section.h"
#include "league/save/state_sections.h"
#include "league/save/team_section.h"
#include "support/test_league.h"

namespace pennantry::save {
namespace {

// Two leagues of 16 teams coded "E00".."W33", enough for every team reference.
class Records : public ::testing::Test {
protected:
    Records() { testing::BuildTestLeague(pny); }

    Team& team(std::string_view code) { return pny.TeamForCode(code); }
    // Built anew from the current team list on each call; what is read through it points at the
    // teams of pny, not at copies.
    TeamIndex index() const { return TeamIndex(pny.teams); }

    Pennantry pny;
};

// Three blocks split by |PLAYER_BREAK|: the player's own fields, the awards split by commas, and
// the season lines split by |?|. Each season line has 18 fields. The tests below edit this text by
// searching for pieces of it, so a changed value here can make their searches miss.
constexpr std::string_view kPlayer =
    "Ana,Ruiz,female,Cuba,27,2,3,6,left,2,9,SP,60,70,0,0,0,0,2,2,4,4,8,9,6,7,5,6,7,8,12,1,52,True,False,3,"
    "4,-1,2,-1,0,1,0|PLAYER_BREAK|POTY,MVP|PLAYER_BREAK|"
    "2047,20,0,0,0,0,1,7,88,0,0,0,0,2,1,31,330,1|?|2048,3,0,0,0,0,0,2,9,0,0,0,0,0,0,4,40,0";

TEST_F(Records, APlayerRecordReadsIntoEveryFieldAndWritesBackTheSame)
{
    const PlayerPtr p = ReadPlayer(kPlayer, SavePlace{});
    EXPECT_EQ(p->fname, "Ana");
    EXPECT_EQ(p->gender, Gender::female);
    EXPECT_EQ(p->handedness, Handedness::left);
    EXPECT_EQ(p->position, "SP");
    EXPECT_EQ(p->posCat, positionCategory::SP);
    // The pitching ratings stand as velo, stamina, movement, control.
    EXPECT_EQ(p->velo, 8);
    // Each rating is followed by its potential: 8,9,6,7,5,6,7,8 gives velo 8, stamina 6, movement
    // 5 and control 7 with a potential of 8.
    EXPECT_EQ(p->stamina, 6);
    EXPECT_EQ(p->movement, 5);
    EXPECT_EQ(p->control_potential, 8);
    EXPECT_EQ(p->level_up_xp, 52);
    EXPECT_TRUE(p->is_injured);
    EXPECT_EQ(p->games_injured, 3);
    EXPECT_EQ(p->hairImgIndex, 4);
    EXPECT_EQ(p->facialHairImgIndex, -1);
    EXPECT_EQ(p->hairColor, 1);
    ASSERT_EQ(p->myAwards.size(), 2u);
    EXPECT_EQ(p->myAwards[1].type, AwardType::MVP);
    ASSERT_EQ(p->myStats.size(), 2u);
    EXPECT_EQ(p->myStats[0].Year, 2047);
    // HR and RBI are swapped easily by a reader that is one field off; 1 against 0 tells them
    // apart.
    EXPECT_EQ(p->myStats[0].HR, 1);
    EXPECT_EQ(p->myStats[0].RBI, 0);
    EXPECT_EQ(p->myStats[0].outsRecorded, 330);
    EXPECT_FALSE(p->hasRecentlyResigned);

    std::string out;
    WritePlayer(out, *p);
    // Exact equality also fixes the spelling of flags, the separators and the absence of a
    // trailing one.
    EXPECT_EQ(out, kPlayer);
}

TEST_F(Records, UnknownNamesFallBackAsTheFormatSays)
{
    std::string record(kPlayer);
    // An unknown gender reads as female, and the next edit shows that handedness must match as a
    // whole word: "lefty" is not "left" and becomes right.
    record.replace(record.find("female"), 6, "other");
    record.replace(record.find("left"), 4, "lefty");
    // An unknown award is dropped without refusing the player, so POTY alone remains.
    record.replace(record.find("POTY,MVP"), 8, "POTY,BEST");
    const PlayerPtr p = ReadPlayer(record, SavePlace{});
    EXPECT_EQ(p->gender, Gender::female);
    EXPECT_EQ(p->handedness, Handedness::right);
    ASSERT_EQ(p->myAwards.size(), 1u);
}

TEST_F(Records, DamagedPlayerRecordsNameTheirField)
{
    struct Case {
        // The first occurrence of from is replaced by to; field is the name the error must carry,
        // empty when the line as a whole is wrong.
        std::string from, to, field;
    };
    const Case cases[] = {
        {"27,2,3", "2x7,2,3", "age"},
        {"|PLAYER_BREAK|2047", "|PLAYER_BREAK|204.7", "Year"},
        {"330,1|?|", "330|?|", ""},  // a season line one field short
    };
    for (const Case& c : cases) {
        std::string record(kPlayer);
        record.replace(record.find(c.from), c.from.size(), c.to);
        try {
            ReadPlayer(record, SavePlace{});
            ADD_FAILURE() << c.to << " was read";
        } catch (const SaveFormatError& e) {
            // With 330,1 cut to 330 the season line has 17 fields instead of 18. No single field
            // can be blamed, so the place names none.
            EXPECT_EQ(e.place().field, c.field) << e.what();
        }
    }
    EXPECT_THROW(ReadPlayer("Ana,Ruiz", SavePlace{}), SaveFormatError);
    // Every season adds to the last line: a player without one cannot be played.
    std::string noLines(kPlayer.substr(0, kPlayer.rfind("|PLAYER_BREAK|") + 14));
    // The cut keeps the 14 characters of the last |PLAYER_BREAK| and nothing after it, so the
    // season block is present but empty.
    EXPECT_THROW(ReadPlayer(noLines, SavePlace{}), SaveFormatError);
}

TEST_F(Records, ATeamRecordHoldsItsSidelinedPlayersAndAnEditedCode)
{
    Team& t = team("E12");
    t.is_user_controlled = true;
    // Commas and bars separate fields and blocks, so the writer strips them from names: "Port,
    // of|Call" is saved as "Port ofCall". The slash in the code below goes as well, leaving "PC".
    t.location = "Port, of|Call";
    t.location_code = "P/C";
    t.editPrimary = {10, 20, 30, 40};
    auto injured = ReadPlayer(kPlayer, SavePlace{});
    auto healthy = ReadPlayer(kPlayer, SavePlace{});
    healthy->is_injured = false;
    t.players = {healthy};
    t.injuredPlayers = {injured};  // stands outside the roster
    std::string out;
    WriteTeam(out, t);
    // The colour takes three numbers, 10,20,30; its alpha of 40 is not written, which is why the
    // image comes back with 255.
    EXPECT_TRUE(out.starts_with("True,Port ofCall,PC,0,0,0,0,0,0,10,20,30,")) << out.substr(0, 60);
    const TeamImage image = ReadTeam(out, index(), SavePlace{});
    // The edited code PC does not decide which team this is. The record also carries the original
    // code, E12, right before |PLAYERS|, and the reader looks the team up by that.
    EXPECT_EQ(image.team, &t);
    EXPECT_EQ(image.location_code, "PC");
    EXPECT_EQ(image.editPrimary.a, 255);
    // The writer puts the roster first and the sidelined players after it in one list, so once
    // read only is_injured tells the two groups apart.
    ASSERT_EQ(image.players.size(), 2u);
    EXPECT_FALSE(image.players[0]->is_injured);
    EXPECT_TRUE(image.players[1]->is_injured);
}

TEST_F(Records, TeamRecordsRefuseUnknownCodesAndBadColours)
{
    std::string out;
    WriteTeam(out, team("E00"));
    const std::string unknown = out.substr(0, out.find("E00|PLAYERS|")) + "ZZZ|PLAYERS|";
    EXPECT_THROW(ReadTeam(unknown, index(), SavePlace{}), SaveFormatError);
    std::string colour = out;
    colour.replace(colour.find(",0,0,0,0,0,0,0,0,0,"), 4, ",256");
    EXPECT_THROW(ReadTeam(colour, index(), SavePlace{}), SaveFormatError);
    // Ends after four fields and has no |PLAYERS| block.
    EXPECT_THROW(ReadTeam("False,X,E00,0", index(), SavePlace{}), SaveFormatError);
}

TEST_F(Records, PicksGoToTheirHolderInOrderAndNoPicksIsAnEmptySection)
{
    std::string none;
    WritePicks(none, pny.teams);
    EXPECT_EQ(none, "");
    EXPECT_TRUE(ReadPicks("", index()).empty());

    // The first pick was W33's and is held by E01; the second, built without a separate holder, is
    // E01's own. The text gives original owner, holder and round, as in W33,E01,1.
    team("E01").picks = {std::make_shared<DraftPick>(&team("W33"), &team("E01"), 1),
                         std::make_shared<DraftPick>(&team("E01"), 3)};
    std::string out;
    WritePicks(out, pny.teams);
    EXPECT_EQ(out, "W33,E01,1|?|E01,E01,3");
    const auto picks = ReadPicks(out, index());
    ApplyPicks(picks, pny.teams);
    // E01 already held both picks when they were applied. Two and not four shows that ApplyPicks
    // replaces a team's list instead of adding to it.
    ASSERT_EQ(team("E01").picks.size(), 2u);
    EXPECT_EQ(team("E01").picks[0]->originalTeamOwner, &team("W33"));
    EXPECT_EQ(team("E01").picks[1]->Round, 3);
    EXPECT_TRUE(team("W33").picks.empty());
    // Rounds 1 and 3 were read above; round 4 is out of range.
    EXPECT_THROW(ReadPicks("W33,E01,4", index()), SaveFormatError);
    EXPECT_THROW(ReadPicks("W33,XX,1", index()), SaveFormatError);
}

TEST_F(Records, TheScheduleKeepsDaysGamesAndHomeSides)
{
    Schedule s;
    // Two days in the first half, with two games and then one, and a single day in the second. In
    // the text a bar splits days, a comma games, an underscore the two sides and |!| the halves.
    s.EVQ_Schedule = {{{&team("E00"), &team("E01")}, {&team("E02"), &team("E03")}}, {{&team("E01"), &team("E00")}}};
    s.WVQ_Schedule = {{{&team("W10"), &team("W11")}}};
    std::string out;
    WriteSchedule(out, s);
    EXPECT_EQ(out, "E00_E01,E02_E03|E01_E00|!|W10_W11");
    const ScheduleImage image = ReadSchedule(out, index());
    ASSERT_EQ(image.EVQ_Schedule.size(), 2u);
    // The home side is written first, so E01_E00 on the second day makes E01 the home team.
    EXPECT_EQ(image.EVQ_Schedule[1][0][Schedule::home_index], &team("E01"));
    EXPECT_EQ(image.WVQ_Schedule[0][0][Schedule::away_index], &team("W11"));
    // In turn: no |!| between the halves, a wrong sign between the sides, an unknown team, and
    // three teams in one game.
    for (const char* bad : {"E00_E01", "E00_E01|!|W10-W11", "E00_E01|!|W10_W99", "E00_E01_E02|!|"}) {
        EXPECT_THROW(ReadSchedule(bad, index()), SaveFormatError) << bad;
    }
}

TEST_F(Records, ABracketWithoutAChampionIsWrittenEmptyAndReadAsNone)
{
    Tournament t;
    const char* evr[] = {"E00", "E10", "E20", "E30"};
    const char* wvr[] = {"W00", "W10", "W20", "W30"};
    for (int i = 0; i < 4; ++i) {
        t.EVRQuarterFinals.push_back(std::make_shared<TournamentEntry>(&team(evr[i]), i + 1));
        t.WVRQuarterFinals.push_back(std::make_shared<TournamentEntry>(&team(wvr[i]), i + 1));
    }
    // One beaten entry, so that the alive flag is seen to survive as False and not just as a
    // default.
    t.EVRQuarterFinals[3]->alive = false;
    std::string out;
    WriteBracket(out, t);
    EXPECT_TRUE(out.starts_with("quarter_final|?||?|E00,1,True|E10,2,True|")) << out;
    Tournament loaded;
    // Set beforehand to show that an empty champion field clears an earlier champion instead of
    // leaving him in place.
    loaded.champion = &team("W33");
    ApplyBracket(ReadBracket(out, index()), loaded);
    EXPECT_EQ(loaded.champion, nullptr);
    EXPECT_EQ(loaded.round, Round::quarter_final);
    ASSERT_EQ(loaded.WVRQuarterFinals.size(), 4u);
    EXPECT_FALSE(loaded.EVRQuarterFinals[3]->alive);
    std::string again;
    WriteBracket(again, loaded);
    EXPECT_EQ(again, out);
}

TEST_F(Records, ALaterRoundSharesTheEntriesOfTheRoundBefore)
{
    std::string text = "semi_final|?|W33|?|";
    // Each half lists its four quarter-finalists and then its two semi-finalists, first the E
    // teams and then the W teams. A semi-finalist is a repeated entry, here E00 and E30, then W00
    // and W10.
    for (const char* e : {"E00,1,True", "E10,2,False", "E20,3,False", "E30,4,True", "E00,1,True", "E30,4,True",
                          "W00,1,True", "W10,2,True", "W20,3,False", "W30,4,False", "W00,1,True", "W10,2,True"}) {
        text += std::string(e) + "|";
    }
    text.pop_back();
    Tournament t;
    ApplyBracket(ReadBracket(text, index()), t);
    EXPECT_EQ(t.champion, &team("W33"));
    ASSERT_EQ(t.EVRSemiFinals.size(), 2u);
    // Compares pointers, not contents: E30 must be one shared entry in both lists, so that a
    // change to it in one round shows in the other.
    EXPECT_EQ(t.EVRSemiFinals[1], t.EVRQuarterFinals[3]);
    EXPECT_EQ(t.WVRSemiFinals[0], t.WVRQuarterFinals[0]);
    // A bracket of the wrong size for its round is damaged.
    EXPECT_THROW(ReadBracket(text.substr(0, text.rfind('|')), index()), SaveFormatError);
    // Nothing written (no bracket) keeps the round and leaves the lists empty.
    t.round = Round::finals;
    ApplyBracket(ReadBracket("", index()), t);
    EXPECT_EQ(t.round, Round::finals);
    EXPECT_TRUE(t.EVRQuarterFinals.empty());
}

TEST_F(Records, AManagerWithoutResultLinesEndsWithHisLastCount)
{
    GeneralManager gm;
    gm.fname = "Rosa";
    gm.lname = "Quint";
    gm.bb = 7;
    std::string out;
    WriteManager(out, gm);
    // Without results the text stops at the count 7, with no trailing comma and no |GM_SEP|; both
    // appear once there are results. The reader has to take either form.
    EXPECT_EQ(out, "Rosa,Quint,0,0,0,0,0,0,0,1,0,0,0,0,0,0,0,0,0,7");
    gm.gameResults = {"W 5-3 at E00", "L 1-2", "W 9, 0|x"};
    std::string lines;
    WriteManager(lines, gm);
    EXPECT_EQ(lines, "Rosa,Quint,0,0,0,0,0,0,0,1,0,0,0,0,0,0,0,0,0,7,|GM_SEP|W 5-3 at E00,L 1-2,W 9 0x");

    GeneralManager read;
    // Reading a text without results must empty the list, or the lines of an earlier league would
    // stay.
    read.gameResults = {"stale"};
    ReadManager(out, read);
    EXPECT_TRUE(read.gameResults.empty());
    ReadManager(lines, read);
    // Commas split the results, so the writer takes commas and bars out of each one: "W 9, 0|x"
    // comes back as "W 9 0x", not as it was.
    EXPECT_EQ(read.gameResults, (std::vector<std::string>{"W 5-3 at E00", "L 1-2", "W 9 0x"}));
    EXPECT_EQ(read.bb, 7);
}

TEST_F(Records, TheOwnerSectionReadsItsFlagAndBudget)
{
    TeamOwnerSupport owner;
    ReadOwner("50,3,True,120,4", owner);
    EXPECT_EQ(owner.support, 50);
    EXPECT_EQ(owner.daysSinceLastPayrollRequest, 3);
    EXPECT_TRUE(owner.payrollHasIncreasedThisSeason);
    EXPECT_EQ(owner.payroll, 120);
    EXPECT_EQ(owner.morale, 4);
    EXPECT_EQ(owner.GetSaveString(), "50,3,True,120,4");
    Fanbase fans;
    EXPECT_THROW(ReadFanbase("0,2,3,5,50", fans), SaveFormatError);  // no price level 0
}

TEST(FranchiseSection, StatesAreRestoredByTheirNames)
{
    using S = FranchiseManager::FranchiseState;
    using Sub = FranchiseManager::FranchiseSubState;
    // Names from the text on the left, the expected result on the right. The saved pair is not
    // always restored as written: tradeDeadline with postgame becomes regularSeason with pregame.
    struct Case {
        const char* state;
        const char* substate;
        S expectState;
        Sub expectSub;
    };
    const Case cases[] = {
        {"tradeDeadline", "postgame", S::regularSeason, Sub::pregame},
        {"offSeason", "retiredPlayers", S::offSeason, Sub::retiredPlayers},
        {"offSeason", "pregame", S::offSeason, Sub::awards},  // kept as it was
        {"draft", "pregame", S::draft, Sub::draft},
        {"rosterFill", "draft", S::rosterFill, Sub::draft},
        {"rosterFill", "awards", S::rosterFill, Sub::pregame},
        {"New", "draft", S::postSeason, Sub::awards},  // nothing changes
        {"Holiday", "draft", S::postSeason, Sub::awards},
    };
    for (const Case& c : cases) {
        FranchiseManager fm;
        // The manager starts in a state and substate that show whether a name was applied or the
        // old value kept.
        fm.state = S::postSeason;
        fm.substate = Sub::awards;
        const std::string text = std::string("True,2051,12,") + c.state + "," + c.substate;
        const FranchiseImage image = ReadFranchise(text);
        // StateAfterRestore tells the resulting state before anything is changed, so it has to
        // agree with what ApplyFranchise then does.
        EXPECT_EQ(StateAfterRestore(image, fm.state), c.expectState) << c.state;
        ApplyFranchise(image, fm);
        EXPECT_EQ(fm.state, c.expectState) << c.state;
        EXPECT_EQ(fm.substate, c.expectSub) << c.state << " " << c.substate;
        // Year and deadline flag are taken over even when the state name is unknown and the state
        // stays as it was.
        EXPECT_EQ(fm.year, 2051);
        EXPECT_TRUE(fm.tradeDeadline);
    }
    EXPECT_THROW(ReadFranchise("True,2051,21,draft,draft"), SaveFormatError);
}

TEST(FranchiseSection, TheInternationalStateIsAnnounced)
{
    std::vector<FranchiseManager::FranchiseState> heard;
    auto token = FranchiseManager::OnFranchiseStateChanged.Subscribe(
        [&](FranchiseManager::FranchiseState s) { heard.push_back(s); });
    FranchiseManager fm;
    ApplyFranchise(ReadFranchise("False,2048,0,regularSeason,pregame"), fm);
    // Restoring an ordinary state such as regularSeason must not notify subscribers; only the
    // second restore, into international, is heard, and once.
    EXPECT_TRUE(heard.empty());
    ApplyFranchise(ReadFranchise("False,2048,0,international,draft"), fm);
    EXPECT_EQ(heard, std::vector<FranchiseManager::FranchiseState>{FranchiseManager::FranchiseState::international});
    // The saved substate draft is not kept for the international state, which starts at pregame.
    EXPECT_EQ(fm.substate, FranchiseManager::FranchiseSubState::pregame);
}

}  // namespace
}  // namespace pennantry::save
