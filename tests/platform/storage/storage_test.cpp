/*
 * Runs the preference store and the data files against a real temporary folder, including full
 * disks, damaged files and killed processes. A TestApp in its own scope stands for one run of the
 * program: leaving the scope writes out pending values and closes the store, and the next TestApp
 * reads back what reached the disk. FullDisk makes writes fail for as long as it is in scope.
 */
#include <atomic>
#include <csignal>
#include <random>
#include <thread>

#include <gtest/gtest.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/storage/files.h"
#include "platform/storage/prefs_store.h"
#include "support/full_disk.h"
#include "support/test_app.h"

namespace sudsway::platform {
namespace {

namespace fs = std::filesystem;
using test::FullDisk;
using test::TestApp;

class Storage : public testing::Test {
protected:
    void SaveLevel(int level) {
        TestApp t(config);
        PrefsStore::SetInt("level", level);
    }

    int SavedLevel() {
        TestApp t(config);
        return PrefsStore::GetInt("level");
    }

    test::TempDir root;
    // The name holds characters with a meaning in URIs and format strings, so a path that is not
    // passed on literally or escaped would miss the file. Members initialise in the order
    // declared, and config depends on this one.
    const fs::path folder = root.path() / "odd ?%# name";
    const fs::path saveFile = folder / "saves.db";
    const AppConfig config{.dataDir = folder};
};

TEST_F(Storage, ValuesKeepTheirTypesAcrossARestart) {
    PrefsStore::Values written;
    {
        TestApp t(config);
        PrefsStore::SetInt("cleared", 1);
        t.Step();
        PrefsStore::DeleteAll();
        PrefsStore::SetInt("deleted", 1);
        PrefsStore::SetInt("retyped", 2);
        // Stepping saves these values first, so the deletion and the change of type below act on
        // stored entries.
        t.Step();
        PrefsStore::DeleteKey("deleted");
        PrefsStore::SetFloat("retyped", 2);
        PrefsStore::SetString("digits", "007");
        PrefsStore::SetString("", "");
        // The explicit length keeps the bytes after the NUL, and the key must be stored as text,
        // not run as SQL.
        PrefsStore::SetString("'; DROP TABLE prefs", std::string("a\0\xFF", 3));
        written = PrefsStore::All();
    }
    TestApp t(config);
    EXPECT_EQ(PrefsStore::All(), written);
    EXPECT_EQ(written.size(), 4u);
    EXPECT_EQ(PrefsStore::GetInt("retyped", -1), -1);
    EXPECT_EQ(PrefsStore::health(), PrefsStore::Health::Good);
}

TEST_F(Storage, AnUnchangedValueWritesNothing) {
    TestApp t(config);
    PrefsStore::SetString("name", "Pat");
    PrefsStore::Flush();
    // A write would fail now and spoil the health, so Good proves that none was tried.
    const FullDisk full;
    PrefsStore::SetString("name", "Pat");
    t.Step();
    EXPECT_EQ(PrefsStore::health(), PrefsStore::Health::Good);
}

TEST_F(Storage, ACorruptFileIsSetAsideWhole) {
    int number = 0;
    // Damages the file from its first byte, then with the first 4096 bytes intact, which takes a
    // file at least that long.
    for (const std::size_t keptBytes : {0, 4096}) {
        SaveLevel(7);
        std::string damaged = ReadFile(saveFile).value();
        std::fill(damaged.begin() + keptBytes, damaged.end(), 'x');
        WriteFileAtomically(saveFile, damaged);
        {
            TestApp t(config);
            EXPECT_TRUE(PrefsStore::All().empty());
            EXPECT_EQ(PrefsStore::health(), PrefsStore::Health::StartedFresh);
            EXPECT_EQ(t.log.Count("set aside"), 1);
            PrefsStore::SetInt("level", 1);
        }
        EXPECT_EQ(ReadFile(fmt::format("{}.corrupt-{}", saveFile.string(), ++number)), damaged);
        EXPECT_EQ(SavedLevel(), 1);
    }
}

TEST_F(Storage, AFullDiskPlaysOnAndCatchesUp) {
    SaveLevel(7);
    {
        TestApp t(config);
        for (const int level : {8, 9}) {
            {
                // The value goes on changing in memory through both outages, 7 to 8 to 9, and each
                // outage is logged once although it lasts five seconds.
                const FullDisk full;
                PrefsStore::SetInt("level", PrefsStore::GetInt("level") + 1);
                t.Run(5);
            }
            EXPECT_EQ(PrefsStore::GetInt("level"), level);
            EXPECT_EQ(PrefsStore::health(), PrefsStore::Health::CannotSave);
            t.Run(2);
            EXPECT_EQ(PrefsStore::health(), PrefsStore::Health::Good);
        }
        EXPECT_EQ(t.log.Count("Cannot save"), 2);
    }
    EXPECT_EQ(SavedLevel(), 9);
}

TEST_F(Storage, AProtectedFolderIsStillRead) {
    SaveLevel(7);
    fs::permissions(root.path(), fs::perms(0755));
    fs::permissions(saveFile, fs::perms(0444));
    fs::permissions(folder, fs::perms(0555));
    const auto play = [&] {
        constexpr uid_t kNobody = 65534;
        // Root ignores permission bits, so the child process gives up its rights first. Exit code
        // 8 means both that 7 was read and raised and that saving was refused.
        if (geteuid() == 0 && seteuid(kNobody) != 0) _exit(1);
        TestApp t(config);
        PrefsStore::SetInt("level", PrefsStore::GetInt("level") + 1);
        t.Step();
        _exit(PrefsStore::health() == PrefsStore::Health::CannotSave ? PrefsStore::GetInt("level") : 0);
    };
    EXPECT_EXIT(play(), testing::ExitedWithCode(8), "");
    fs::permissions(folder, fs::perms::owner_all);
}

TEST_F(Storage, ASaveThatWasNeverReadIsNotOverwritten) {
    SaveLevel(7);
    // Hides the save while the app starts and sets a value, then puts it back before the app ends
    // and writes.
    fs::rename(saveFile, root.path() / "away");
    {
        TestApp t(config);
        PrefsStore::SetInt("level", 1);
        fs::rename(root.path() / "away", saveFile);
    }
    EXPECT_EQ(SavedLevel(), 7);
}

TEST_F(Storage, ASecondCopyIsRefused) {
    TestApp first(config);
    PrefsStore::Open();
    TestApp second(config);
    EXPECT_THROW(PrefsStore::Open(), DataFolderInUse);
}

struct Progress {
    std::atomic<int> framesEnded;
    std::atomic<int> flushed;
};

/// Every frame moves "first", "bulk" and "last" on together, and some frames flush before that.
[[noreturn]] void WriteUntilKilled(const AppConfig& config, Progress& progress) {
    TestApp t(config);
    for (int frame = PrefsStore::GetInt("last") + 1;; ++frame) {
        if (frame % 50 == 0) {
            PrefsStore::SetInt("flushed", frame);
            PrefsStore::Flush();
            // Recorded after Flush has returned, so the parent may demand at least this frame from
            // the disk; framesEnded follows Step in the same way.
            progress.flushed = frame;
        }
        PrefsStore::SetInt("first", frame);
        // The size follows from the frame number, as in 10 % 7 * 9000 = 27000, so a save mixed
        // from two frames gives itself away.
        PrefsStore::SetString("bulk", std::string(frame % 7 * 9000, 'b'));
        PrefsStore::SetInt("last", frame);
        t.Step();
        progress.framesEnded = frame;
    }
}

TEST_F(Storage, AKilledProcessLeavesAWholeFrame) {
    void* shared = mmap(nullptr, sizeof(Progress), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    Progress& progress = *new (shared) Progress();
    std::mt19937 random(1);
    for (int round = 0; round < 40 || progress.flushed == 0; ++round) {
        ASSERT_LT(round, 1000);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) WriteUntilKilled(config, progress);
        // The upper bound grows by a millisecond a round, so kills can land during start-up as
        // well as deep in the writing.
        std::this_thread::sleep_for(std::chrono::microseconds(random() % (1000 * (round + 1))));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);

        TestApp t(config);
        const int frame = PrefsStore::GetInt("last");
        ASSERT_EQ(PrefsStore::health(), PrefsStore::Health::Good) << "round " << round;
        EXPECT_EQ(PrefsStore::GetInt("first"), frame);
        EXPECT_EQ(PrefsStore::GetString("bulk").size(), frame % 7 * 9000u);
        // The child may die after saving a frame and before recording it, so the disk can be ahead
        // but not behind.
        EXPECT_GE(frame, progress.framesEnded);
        EXPECT_GE(PrefsStore::GetInt("flushed"), progress.flushed);
    }
    munmap(shared, sizeof(Progress));
}

TEST_F(Storage, DataFilesStayInTheirFolder) {
    for (const AppConfig& each : {config, AppConfig{}}) {
        TestApp t(each);
        for (const char* name : {"plain_name", "../up", "/tmp/absolute", "..", ""}) {
            EXPECT_FALSE(DataFiles::Read(name));
            DataFiles::Write(name, "old and long");
            DataFiles::Write(name, "new");
            EXPECT_EQ(DataFiles::Read(name), "new");
            EXPECT_EQ(DataFiles::PathOf(name).lexically_normal().parent_path(), each.dataDir);
            DataFiles::Delete(name);
            EXPECT_FALSE(DataFiles::Exists(name));
        }
    }
}

TEST_F(Storage, AFailedReplacementKeepsTheOldFile) {
    WriteFileAtomically(folder / "queue", "old");
    {
        const FullDisk full;
        EXPECT_THROW(WriteFileAtomically(folder / "queue", "new"), FileError);
    }
    EXPECT_EQ(ReadFile(folder / "queue"), "old");
    // A leftover temporary file would show up as a second entry.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), {}), 1);
}

}  // namespace
}  // namespace sudsway::platform
