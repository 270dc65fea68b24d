/*
 * Stores are written through one object and read back through a fresh one, so what the checks see
 * has really passed through the file. The fixture gives each test its own folder and captures the
 * error log, because many cases check both what survived and how often a problem was reported.
 * Around this, the tests kill a writing process, damage the file, block writes and let two open
 * copies compete. The later ones cover grouped and postponed writes, where a flush only marks a
 * store and the file changes afterwards.
 */
#include <csignal>

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "host/runtime/StoreFile.h"
#include "host/runtime/Stores.h"
#include "support/CapturedLog.h"
#include "support/TempDir.h"

namespace host {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;

/// No file can be written while this lives.
struct FullDisk {
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &limit);
        // Only the soft limit drops to zero. The hard limit stays as it was, since an unprivileged
        // process could not raise it again in the destructor.
        const rlimit none{0, limit.rlim_max};
        setrlimit(RLIMIT_FSIZE, &none);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &limit);
        std::signal(SIGXFSZ, handler);
    }

    // Exceeding the file size limit raises SIGXFSZ, which ends the process by default; when
    // ignored, the write just fails with an error. As a member initializer this runs before the
    // constructor body, so the signal is already ignored when the limit falls.
    void (*handler)(int) = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
};

struct StoresTest : testing::Test {
    void save(const Record& values) const {
        Stores stores(file);
        stores.data("save") = values;
        stores.flush("save");
    }
    // A new Stores is opened on each call, so the result comes from the file and not from values
    // another object still holds in memory.
    Record saved() const { return Stores(file).data("save"); }

    support::CapturedLog log;
    support::TempDir folder;
    fs::path file = folder.path() / "data" / "stores.db";
};

TEST_F(StoresTest, KeepsWhatWasFlushedPrivatelyAndWritesOnlyChanges) {
    const Record values{{"hearts", 5}, {"time", 1800000000123.0}, {"list", List{0.1, "'); DROP", true, nullptr}}};
    {
        Stores stores(file);
        stores.data("save") = values;
        stores.data("other")["x"] = 1;
        // Thirty flushes of an unchanged store all succeed, yet only the first one writes.
        for (int i = 0; i < 30; ++i) EXPECT_TRUE(stores.flush("save"));
        EXPECT_EQ(stores.writes(), 1);
        for (const auto& entry : fs::directory_iterator(file.parent_path())) {
            EXPECT_EQ(entry.status().permissions(), fs::perms::owner_read | fs::perms::owner_write) << entry;
        }
    }
    EXPECT_EQ(saved(), values);
    // "other" was changed but not flushed, and destroying its Stores did not write it.
    EXPECT_TRUE(Stores(file).data("other").empty());
    Stores(file).clear("save");
    EXPECT_TRUE(saved().empty());
}

