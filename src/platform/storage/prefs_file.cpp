/*
 * Keeps a map of typed values in an SQLite file and holds an exclusive lock on the folder around
 * it. Load reads the file through a read-only connection and closes it again; the first Commit or
 * Sync opens another for writing, whose prepared statements serve later commits. A filled put_
 * marks that connection as ready, and Abandon clears it after a failed commit, so the next one
 * starts over. Check turns a failing SQLite status into a PrefsFileError and tells corruption from
 * other trouble.
 */
#include "platform/storage/prefs_file.h"

#include <cerrno>
#include <limits>
#include <utility>

#include <fcntl.h>
#include <fmt/format.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include "platform/text/strings.h"

namespace sudsway::platform {
namespace {

namespace fs = std::filesystem;

fs::path JournalOf(fs::path database) {
    return database.concat("-wal");
}

bool Exists(const fs::path& path) {
    std::error_code ignored;
    return fs::exists(path, ignored);
}

// SQLite returns a null pointer for an empty value, hence the test. The explicit length keeps zero
// bytes inside a text.
std::string TextAt(sqlite3_stmt* row, int column) {
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(row, column));
    return bytes ? std::string(bytes, sqlite3_column_bytes(row, column)) : std::string();
}

PrefsStore::Value ValueAt(sqlite3_stmt* row, int column) {
    switch (sqlite3_column_type(row, column)) {
        case SQLITE_INTEGER: return sqlite3_column_int(row, column);
        case SQLITE_FLOAT: return static_cast<float>(sqlite3_column_double(row, column));
        // That is how SQLite keeps a NaN.
        case SQLITE_NULL: return std::numeric_limits<float>::quiet_NaN();
        default: return TextAt(row, column);
    }
}

int BindText(sqlite3_stmt* statement, int index, const std::string& text) {
    // SQLITE_TRANSIENT makes SQLite copy the text, so the string need not outlive the call.
    return sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

int BindValue(sqlite3_stmt* statement, int index, const PrefsStore::Value& value) {
    if (const int* whole = std::get_if<int>(&value)) return sqlite3_bind_int(statement, index, *whole);
    if (const float* real = std::get_if<float>(&value)) return sqlite3_bind_double(statement, index, *real);
    return BindText(statement, index, std::get<std::string>(value));
}

}  // namespace

void PrefsFile::Release::operator()(sqlite3* database) const {
    sqlite3_close_v2(database);
}

void PrefsFile::Release::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

PrefsFile::PrefsFile(const fs::path& folder) : path_(folder / kName) {
    LockFolder();
}

PrefsFile::~PrefsFile() {
    // The statements go first, since close_v2 puts off the closing while one is alive. The lock
    // goes last, because closing may still move the journal into the main file.
    put_.reset();
    erase_.reset();
    database_.reset();
    if (folderLock_ >= 0) close(folderLock_);
}

/// Locks the folder itself, which works where no file can be made, and ends with the process however it ends.
void PrefsFile::LockFolder() {
    if (folderLock_ >= 0) return;
    const fs::path folder = path_.parent_path();
    std::error_code ignored;
    fs::create_directories(folder, ignored);
    folderLock_ = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // Only a lock held elsewhere throws. A folder that could not be opened leaves -1, and
    // ConnectForWriting tries again.
    if (folderLock_ >= 0 && flock(folderLock_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(std::exchange(folderLock_, -1));
        throw DataFolderInUse(fmt::format("Another copy of the game is using {}.", folder.string()));
    }
}

PrefsStore::Values PrefsFile::Load() {
    PrefsStore::Values values;
    // A journal beside the file can hold the newest commits, so it must be read too; without one
    // the file is complete by itself. A missing file leaves isLoaded_ false.
    if (Exists(path_)) {
        // Read-only, so that it works on a full or protected disk and leaves a corrupt file exactly as it is.
        Connect(Exists(JournalOf(path_)) ? "mode=ro&vfs=unix-none" : "mode=ro&immutable=1");
        try {
            values = ReadAll();
        } catch (const PrefsFileError&) {
            Abandon();
            throw;
        }
        Abandon();
        isLoaded_ = true;
    }
    return values;
}

// With keys {a, b} and values {a: 1}, a is written and b, which has no value any more, is deleted.
void PrefsFile::Commit(const PrefsStore::Values& values, const Keys& keys) {
    try {
        if (!put_) ConnectForWriting();
        Execute("BEGIN");
        for (const std::string& key : keys) {
            const auto entry = values.find(key);
            Write(key, entry == values.end() ? nullptr : &entry->second);
        }
        Execute("COMMIT");
    } catch (const PrefsFileError&) {
        // Closing the connection also rolls back the open transaction, so a failed commit leaves
        // no half of itself behind.
        Abandon();
        throw;
    }
}

void PrefsFile::Sync() {
    // An empty commit opens the connection when there is none, so that there is a journal to sync.
    if (!put_) Commit({}, {});
    sqlite3_file* journal = nullptr;
    Check(sqlite3_file_control(database_.get(), "main", SQLITE_FCNTL_JOURNAL_POINTER, &journal));
    // With synchronous = NORMAL a commit in WAL mode does not sync the journal, so it is done here
    // by hand.
    if (journal && journal->pMethods) Check(journal->pMethods->xSync(journal, SQLITE_SYNC_NORMAL));
}

fs::path PrefsFile::SetAside() {
    Abandon();
    fs::path aside;
    // Takes the first free number: if corrupt-1 exists, the name ends in corrupt-2.
    for (int number = 1; aside.empty() || Exists(aside); ++number) {
        aside = fmt::format("{}.corrupt-{}", path_.string(), number);
    }
    std::error_code error;
    // The journal goes first, and a failure stops there. Left behind, it would lie beside the next
    // database of the same name.
    if (Exists(JournalOf(path_))) fs::rename(JournalOf(path_), JournalOf(aside), error);
    if (!error) fs::rename(path_, aside, error);
    if (error) throw PrefsFileError("the corrupt file cannot be set aside: " + error.message(), false);
    return aside;
}

void PrefsFile::Connect(std::string_view uriOptions) {
    const std::string uri = fmt::format("file:{}?{}", UrlEscape(path_.string()), uriOptions);
    sqlite3* database = nullptr;
    // The flags allow the most, and the mode in the URI narrows them.
    const int status =
        sqlite3_open_v2(uri.c_str(), &database, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_URI, nullptr);
    // Even a failed open can return a handle that needs closing, so it is owned before the status
    // is checked.
    database_.reset(database);
    Check(status);
    // The folder is ours alone, which spares a shared index file and locking on every commit.
    Execute("PRAGMA locking_mode = EXCLUSIVE");
}

void PrefsFile::ConnectForWriting() {
    try {
        LockFolder();
    } catch (const DataFolderInUse& inUse) {
        // Callers that save handle PrefsFileError alone, so the lock's exception is translated.
        throw PrefsFileError(inUse.what(), false);
    }
    Connect("mode=rwc");
    // After a failed Load memory began empty, and saving it over existing rows would mix two
    // states. A new file has no rows and passes.
    if (!isLoaded_ && !ReadAll().empty()) {
        throw PrefsFileError("it holds progress that could not be read at the start", false);
    }
    // Set before the first write, or a later reconnection would refuse the rows that this run
    // saved itself.
    isLoaded_ = true;
    // The value column has no type, so SQLite converts nothing and ValueAt finds the type that
    // BindValue stored.
    Execute(
        "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
        "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY, value) WITHOUT ROWID");
    erase_ = Prepare("DELETE FROM prefs WHERE key = ?");
    // Prepared last, because Commit and Sync take put_ as the sign that everything above
    // succeeded.
    put_ = Prepare("INSERT OR REPLACE INTO prefs VALUES (?, ?)");
}

void PrefsFile::Abandon() {
    // Otherwise the close could copy the journal into the main file and delete it.
    if (database_) sqlite3_db_config(database_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    put_.reset();
    erase_.reset();
    database_.reset();
}

PrefsStore::Values PrefsFile::ReadAll() {
    const Statement verdict = Prepare("PRAGMA quick_check(1)");
    Check(sqlite3_step(verdict.get()));
    if (TextAt(verdict.get(), 0) != "ok") Check(SQLITE_CORRUPT);

    PrefsStore::Values values;
    const Statement tables = Prepare("SELECT 1 FROM sqlite_schema");
    // A new file has no tables and counts as empty. One with tables but without prefs fails in the
    // next Prepare, as corrupt.
    if (Check(sqlite3_step(tables.get())) != SQLITE_ROW) return values;
    const Statement rows = Prepare("SELECT key, value FROM prefs");
    while (Check(sqlite3_step(rows.get())) == SQLITE_ROW) values.emplace(TextAt(rows.get(), 0), ValueAt(rows.get(), 1));
    return values;
}

void PrefsFile::Write(const std::string& key, const PrefsStore::Value* value) {
    sqlite3_stmt* statement = value ? put_.get() : erase_.get();
    Check(BindText(statement, 1, key));
    if (value) Check(BindValue(statement, 2, *value));
    Check(sqlite3_step(statement));
    // A statement that has been stepped takes no new bindings until it is reset. After a throw
    // above, Abandon finalizes it instead.
    sqlite3_reset(statement);
}

PrefsFile::Statement PrefsFile::Prepare(const char* sql) {
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(database_.get(), sql, -1, &statement, nullptr));
    return Statement(statement);
}

void PrefsFile::Execute(const char* sql) {
    Check(sqlite3_exec(database_.get(), sql, nullptr, nullptr, nullptr));
}

// Hands a good status back, so that callers can tell a row from the end.
int PrefsFile::Check(int status) {
    if (status == SQLITE_OK || status == SQLITE_ROW || status == SQLITE_DONE) return status;
    // The statements are fixed, so a plain error means that the table is not what it should be.
    const bool isCorrupt = status == SQLITE_CORRUPT || status == SQLITE_NOTADB || status == SQLITE_ERROR;
    throw PrefsFileError(sqlite3_errstr(status), isCorrupt);
}

}  // namespace sudsway::platform
