#include <csignal>
#include <fstream>

#include <sys/resource.h>
#include <unistd.h>

#include "core/save/player_data.h"
#include "platform/storage/prefs_store.h"
#include "playtest/finger.h"
#include "playtest/player.h"
#include "playtest/session.h"
#include "robustness/runs.h"
#include "support/full_disk.h"
#include "support/test_app.h"

namespace sudsway::robustness {
namespace {

namespace fs = std::filesystem;
using playtest::Failure;
using playtest::Session;
using test::FullDisk;

constexpr std::string_view kWarning = "cannot be saved";

/// Takes the right to write from the folder and what it holds. One who may write anyway, as root may, gets a folder
/// beneath a plain file instead, which cannot be made at all; either way the game can read nothing new into it.
fs::path MakeUnwritable(const fs::path& folder) {
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        fs::permissions(entry.path(), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    }
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
    if (access(folder.c_str(), W_OK) != 0) return folder;
    const fs::path blocker = folder.parent_path() / "blocker";
    std::ofstream(blocker) << "a file, not a folder";
    return blocker / "data";
}

/// Plays `levels` levels to their end, and throws unless the game says at some point that it cannot save.
void PlayUnsaved(Session& session, int levels, std::string_view where) {
    bool warned = false;
    session.onCommit = [&] { warned = warned || playtest::ShowsText(kWarning); };
    const int level = core::PlayerData::CurrentLevel();
    playtest::PlayLevels(session, levels, playtest::Style::Good);
    session.onCommit = nullptr;
    if (core::PlayerData::CurrentLevel() < level + levels) {
        throw Failure(fmt::format("{}: the game did not play on past level {}", where, level + 1));
    }
    if (!warned) throw Failure(fmt::format("{}: nobody was told that the progress cannot be saved", where));
    if (PrefsStore::health() != PrefsStore::Health::CannotSave) throw Failure(fmt::format("{}: saving worked", where));
}

}  // namespace

void RunUnsavable(const RunOptions& options) {
    const test::TempDir root;
    const fs::path folder = root.path() / "data";
    const int levels = std::max(static_cast<int>(options.length), 1);
    int level = 0;
    {
        Session session({.dataDir = folder, .seed = options.seed});
        session.Boot();
        playtest::PlayLevels(session, 1, playtest::Style::Good);
        {
            const FullDisk full;
            PlayUnsaved(session, levels, "on a full disk");
        }
        // Once there is room again, what was played on the full disk is kept.
        level = core::PlayerData::CurrentLevel();
        session.Wait(2);
        if (PrefsStore::health() != PrefsStore::Health::Good) throw Failure("saving did not work again");
        session.Quit();
    }
    {
        Session session({.dataDir = folder, .seed = options.seed + 1});
        session.Boot();
        if (core::PlayerData::CurrentLevel() != level) {
            throw Failure(fmt::format("level {} was saved once there was room, but level {} opened", level + 1,
                                      core::PlayerData::LevelNumber()));
        }
        session.Quit();
    }
    const fs::path unwritable = MakeUnwritable(folder);
    {
        Session session({.dataDir = unwritable, .seed = options.seed + 2});
        session.Boot();
        if (unwritable == folder && core::PlayerData::CurrentLevel() != level) {
            throw Failure("the progress in a read-only folder was not read");
        }
        PlayUnsaved(session, levels, "in a read-only folder");
        session.Quit();
    }
    fs::permissions(folder, fs::perms::owner_all);
}

}  // namespace sudsway::robustness
