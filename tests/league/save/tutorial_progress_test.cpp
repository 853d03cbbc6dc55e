/*
 * Checks the tutorial progress record at two levels. The first tests turn a GlobalSettings into
 * text and back with no folder involved, and the others go through a SaveSystem and its key-value
 * store. A save writes the record only if KeepTutorialProgress was called on that SaveSystem
 * before, so the fixture calls it up front and the last test leaves it out.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/kv_store.h"
#include "league/save/tutorial_progress.h"
#include "support/save_test_league.h"

namespace pennantry {
namespace {

using save_test::NewLeague;
using save_test::SaveFolder;
using Step = TutorialState;

GlobalSettings Progress(bool complete, bool initiated, Step state)
{
    GlobalSettings g;
    g.tutorialComplete = complete;
    g.tutorialInitiated = initiated;
    g.tutorialState = state;
    return g;
}

void ExpectSame(const GlobalSettings& a, const GlobalSettings& b)
{
    EXPECT_EQ(a.tutorialComplete, b.tutorialComplete);
    EXPECT_EQ(a.tutorialInitiated, b.tutorialInitiated);
    EXPECT_EQ(a.tutorialState, b.tutorialState);
}

TEST(TutorialProgress, ReadsBackWhatItWrites)
{
    for (const GlobalSettings& g : {Progress(false, false, Step::greetings), Progress(false, true, Step::roster),
                                    Progress(true, true, Step::play)}) {
        const std::string text = save::WriteTutorialProgress(g);
        GlobalSettings back;
        ASSERT_TRUE(save::ReadTutorialProgress(text, back)) << text;
        ExpectSame(back, g);
    }
    // Pins the exact text: capitalised booleans, the step's own name, commas without spaces and no
    // line end.
    EXPECT_EQ(save::WriteTutorialProgress(Progress(false, true, Step::teamInfo2)), "False,True,teamInfo2");
}

TEST(TutorialProgress, ARecordThatIsNotOneChangesNothing)
{
    for (const char* bad : {"", "True", "True,True", "true,True,roster", "True,True,Roster", "True,True,roster,",
                            "True,,roster", "True,True,roster\n"}) {
        // The starting values differ from those in the bad records, so a reader that stored early
        // fields before rejecting a later one would be caught. "True,True,Roster" fails only at
        // its third field, yet tutorialComplete must stay false.
        GlobalSettings g = Progress(false, true, Step::bytes);
        EXPECT_FALSE(save::ReadTutorialProgress(bad, g)) << bad;
        ExpectSame(g, Progress(false, true, Step::bytes));
    }
}

// The progress is the app's, not a league's: the game's saves write it beside
// the slots, a later run reads it back, and loading a league leaves it alone.
class TutorialProgressOnDisk : public ::testing::Test {
protected:
    TutorialProgressOnDisk() : pny(NewLeague(61))
    {
        pny->saveNumber = 2;
        f.saves.KeepTutorialProgress(pny->globalSettings);
    }

    // Members are built in this order and destroyed in reverse, so the save folder exists before
    // the league and outlives it.
    SaveFolder f;
    save_test::SessionLeague pny;
};

TEST_F(TutorialProgressOnDisk, AFinishedOrBegunWalkthroughOutlivesTheRun)
{
    pny->globalSettings = Progress(false, true, Step::summary);
    f.saves.SaveGame(*pny);
    // A new run of the game: a new save system and settings as they start.
    SaveSystem next;
    GlobalSettings started;
    next.KeepTutorialProgress(started);
    ExpectSame(started, Progress(false, true, Step::summary));

    // started still holds false for tutorialComplete, so the true expected below has to come from
    // the record that SaveSnapshot wrote.
    pny->globalSettings.tutorialComplete = true;
    f.saves.SaveSnapshot(*pny);
    SaveSystem third;
    third.KeepTutorialProgress(started);
    EXPECT_TRUE(started.tutorialComplete);
}

TEST_F(TutorialProgressOnDisk, LoadingALeagueKeepsTheRunsProgress)
{
    f.saves.SaveGame(*pny);
    // The progress moves on after the save, so a load that brought back older settings would fail
    // here.
    pny->globalSettings = Progress(true, true, Step::frontOffice);
    f.saves.LoadGame(*pny, "2", pny->currentSave);
    f.saves.HotReload(*pny, "2", pny->currentSave);
    ExpectSame(pny->globalSettings, Progress(true, true, Step::frontOffice));
}

TEST_F(TutorialProgressOnDisk, AFolderWithoutOneOrWithAStrayValueStartsAfresh)
{
    GlobalSettings g;
    // The fixture has saved nothing yet, so the store holds no record at this point.
    f.saves.KeepTutorialProgress(g);
    ExpectSame(g, GlobalSettings{});
    f.saves.Store().Set(save::kTutorialKey, "no,such,record");
    f.saves.KeepTutorialProgress(g);
    ExpectSame(g, GlobalSettings{});
}

TEST(TutorialProgressOfTools, ASaveSystemThatDoesNotKeepItLeavesThePlayersAlone)
{
    SaveFolder f;
    save_test::SessionLeague pny = NewLeague(62);
    pny->saveNumber = 4;
    f.saves.Store().Set(save::kTutorialKey, "True,True,play");
    f.saves.SaveGame(*pny);
    EXPECT_EQ(f.saves.Store().Get(save::kTutorialKey), "True,True,play");
}

}  // namespace
}  // namespace pennantry
