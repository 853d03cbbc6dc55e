#include "engine/core/kv_store.h"

#include <sqlite3.h>

#include <system_error>

#include "engine/core/data_folder.h"

namespace engine {
namespace {

// Resets a statement and drops its bindings when a call is done with it.
class Use {
public:
    explicit Use(sqlite3_stmt* stmt) : stmt_(stmt) {}
    ~Use()
    {
        sqlite3_reset(stmt_);
        sqlite3_clear_bindings(stmt_);
    }
    Use(const Use&) = delete;
    Use& operator=(const Use&) = delete;

    // Keys and values are bound, never spliced into SQL.
    void BindText(int index, std::string_view text)
    {
        sqlite3_bind_text(stmt_, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    }
    void BindBlob(int index, std::string_view bytes)
    {
        // A null pointer would store NULL, not an empty value.
        sqlite3_bind_blob(stmt_, index, bytes.empty() ? "" : bytes.data(), static_cast<int>(bytes.size()),
                          SQLITE_TRANSIENT);
    }
    int Step() { return sqlite3_step(stmt_); }

private:
    sqlite3_stmt* stmt_;
};

}  // namespace

KvStore::KvStore(std::string_view relative, Access access) : path_(DataPath(relative))
{
    if (access == Access::kReadOnly) {
        OpenForReading();
        return;
    }
    std::error_code ec;
    std::filesystem::create_directories(path_.parent_path(), ec);
    if (ec) {
        throw StoreError("cannot create folder for key-value store " + path_.string() + ": " + ec.message());
    }
    Open(path_.string(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    try {
        // The first read of the file: one that is not a database, or a damaged
        // one, fails here, before anything is written to it.
        CheckIntact();
        Exec("PRAGMA journal_mode=WAL");
        Exec("PRAGMA synchronous=FULL");
        Exec("CREATE TABLE IF NOT EXISTS kv (key TEXT PRIMARY KEY NOT NULL, value BLOB NOT NULL) WITHOUT ROWID");
        PrepareAll();
    } catch (...) {
        Close();
        throw;
    }
}

void KvStore::Open(const std::string& name, int flags)
{
    if (sqlite3_open_v2(name.c_str(), &db_, flags, nullptr) != SQLITE_OK) {
        const std::string why = db_ != nullptr ? sqlite3_errmsg(db_) : "out of memory";
        Close();
        throw StoreError("cannot open key-value store " + path_.string() + ": " + why);
    }
    sqlite3_busy_timeout(db_, 2000);
}

void KvStore::OpenForReading()
{
    if (!std::filesystem::is_regular_file(path_)) {
        throw StoreError("no key-value store " + path_.string());
    }
    try {
        Open(path_.string(), SQLITE_OPEN_READONLY);
        try {
            CheckIntact();
        } catch (const StoreError&) {
            // A database in WAL mode needs its shared-memory file, which a
            // folder that cannot be written cannot get. Nothing can write the
            // file there either, so it is read as it lies.
            Close();
            std::string uri = "file:";
            for (const char c : path_.string()) {
                uri += c == '%' ? "%25" : c == '?' ? "%3f" : c == '#' ? "%23" : std::string(1, c);
            }
            Open(uri + "?immutable=1", SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
            CheckIntact();
        }
        sqlite3_stmt* stmt = Prepare("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'kv'");
        empty_ = sqlite3_step(stmt) != SQLITE_ROW;
        sqlite3_finalize(stmt);
        if (!empty_) {
            PrepareAll();
        }
    } catch (...) {
        Close();
        throw;
    }
}

void KvStore::PrepareAll()
{
    get_ = Prepare("SELECT value FROM kv WHERE key = ?1");
    has_ = Prepare("SELECT 1 FROM kv WHERE key = ?1");
    set_ = Prepare("INSERT INTO kv (key, value) VALUES (?1, ?2) ON CONFLICT (key) DO UPDATE SET value = excluded.value");
    delete_ = Prepare("DELETE FROM kv WHERE key = ?1");
}

KvStore::~KvStore() { Close(); }

void KvStore::Close()
{
    for (sqlite3_stmt** stmt : {&get_, &has_, &set_, &delete_}) {
        sqlite3_finalize(*stmt);
        *stmt = nullptr;
    }
    sqlite3_close(db_);
    db_ = nullptr;
}

void KvStore::Fail(const std::string& what) const
{
    throw StoreError("key-value store " + path_.string() + ": " + what + ": " + sqlite3_errmsg(db_));
}

void KvStore::Exec(const char* sql)
{
    if (sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) != SQLITE_OK) {
        Fail(std::string("cannot run ") + sql);
    }
}

sqlite3_stmt* KvStore::Prepare(const char* sql)
{
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, &stmt, nullptr) != SQLITE_OK) {
        Fail(std::string("cannot prepare ") + sql);
    }
    return stmt;
}

void KvStore::CheckIntact()
{
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db_, "PRAGMA quick_check", -1, &stmt, nullptr) != SQLITE_OK) {
        Fail("not a sound database");
    }
    // Damage comes back as rows of text other than "ok".
    std::string damage;
    int rc = SQLITE_ROW;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        if (text != nullptr && std::string_view(text) != "ok") {
            damage += (damage.empty() ? "" : "; ") + std::string(text);
        }
    }
    sqlite3_finalize(stmt);
    if (rc != SQLITE_DONE) {
        Fail("not a sound database");
    }
    if (!damage.empty()) {
        throw StoreError("key-value store " + path_.string() + " is damaged: " + damage);
    }
}

