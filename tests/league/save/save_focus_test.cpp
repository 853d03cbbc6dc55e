/*
 * Drives AppPaused through losses and returns of focus, then checks the files, the store and the
 * league in memory. A loss during a game refreshes the snapshot in the key-value store alone,
 * while one on a menu rewrites the league's text file as well. A return reads back the text on a
 * menu and the snapshot in a game, but only after a loss that wrote them. The last two tests call
 * the snapshot functions directly, with no focus change.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/files.h"
#include "engine/core/kv_store.h"
#include "league/save/app_paused.h"
#include "league/save/snapshot.h"
#include "support/save_test_league.h"

namespace pennantry {
namespace {

using save_test::EmptyLeague;
using save_test::NewLeague;
using save_test::SaveFolder;

class Focus : public ::testing::Test {
protected:
    // Only the slot number is set here, so a test that skips StartLeague begins with nothing
    // saved.
    Focus() : pny(NewLeague(51)), paused(*pny, f.saves) { pny->saveNumber = 3; }

    void StartLeague()
    {
        f.saves.SaveGame(*pny);
        f.saves.CreateBackupFile(*pny);
    }
    std::string SavedText() const { return f.folder.Get("3_KP_2048.txt"); }

    // Members are built in this order: paused takes both the league and the save system, so it has
    // to come last.
    SaveFolder f;
    save_test::SessionLeague pny;
    AppPaused paused;
};

TEST_F(Focus, BeforeAnyLeagueIsInPlayNothingIsWrittenOrRead)
{
    paused.isMenu = true;
    paused.OnApplicationFocus(false);
    EXPECT_TRUE(paused.isPaused);
    paused.OnApplicationFocus(true);
    EXPECT_FALSE(paused.isPaused);
    EXPECT_TRUE(engine::ListFiles("*.txt").empty());
    EXPECT_FALSE(f.saves.Store().Has("3_pennantry"));
}

TEST_F(Focus, LosingFocusOnAMenuSavesTheWholeLeague)
{
    StartLeague();
    pny->bytes.bytes = 1234;
    // The snapshot check below looks at one key only; this player's name shows that the text
    // carries the rest of the league too.
    pny->userTeam->players[0]->fname = "Changed";
    paused.isMenu = true;
    paused.OnApplicationFocus(false);
    EXPECT_EQ(SavedText(), pny->GetSaveString());
    EXPECT_EQ(f.saves.Store().Get("3_bytes"), "1234,100000,0,0");
    // Reading the text again on return loses nothing.
    paused.OnApplicationFocus(true);
    EXPECT_EQ(pny->bytes.bytes, 1234);
    EXPECT_EQ(pny->userTeam->players[0]->fname, "Changed");
}

TEST_F(Focus, LosingFocusInAGameWritesOnlyTheSnapshot)
{
    StartLeague();
    const std::string before = SavedText();
    pny->bytes.bytes = 99;
    paused.OnApplicationFocus(false);
    // The text still has the old bytes value while the store already has 99, so the two differ
    // until a later full save.
    EXPECT_EQ(SavedText(), before);
    EXPECT_EQ(f.saves.Store().Get("3_bytes"), "99,100000,0,0");
}

TEST_F(Focus, RegainingFocusRestoresEveryObjectFromTheSnapshotAndKeepsWhatIsUnchanged)
{
    StartLeague();
    paused.OnApplicationFocus(false);
    // Held to compare identity later: equal contents in a newly made player would not pass.
    const PlayerPtr held = pny->TeamForCode("PCL").players[0];
    // Changes made behind the snapshot's back are undone.
    pny->settings.Innings = 9;
    pny->userTeam->wins = 17;
    pny->userTeam->players.pop_back();
    pny->freeAgents.players.clear();
    pny->draftFreeAgents.players.clear();
    pny->EVR.isUserLeague = false;
    paused.OnApplicationFocus(true);
    EXPECT_EQ(pny->settings.Innings, 6);
    EXPECT_EQ(pny->userTeam->wins, 0);
    EXPECT_EQ(pny->userTeam->players.size(), 15u);
    EXPECT_EQ(pny->freeAgents.players.size(), 45u);
    EXPECT_TRUE(pny->EVR.isUserLeague);
    // A team the snapshot holds unchanged keeps its very players.
    EXPECT_EQ(pny->TeamForCode("PCL").players[0], held);
    // The loss left the text as StartLeague wrote it, so this comparison covers the whole league,
    // beyond the fields checked above.
    EXPECT_EQ(SavedText(), pny->GetSaveString());
}

TEST_F(Focus, ARegainWithoutALossThatWroteTheSnapshotRestoresNothing)
{
    StartLeague();  // the store holds this slot's snapshot and text
    paused.isMenu = true;
    struct Case {
        const char* name;
        std::function<void()> before;  // what happened before the regain
    };
    // The cases run in order on one league and one AppPaused, so each starts from the state the
    // previous one left.
    const Case cases[] = {
        {"no loss at all", [] {}},
        {"a second regain in a row", [&] {
             paused.OnApplicationFocus(false);
             paused.OnApplicationFocus(true);
         }},
        {"a loss while another slot was chosen", [&] {
             pny->saveNumber = 4;
             paused.OnApplicationFocus(false);
             pny->saveNumber = 3;
         }},
    };
    for (const Case& c : cases) {
        // This has to run before the changes below, or a loss inside it would save them and a
        // wrong restore would go unnoticed.
        c.before();
        // Changes the league made since: neither the older snapshot nor the text may undo them.
        pny->bytes.bytes += 11;
        pny->userTeam->wins += 1;
        const std::string league = pny->GetSaveString();
        paused.OnApplicationFocus(true);
        EXPECT_FALSE(paused.isPaused) << c.name;
        EXPECT_EQ(pny->GetSaveString(), league) << c.name;
    }
}

TEST_F(Focus, AHotReloadOnAMenuReadsTheTextAgainInPlace)
{
    StartLeague();
    paused.isMenu = true;
    paused.OnApplicationFocus(false);
    const PlayerPtr held = pny->userTeam->players[3];
    // The text was saved again while the app was away, the snapshot was not.
    auto other = EmptyLeague();
    f.saves.LoadGame(*other, "3", "3_KP_2048.txt");
    other->bytes.bytes = 5;
    // Writes the text of slot 3 with 5 in it and leaves the snapshot alone, so reading 5 after the
    // return proves the text was the source.
    f.saves.UpdateFileName(*other);
    paused.OnApplicationFocus(true);
    EXPECT_EQ(pny->bytes.bytes, 5);
    // The reload fills the existing player objects, so pointers held elsewhere in the program stay
    // valid.
    EXPECT_EQ(pny->userTeam->players[3], held);
}

TEST_F(Focus, ADamagedTextOnReturnChangesNothing)
{
    StartLeague();
    paused.isMenu = true;
    paused.OnApplicationFocus(false);
    const std::string league = pny->GetSaveString();
    // The loss was a real one, so the return does try to read this text; the league must come
    // through the failure whole.
    engine::WriteFile("3_KP_2048.txt", "broken");
    paused.OnApplicationFocus(true);
    EXPECT_EQ(pny->GetSaveString(), league);
}

TEST_F(Focus, NothingIsSavedForAnotherSlotThanTheLeaguesOwn)
{
    StartLeague();
    pny->saveNumber = 4;  // the home page chose an empty slot for a new game
    paused.isMenu = true;
    paused.OnApplicationFocus(false);
    // The list counts from 0, so index 3 is slot 4.
    EXPECT_FALSE(SaveSystem::LoadSaveFileNames()[3].filled);
    EXPECT_FALSE(f.saves.Store().Has("4_pennantry"));
}

TEST_F(Focus, AFailedLoadNeverLetsTheNextSaveWriteOverTheFile)
{
    StartLeague();
    engine::WriteFile("5_KP_2048.txt", "a damaged league");
    // The number points at slot 5 before the load, as when a player picks that slot, while memory
    // still holds the league of slot 3.
    pny->saveNumber = 5;
    EXPECT_ANY_THROW(f.saves.LoadGame(*pny, "5", "5_KP_2048.txt"));
    paused.isMenu = true;
    paused.OnApplicationFocus(false);
    EXPECT_EQ(f.folder.Get("5_KP_2048.txt"), "a damaged league");
    EXPECT_FALSE(engine::FileExists("BAK_5_KP_2048.txt"));
    // The number is back at 3, matching the league in memory, so later saves go to its own slot.
    EXPECT_EQ(pny->saveNumber, 3);
}

TEST(Snapshot, EveryObjectHasItsKeyWrittenInOneGo)
{
    SaveFolder f;
    auto pny = NewLeague(52);
    pny->saveNumber = 2;
    f.saves.SaveSnapshot(*pny);
    engine::KvStore& store = f.saves.Store();
    const auto names = save::SnapshotNames(*pny);
    EXPECT_EQ(names.size(), 1u + 32u + 15u);
    for (const std::string& name : names) {
        EXPECT_EQ(store.Get(save::SnapshotKey(2, name)), save::SnapshotValue(*pny, name)) << name;
    }
    EXPECT_TRUE(store.Has("2_KP"));
    EXPECT_TRUE(store.Has("2_draftFreeAgents"));
    // The draft room replaces the draft class's key; the pool's stays.
    f.saves.DeleteSnapshotKey(*pny, "draftFreeAgents");
    // Deleting takes the name without the slot prefix; the slot comes from the league's
    // saveNumber, here 2.
    EXPECT_FALSE(store.Has("2_draftFreeAgents"));
    pny->draftFreeAgents.players = {pny->freeAgents.players[0]};
    f.saves.SaveSnapshotKey(*pny, "draftFreeAgents");
    EXPECT_EQ(store.Get("2_draftFreeAgents"), save::SnapshotValue(*pny, "draftFreeAgents"));
    EXPECT_EQ(store.Get("2_freeAgents"), save::SnapshotValue(*pny, "freeAgents"));
    // A name that is not in the snapshot is refused, so a misspelt one cannot leave a stray key in
    // the store.
    EXPECT_THROW(f.saves.SaveSnapshotKey(*pny, "nothing"), std::invalid_argument);
}

TEST(Snapshot, AStoredValueThatCannotBeReadRestoresNothing)
{
    SaveFolder f;
    auto pny = NewLeague(53);
    pny->saveNumber = 1;
    f.saves.SaveSnapshot(*pny);
    // Spoils one key and leaves the others readable.
    f.saves.Store().Set("1_owner", "50,x,True,120,4");
    // Differs from the stored value, so still finding 3 at the end shows that the readable keys
    // were not applied either: a restore is all or nothing.
    pny->bytes.bytes = 3;
    const auto error = save::RestoreSnapshot(*pny, 1, f.saves.Store());
    // An empty result would mean success; the assertion stops the test before the error is
    // dereferenced.
    ASSERT_TRUE(error);
    EXPECT_NE(error->find("1_owner"), std::string::npos) << *error;
    EXPECT_EQ(pny->bytes.bytes, 3);
}

}  // namespace
}  // namespace pennantry