TEST_F(StoresTest, AKilledWriterLeavesItsLastFlushWhole) {
    for (int round = 1; round <= 6; ++round) {
        std::array<int, 2> channel{};
        ASSERT_EQ(pipe(channel.data()), 0);
        const pid_t writer = fork();
        if (writer == 0) {
            Stores stores(file);
            // Each round continues from the number the killed writer left behind. The length of
            // "bulk" follows n, so n = 7 belongs with 50007 characters and a mix of two flushes
            // would show.
            for (int n = stores.data("save").get("n").integer() + 1;; ++n) {
                stores.data("save") = {{"n", n}, {"bulk", std::string(50'000 + n, 'x')}};
                // The number goes into the pipe only after its flush succeeded, so whatever the
                // parent reads is confirmed as saved. _exit keeps the child from running the
                // parent's test teardown.
                if (!stores.flush("save") || write(channel[1], &n, sizeof n) < 0) _exit(1);
            }
        }
        // With the parent's copy of the write end closed, a read returns 0 once the child has
        // gone, instead of blocking for good.
        close(channel[1]);
        int confirmed = 0;
        for (int i = 0; i < round * 3; ++i) ASSERT_GT(read(channel[0], &confirmed, sizeof confirmed), 0);
        // The kill lands at a different moment each round: after 3 confirmations and at least 150
        // microseconds in the first, after 18 and 900 in the sixth.
        usleep(round * 150);
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);
        close(channel[0]);

        const Record found = saved();
        // The writer may have finished further flushes after the last number read here, so the
        // saved one can be higher but not lower.
        EXPECT_GE(found.get("n").integer(), confirmed);
        EXPECT_EQ(found.get("bulk").text().size(), 50'000 + found.get("n").number());
    }
    EXPECT_THAT(log.errors, ElementsAre());
}

TEST_F(StoresTest, DamagedFilesAreSetAsideAndNeverOverwritten) {
    save({{"bulk", std::string(50'000, 'x')}});
    fs::resize_file(file, 20'480);
    EXPECT_TRUE(saved().empty());
    folder.write(file, "no database");
    save({{"hearts", 2}});

    EXPECT_EQ(saved().get("hearts"), 2);
    // Each damaged file keeps its size under its own name: the cut database its 20480 bytes, the
    // text "no database" its 11.
    EXPECT_EQ(fs::file_size(file.string() + ".damaged"), 20'480U);
    EXPECT_EQ(fs::file_size(file.string() + ".damaged-2"), 11U);
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("stores.db.damaged"), HasSubstr("stores.db.damaged-2")));
}

TEST_F(StoresTest, AHeaderThatForbidsWritingCountsAsDamage) {
    save({{"hearts", 1}});
    constexpr int writeVersion = 18;
    // A single byte is replaced and the rest stays intact. The temporary stream closes at the end
    // of the statement, so the change is in the file before the next save opens it.
    std::fstream(file, std::ios::in | std::ios::out | std::ios::binary).seekp(writeVersion).put(0x7F);
    save({{"hearts", 2}});
    EXPECT_EQ(saved().get("hearts"), 2);
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("stores.db.damaged")));
}

TEST_F(StoresTest, ADamagedStoreIsReportedOnceAndSparesTheOthers) {
    save({{"hearts", 2}});
    StoreFile(file).write("queue", "{\"cut\": ");
    // Both runs find the queue empty, but the log ends up with one message, so the second run does
    // not report the same damage again.
    for (int run = 0; run < 2; ++run) EXPECT_TRUE(Stores(file).data("queue").empty());
    EXPECT_EQ(saved().get("hearts"), 2);
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("\"queue\" is damaged")));
}

TEST_F(StoresTest, AFailedWriteIsLoggedAndTriedAgain) {
    Stores stores(file);
    stores.data("save")["hearts"] = 3;
    {
        const FullDisk full;
        EXPECT_FALSE(stores.flush("save"));
        // The failed store stays pending and update tries it again, without a log line for each
        // attempt. Once the limit is lifted, the later updates write it with no further flush.
        for (int frame = 0; frame < 600; ++frame) stores.update();
    }
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("cannot write")));
    EXPECT_EQ(stores.writes(), 0);
    for (int frame = 0; frame < 600; ++frame) stores.update();
    EXPECT_EQ(saved().get("hearts"), 3);
}

TEST_F(StoresTest, AFullDiskStillGivesTheSave) {
    save({{"level", 40}});
    const FullDisk full;
    EXPECT_EQ(Stores(file).data("save").get("level"), 40);
}

TEST_F(StoresTest, ARunThatCouldNotReadDoesNotReplaceTheSaveWithDefaults) {
    save({{"level", 40}});
    Stores stores(file);
    const std::filesystem::path away = file.string() + ".away";
    std::filesystem::rename(file, away);
    // A directory under the file's name makes reading fail, so the store starts without its saved
    // level, as on a run that could not open its data.
    std::filesystem::create_directory(file);
    stores.data("save") = {{"level", 1}, {"music", true}};
    std::filesystem::remove(file);
    std::filesystem::rename(away, file);
    EXPECT_TRUE(stores.flush("save"));
    // The flush merges with what the file holds by then: level 40 from disk wins over the 1 set
    // blindly, while "music", which the file lacks, is added.
    EXPECT_EQ(saved(), (Record{{"level", 40}, {"music", true}}));
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("cannot read")));
}