std::optional<std::string> KvStore::Get(std::string_view key) const
{
    if (empty_) {
        return std::nullopt;
    }
    Use use(get_);
    use.BindText(1, key);
    const int rc = use.Step();
    if (rc == SQLITE_DONE) {
        return std::nullopt;
    }
    if (rc != SQLITE_ROW) {
        Fail("cannot read key");
    }
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(get_, 0));
    const int size = sqlite3_column_bytes(get_, 0);
    return bytes == nullptr ? std::string() : std::string(bytes, static_cast<size_t>(size));
}

bool KvStore::Has(std::string_view key) const
{
    if (empty_) {
        return false;
    }
    Use use(has_);
    use.BindText(1, key);
    const int rc = use.Step();
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) {
        Fail("cannot read key");
    }
    return rc == SQLITE_ROW;
}

void KvStore::Set(std::string_view key, std::string_view value)
{
    if (empty_) {
        throw StoreError("key-value store " + path_.string() + " is open for reading only");
    }
    Use use(set_);
    use.BindText(1, key);
    use.BindBlob(2, value);
    if (use.Step() != SQLITE_DONE) {
        Fail("cannot write key");
    }
}

bool KvStore::Delete(std::string_view key)
{
    if (empty_) {
        throw StoreError("key-value store " + path_.string() + " is open for reading only");
    }
    Use use(delete_);
    use.BindText(1, key);
    if (use.Step() != SQLITE_DONE) {
        Fail("cannot delete key");
    }
    return sqlite3_changes(db_) > 0;
}

void KvStore::Transaction(const std::function<void()>& writes)
{
    // Savepoints nest; the outermost one is the transaction itself, and its
    // RELEASE is the commit.
    Exec("SAVEPOINT batch");
    ++depth_;
    try {
        writes();
        Exec("RELEASE batch");
        --depth_;
    } catch (...) {
        --depth_;
        // ROLLBACK always ends the whole transaction, even after a failed commit;
        // an inner savepoint undoes only its own part.
        if (sqlite3_get_autocommit(db_) == 0) {
            sqlite3_exec(db_, depth_ == 0 ? "ROLLBACK" : "ROLLBACK TO batch; RELEASE batch", nullptr, nullptr,
                         nullptr);
        }
        throw;
    }
}

}  // namespace engine
