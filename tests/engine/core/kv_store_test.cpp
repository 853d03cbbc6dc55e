/*
 * Exercises the key-value store on a real file in a temporary data folder: single values, nested
 * batches, persistence, damaged files and read-only access. Tests that care about what reached the
 * disk let one store go out of scope and open another on the same path. Failures are expected as
 * exceptions, and where a file must survive a failed open its bytes are compared afterwards.
 */
#include "engine/core/kv_store.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/core/data_folder.h"
#include "support/temp_folder.h"
#include "support/child_process.h"

namespace {

namespace fs = std::filesystem;

class KvStoreTest : public ::testing::Test {
protected:
    // The member temp_ is built before this body runs and destroyed after the destructor's body,
    // so the data folder setting never outlives the directory it points to.
    KvStoreTest() { engine::SetDataDir(temp_.path()); }
    ~KvStoreTest() override { engine::SetDataDir({}); }

    engine_test::TempFolder temp_;
};

TEST_F(KvStoreTest, SetGetHasDelete)
{
    engine::KvStore store;
    EXPECT_EQ(store.Path(), temp_.path() / "pennantry.db");
    EXPECT_FALSE(store.Has("1_GM"));
    EXPECT_EQ(store.Get("1_GM"), std::nullopt);
    store.Set("1_GM", "manager v1");
    store.Set("1_GM", "v2");
    EXPECT_TRUE(store.Has("1_GM"));
    EXPECT_EQ(store.Get("1_GM"), "v2");
    // An empty value is still a value: Has is true and Get returns an empty string, not nullopt.
    store.Set("1_bytes", "");
    EXPECT_TRUE(store.Has("1_bytes"));
    EXPECT_EQ(store.Get("1_bytes"), "");
    // Delete reports whether the key was there, so the repeated call returns false.
    EXPECT_TRUE(store.Delete("1_GM"));
    EXPECT_FALSE(store.Delete("1_GM"));
    EXPECT_FALSE(store.Has("1_GM"));
    EXPECT_EQ(store.Get("1_bytes"), "");
}

TEST_F(KvStoreTest, KeysAndValuesAreTakenLiterally)
{
    // The last two keys agree up to their zero byte, so a store that cut keys there would mix them
    // up. Their lengths are given because the zero byte would otherwise end the string: 3 + 1 + 6
    // = 10 and 3 + 1 + 5 = 9.
    const std::string keys[] = {
        "it's",
        "\"quoted\"",
        "'); DROP TABLE kv; --",
        "%_*?",
        "",
        "ünïcödé 名前",
        "tab\tnew\nline",
        std::string("nul\0inside", 10),
        std::string("nul\0other", 9),
    };
    engine::KvStore store;
    for (const std::string& key : keys) {
        store.Set(key, "value of " + key);
    }
    // Reading waits until all keys are written; if two keys collided, the earlier one would now
    // show the later one's value.
    for (const std::string& key : keys) {
        EXPECT_EQ(store.Get(key), "value of " + key) << key;
    }
    // None of these was stored, but each would be found if lookup matched prefixes or patterns:
    // "it" begins "it's", and "%" could act as a wildcard.
    EXPECT_FALSE(store.Has("it"));
    EXPECT_FALSE(store.Has("%"));
    EXPECT_FALSE(store.Has("nul"));
    const std::string binary("\0\x01\xff\r\n", 5);
    store.Set("binary", binary);
    EXPECT_EQ(store.Get("binary"), binary);
}

TEST_F(KvStoreTest, ValuesPersistAcrossReopen)
{
    {
        engine::KvStore store;
        store.Set("1_pennantry", "root");
        store.Set("currentSaveSlot", "1");
        store.Delete("currentSaveSlot");
    }
    engine::KvStore store;
    EXPECT_EQ(store.Get("1_pennantry"), "root");
    EXPECT_FALSE(store.Has("currentSaveSlot"));
}

TEST_F(KvStoreTest, TransactionCommitsWholeBatch)
{
    {
        engine::KvStore store;
        store.Set("2_GM", "old");
        store.Transaction([&] {
            store.Set("2_GM", "new");
            store.Set("2_bytes", "100");
            // Deleting a missing key is no error, so it must not undo the batch.
            store.Delete("absent");
        });
    }
    engine::KvStore store;
    EXPECT_EQ(store.Get("2_GM"), "new");
    EXPECT_EQ(store.Get("2_bytes"), "100");
}

TEST_F(KvStoreTest, ExceptionInTransactionRollsBackEverything)
{
    {
        engine::KvStore store;
        store.Set("2_GM", "old");
        store.Set("2_owner", "kept");
        // The exception has to come out of Transaction unchanged after the rollback, so the caller
        // still learns why the batch failed.
        EXPECT_THROW(store.Transaction([&] {
            store.Set("2_GM", "new");
            store.Set("2_bytes", "100");
            store.Delete("2_owner");
            // A nested batch is undone with its parent.
            store.Transaction([&] { store.Set("2_inner", "x"); });
            // By now the nested batch has ended normally, so its write can only disappear if it
            // was still part of the outer one.
            throw std::runtime_error("snapshot failed half way");
        }),
                     std::runtime_error);
        // The same store object must see the old value too, not just one opened later.
        EXPECT_EQ(store.Get("2_GM"), "old");
        // The store is usable after the rollback.
        store.Set("after", "yes");
    }
    engine::KvStore store;
    EXPECT_EQ(store.Get("2_GM"), "old");
    EXPECT_EQ(store.Get("2_owner"), "kept");
    EXPECT_FALSE(store.Has("2_bytes"));
    EXPECT_FALSE(store.Has("2_inner"));
    EXPECT_EQ(store.Get("after"), "yes");
}

TEST_F(KvStoreTest, FailedInnerTransactionUndoesOnlyItself)
{
    engine::KvStore store;
    store.Transaction([&] {
        store.Set("outer", "1");
        // The exception is caught within the outer batch, so that batch sees no failure and
        // commits, including the write made after the catch.
        try {
            store.Transaction([&] {
                store.Set("inner", "1");
                throw std::runtime_error("inner failed");
            });
        } catch (const std::runtime_error&) {
        }
        store.Set("outer2", "1");
    });
    EXPECT_TRUE(store.Has("outer"));
    EXPECT_TRUE(store.Has("outer2"));
    EXPECT_FALSE(store.Has("inner"));
}

TEST_F(KvStoreTest, NonDatabaseFileIsReportedAndKept)
{
    const std::string text = "1_ABC_2048 league text, not a database\n" + std::string(2000, 'x');
    temp_.Put("pennantry.db", text);
    try {
        engine::KvStore store;
        FAIL() << "opened a text file as a database";
    } catch (const engine::StoreError& e) {
        EXPECT_NE(std::string(e.what()).find("pennantry.db"), std::string::npos) << e.what();
    }
    // The refused open must not have overwritten or truncated the user's file.
    EXPECT_EQ(temp_.Get("pennantry.db"), text);
}

TEST_F(KvStoreTest, DamagedDatabaseIsReportedAndKept)
{
    {
        engine::KvStore store;
        store.Transaction([&] {
            // 2000 values of 100 bytes make 200,000 bytes of data, enough to spread well past the
            // range damaged below.
            for (int i = 0; i < 2000; ++i) {
                store.Set("key" + std::to_string(i), std::string(100, 'v'));
            }
        });
    }
    // Scribble over a few pages past the header.
    std::string bytes = temp_.Get("pennantry.db");
    // The loop below indexes up to 39,999, so a smaller file must stop the test here.
    ASSERT_GT(bytes.size(), 40000u);
    // The first 4096 bytes stay intact, so the file still begins like a good database and the
    // damage must be found further in.
    for (size_t i = 4096; i < 40000; i += 7) {
        bytes[i] = static_cast<char>(i * 31);
    }
    temp_.Put("pennantry.db", bytes);
    // Construction alone has to throw, before a value is read.
    EXPECT_THROW(engine::KvStore store, engine::StoreError);
    EXPECT_EQ(temp_.Get("pennantry.db"), bytes);
}

TEST_F(KvStoreTest, PathIsCheckedAndNamesAnotherFile)
{
    // The path is relative to the data folder and may not climb out of it.
    EXPECT_THROW(engine::KvStore("../escape.db"), engine::FileError);
    engine::KvStore other("tools/other.db");
    other.Set("k", "v");
    // The tools folder was not there before, so opening the store also created it.
    EXPECT_TRUE(fs::exists(temp_.path() / "tools" / "other.db"));
}

TEST_F(KvStoreTest, ReadingOnlyWorksInAFolderThatCannotBeWrittenAndWritesNothing)
{
    {
        engine::KvStore store;
        store.Set("1_GM", "manager");
    }
    // Reading only never creates the file, so a missing one is an error.
    EXPECT_THROW(engine::KvStore("missing.db", engine::KvStore::Access::kReadOnly), engine::StoreError);
    engine_test::OpenForReading(temp_.path());
    fs::permissions(temp_.path(), fs::perms::owner_write, fs::perm_options::remove);
    EXPECT_EQ(engine_test::RunWithoutWriteRights([]() -> std::string {
                  const engine::KvStore store(engine::KvStore::kDefaultFileName, engine::KvStore::Access::kReadOnly);
                  // An absent key must also be answered without writing. The lambda returns an
                  // empty string on success and a description otherwise.
                  if (store.Get("1_GM") != "manager" || store.Has("1_bytes")) {
                      return "the values differ";
                  }
                  // Writing as the user was never possible; reading must not have needed it.
                  try {
                      engine::KvStore writable;
                      return "opened for writing";
                  } catch (const engine::StoreError&) {
                  }
                  return "";
              }),
              "");
}

TEST_F(KvStoreTest, ReadingOnlyAStoreWithoutValuesFindsNoneAndRefusesWrites)
{
    // A file of zero bytes opens as a store that holds nothing, unlike a missing file, which is
    // refused.
    temp_.Put("empty.db", "");
    engine::KvStore store("empty.db", engine::KvStore::Access::kReadOnly);
    EXPECT_EQ(store.Get("1_GM"), std::nullopt);
    EXPECT_FALSE(store.Has("1_GM"));
    EXPECT_THROW(store.Set("1_GM", "x"), engine::StoreError);
    // Neither the lookups nor the refused Set may have added a byte.
    EXPECT_EQ(temp_.Get("empty.db"), "");
}

}  // namespace
