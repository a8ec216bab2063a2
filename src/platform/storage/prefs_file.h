#pragma once

#include <filesystem>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>

#include "platform/storage/prefs_store.h"

struct sqlite3;
struct sqlite3_stmt;

namespace sudsway::platform {

class PrefsFileError : public std::runtime_error {
public:
    PrefsFileError(const std::string& reason, bool corrupt) : std::runtime_error(reason), isCorrupt(corrupt) {}

    /// The content is at fault, not the disk.
    bool isCorrupt;
};

/// The SQLite file behind PrefsStore, and the lock on its folder. Its operations throw PrefsFileError, and connect
/// anew after a failure.
class PrefsFile {
public:
    using Keys = std::set<std::string, std::less<>>;

    static constexpr std::string_view kName = "saves.db";

    /// Throws DataFolderInUse.
    explicit PrefsFile(const std::filesystem::path& folder);
    PrefsFile(const PrefsFile&) = delete;
    PrefsFile& operator=(const PrefsFile&) = delete;
    ~PrefsFile();

    PrefsStore::Values Load();
    /// Brings `keys` into line with `values` in one transaction, which from then on survives the process.
    void Commit(const PrefsStore::Values& values, const Keys& keys);
    /// Makes what was committed survive a power cut too.
    void Sync();
    /// Moves the file out of the way, and returns its new name.
    std::filesystem::path SetAside();

private:
    struct Release {
        void operator()(sqlite3* database) const;
        void operator()(sqlite3_stmt* statement) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, Release>;

    void LockFolder();
    void Connect(std::string_view uriOptions);
    void ConnectForWriting();
    /// Closes without touching the files.
    void Abandon();
    PrefsStore::Values ReadAll();
    void Write(const std::string& key, const PrefsStore::Value* value);
    Statement Prepare(const char* sql);
    void Execute(const char* sql);
    static int Check(int status);

    std::filesystem::path path_;
    int folderLock_ = -1;
    /// Whether the game has seen what the file holds.
    bool isLoaded_ = false;
    std::unique_ptr<sqlite3, Release> database_;
    Statement put_;
    Statement erase_;
};

}  // namespace sudsway::platform
