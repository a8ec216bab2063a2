/*
 * Holds the saved values in memory and passes the changes on to a PrefsFile. Setters and deletions
 * update the map and note the key in changed_; at the commit phase of a frame, Run calls Save,
 * which writes the noted keys together. File operations go through Attempt, which replaces a
 * corrupt file and otherwise records the failure in isFailing_ for a later retry. Flush, a pause
 * and the destructor also ask for a sync to the disk.
 */
#include "platform/storage/prefs_store.h"

#include <optional>

#include "platform/log.h"
#include "platform/scene/app.h"
#include "platform/scene/time.h"
#include "platform/storage/prefs_file.h"

namespace sudsway::platform {
namespace {

constexpr double kRetrySeconds = 1;

class PrefsSystem final : public System {
public:
    PrefsSystem() {
        const std::filesystem::path& folder = App::Current().config().dataDir;
        // Without a folder file_ stays empty, MarkChanged notes nothing, and Save therefore
        // returns before it would use the file.
        if (folder.empty()) return;
        file_.emplace(folder);
        // If the file is corrupt, the second Load finds none and returns an empty map.
        // DataFolderInUse comes from the line above and passes through to the caller.
        Attempt([this] { values_ = file_->Load(); });
    }

    ~PrefsSystem() override { Save(true); }

    const PrefsStore::Values& values() const { return values_; }

    PrefsStore::Health health() const {
        // A failure that is still going on outranks the fresh start.
        if (isFailing_) return PrefsStore::Health::CannotSave;
        return startedFresh_ ? PrefsStore::Health::StartedFresh : PrefsStore::Health::Good;
    }

    template <typename Stored>
    const Stored* Find(std::string_view key) const {
        const auto entry = values_.find(key);
        return entry == values_.end() ? nullptr : std::get_if<Stored>(&entry->second);
    }

    template <typename Stored, typename Given>
    void Set(std::string_view key, Given value) {
        // The type counts too: a key that holds the int 1 is written again when set to the float
        // 1. An equal value costs no disk write.
        if (const Stored* held = Find<Stored>(key); held && *held == value) return;
        MarkChanged(key);
        values_.insert_or_assign(std::string(key), Stored(value));
    }

    void Delete(std::string_view key) {
        const auto entry = values_.find(key);
        if (entry == values_.end()) return;
        // Noted before the erase, since the key may be a view of the very string that the entry
        // owns.
        MarkChanged(key);
        values_.erase(entry);
    }

    void DeleteAll() {
        // The keys are collected from the map, so this has to come before the clear.
        MarkAllChanged();
        values_.clear();
    }

    void Run(Phase phase) override {
        if (phase != Phase::Commit) return;
        // A paused app may never run again.
        const bool isPaused = App::Current().isPaused();
        // After a failure at 10.0 seconds the next try waits until 11.0, unless the app is paused.
        if (isFailing_ && !isPaused && Time::SinceStartup() < nextRetry_) return;
        Save(isPaused);
        if (isFailing_) nextRetry_ = Time::SinceStartup() + kRetrySeconds;
    }

    void Save(bool durably) {
        // Failure counts here as well: if Commit worked but Sync did not, changed_ is already
        // empty, and without this an ordinary frame would never repeat the sync.
        const bool mustSync = (durably || isFailing_) && isUnsynced_;
        if (changed_.empty() && !mustSync) return;
        const bool saved = Attempt([&] {
            // Tested anew on each run, because ReplaceCorruptFile refills changed_ between the
            // first and the second.
            if (!changed_.empty()) file_->Commit(values_, changed_);
            changed_.clear();
            if (!mustSync) return;
            file_->Sync();
            isUnsynced_ = false;
        });
        // The exchange logs the recovery once, just as Attempt logs only the first of several
        // failures in a row.
        if (saved && std::exchange(isFailing_, false)) Log::Info("Saving works again.");
    }

private:
    void MarkChanged(std::string_view key) {
        if (!file_) return;
        changed_.emplace(key);
        isUnsynced_ = true;
    }

    void MarkAllChanged() {
        for (const auto& [key, value] : values_) MarkChanged(key);
    }

    /// Runs `operation` on the file; when that proves corrupt, once more on a new one.
    bool Attempt(const std::function<void()>& operation) {
        try {
            // The inner handler may throw as well, from SetAside or from the second run. The outer
            // try catches that, so corruption is handled once per call and cannot loop.
            try {
                operation();
            } catch (const PrefsFileError& error) {
                if (!error.isCorrupt) throw;
                ReplaceCorruptFile();
                operation();
            }
            return true;
        } catch (const PrefsFileError& error) {
            if (!std::exchange(isFailing_, true)) Log::Error("Cannot save to {}: {}", PrefsFile::kName, error.what());
            return false;
        }
    }

    void ReplaceCorruptFile() {
        Log::Error("The save file is corrupt and was set aside as {}", file_->SetAside().string());
        // In the middle of a run nothing is lost, since memory holds it all.
        startedFresh_ = startedFresh_ || values_.empty();
        // The new file starts empty, so every value in memory has to be written again. Deletions
        // still waiting stay noted and do no harm.
        MarkAllChanged();
    }

    PrefsStore::Values values_;
    std::optional<PrefsFile> file_;
    // Keys set or deleted since the last successful commit.
    PrefsFile::Keys changed_;
    double nextRetry_ = 0;
    // True from a change until a sync succeeds, thus also while the change is committed but not
    // yet synced.
    bool isUnsynced_ = false;
    bool isFailing_ = false;
    bool startedFresh_ = false;
};

PrefsSystem& Prefs() {
    return System::Get<PrefsSystem>();
}

}  // namespace

void PrefsStore::Open() {
    // Getting the system is enough, since its constructor loads the file.
    Prefs();
}

PrefsStore::Health PrefsStore::health() {
    return Prefs().health();
}

int PrefsStore::GetInt(std::string_view key, int fallback) {
    const int* value = Prefs().Find<int>(key);
    return value ? *value : fallback;
}

float PrefsStore::GetFloat(std::string_view key, float fallback) {
    const float* value = Prefs().Find<float>(key);
    return value ? *value : fallback;
}

std::string PrefsStore::GetString(std::string_view key, std::string_view fallback) {
    const std::string* value = Prefs().Find<std::string>(key);
    return value ? *value : std::string(fallback);
}

bool PrefsStore::HasKey(std::string_view key) {
    // True for a value of whichever type, even where a getter of another type would return its
    // fallback.
    return All().contains(key);
}

const PrefsStore::Values& PrefsStore::All() {
    return Prefs().values();
}

void PrefsStore::SetInt(std::string_view key, int value) {
    Prefs().Set<int>(key, value);
}

void PrefsStore::SetFloat(std::string_view key, float value) {
    Prefs().Set<float>(key, value);
}

void PrefsStore::SetString(std::string_view key, std::string_view value) {
    Prefs().Set<std::string>(key, value);
}

void PrefsStore::DeleteKey(std::string_view key) {
    Prefs().Delete(key);
}

void PrefsStore::DeleteAll() {
    Prefs().DeleteAll();
}

void PrefsStore::Flush() {
    Prefs().Save(true);
}

}  // namespace sudsway::platform
