#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// A failure of the key-value store: a file that is not a sound database, a write
// that did not happen. The message names the database file.
class StoreError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The key-value save store: one SQLite database in the data folder, created on
// first use, holding whole values by string key. Values are stored as bytes,
// exactly as given. The database runs in WAL mode with synchronous=FULL, so a
// finished Set or Transaction survives a crash or power cut, and a crash in the
// middle of one leaves the store as it was before.
class KvStore {
public:
    static constexpr std::string_view kDefaultFileName = "pennantry.db";

    enum class Access {
        kReadWrite,
        // Reading only, which also works in a folder or on a disk that cannot
        // be written: nothing is created or changed, and every write fails.
        kReadOnly,
    };

    // Opens `relative` in the data folder, creating it for reading and
    // writing. A file that is not a database, or a damaged one, gives
    // StoreError and is left untouched; so does a missing file to read.
    explicit KvStore(std::string_view relative = kDefaultFileName, Access access = Access::kReadWrite);
    ~KvStore();
    KvStore(const KvStore&) = delete;
    KvStore& operator=(const KvStore&) = delete;

    std::optional<std::string> Get(std::string_view key) const;
    void Set(std::string_view key, std::string_view value);
    bool Has(std::string_view key) const;
    // Returns whether the key was there.
    bool Delete(std::string_view key);

    // Runs `writes` as one transaction: all of its changes are kept, or, if it
    // throws (the exception goes on to the caller) or the commit fails, none.
    // Transactions may nest; an inner one that throws undoes only its own part.
    void Transaction(const std::function<void()>& writes);

    const std::filesystem::path& Path() const { return path_; }

private:
    void Open(const std::string& name, int flags);
    void OpenForReading();
    void Close();
    void CheckIntact();
    void Exec(const char* sql);
    void PrepareAll();
    sqlite3_stmt* Prepare(const char* sql);
    [[noreturn]] void Fail(const std::string& what) const;

    std::filesystem::path path_;
    sqlite3* db_ = nullptr;
    // Prepared once; reset after every use.
    sqlite3_stmt* get_ = nullptr;
    sqlite3_stmt* has_ = nullptr;
    sqlite3_stmt* set_ = nullptr;
    sqlite3_stmt* delete_ = nullptr;
    int depth_ = 0;  // open Transaction calls
    bool empty_ = false;  // read only, and the file holds no table yet
};

}  // namespace engine