TEST_F(StoresTest, AnOlderCopyIsNeverWrittenOverANewerOne) {
    save({{"level", 6}});
    Stores older(file);
    older.data("save")["music"] = false;
    older.data("other")["x"] = 1;
    Stores newer(file);
    newer.data("save")["level"] = 7;
    EXPECT_TRUE(newer.flush("save"));

    // The older copy read level 6 before the newer one saved 7, so its flush is refused. The
    // refusal lasts: another change does not lift it, and it is logged once.
    EXPECT_FALSE(older.flush("save"));
    older.data("save")["music"] = true;
    EXPECT_FALSE(older.flush("save"));
    EXPECT_TRUE(older.flush("other")) << "the stores that nobody else wrote are saved as usual";
    newer.data("save")["level"] = 8;
    EXPECT_TRUE(newer.flush("save"));

    EXPECT_EQ(saved(), (Record{{"level", 8}}));
    EXPECT_EQ(Stores(file).data("other").get("x"), 1);
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("\"save\" was saved by another copy")));
}

TEST_F(StoresTest, StoresFlushedInOneWriteAreWrittenTogetherAtItsEnd) {
    save({{"level", 6}});
    Stores stores(file);
    stores.data("save")["music"] = false;
    Stores newer(file);
    newer.data("save")["level"] = 7;
    newer.flush("save");

    const auto changes = [&] {
        stores.data("hearts")["count"] = 4;
        EXPECT_TRUE(stores.flush("hearts"));
        // Inside the group a flush returns true even for "save", which is turned down when the
        // group is written at its end.
        EXPECT_TRUE(stores.flush("save"));
        stores.data("report")["queued"] = 1;
        stores.flush("report");
        EXPECT_TRUE(Stores(file).data("hearts").empty()) << "nothing is written before the end";
        throw std::runtime_error("a failure on the way");
    };
    // The exception still reaches the caller, but the stores flushed before it are written, all in
    // one write.
    EXPECT_THROW(stores.inOneWrite(changes), std::runtime_error);

    EXPECT_EQ(stores.writes(), 1);
    EXPECT_EQ(Stores(file).data("hearts").get("count"), 4);
    EXPECT_EQ(Stores(file).data("report").get("queued"), 1);
    EXPECT_EQ(saved(), (Record{{"level", 7}})) << "a store saved by another copy is still left alone";
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("\"save\" was saved by another copy")));
}

TEST_F(StoresTest, ChangesThatCanWaitAreWrittenByTheNextFrame) {
    Stores stores(file);
    stores.inNextFrameWrite([&] {
        stores.data("save")["charges"] = 0;
        stores.flush("save");
        stores.data("other")["x"] = 1;
        stores.flush("other");
    });
    EXPECT_EQ(stores.writes(), 0);
    EXPECT_TRUE(saved().empty());
    stores.update();
    EXPECT_EQ(stores.writes(), 1);
    EXPECT_EQ(saved().get("charges"), 0);

    stores.inNextFrameWrite([&] {
        stores.data("save")["charges"] = 3;
        stores.flush("save");
    });
    // Only "save" is waiting here, so flushing "other" writes at once and leaves the charges in
    // the file at 0.
    stores.data("other")["x"] = 2;
    stores.flush("other");
    EXPECT_EQ(saved().get("charges"), 0) << "a write of another store leaves it waiting";
    stores.data("save")["hearts"] = 5;
    stores.flush("save");
    EXPECT_EQ(saved(), (Record{{"charges", 3}, {"hearts", 5}})) << "its own write takes it along";
    stores.update();
    // The three writes are the first update, the flush of "other" and the flush of "save", which
    // took the waiting charges along. The last update finds nothing left to write.
    EXPECT_EQ(stores.writes(), 3);
}

TEST_F(StoresTest, WhatWaitsForTheNextFrameIsWrittenAtTheEnd) {
    {
        Stores stores(file);
        stores.inNextFrameWrite([&] {
            stores.data("save")["charges"] = 2;
            stores.flush("save");
        });
    }
    EXPECT_EQ(saved().get("charges"), 2);
}

} // namespace
} // namespace host
