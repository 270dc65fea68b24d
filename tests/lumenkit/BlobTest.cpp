/*
 * Changes and reopens one saved blob and counts the writes that reach the store. reopen releases
 * the blob and creates another under the same save key, so what the new one reads is what was
 * stored.
 */
#include "host/runtime/Stores.h"
#include "lumenkit/lkBlob.h"
#include "support/AppFixture.h"

namespace lumenkit {
namespace {

struct Save : lkBlob {
    void onCreate() override { setSaveKey("save"); }

    Stored<int> lives{*this, "lives", 5};
    Stored<std::string> level{*this, "level", "1"};
    Stored<bool> music{*this, "music", true};
};

struct BlobTest : support::AppFixture {
    int writes() { return host.stores().writes(); }
    void reopen() {
        save.release();
        save = lk::create<Save>();
    }

    Link<Save> save = lk::create<Save>();
};

TEST_F(BlobTest, MissingNullAndMistypedValuesBecomeTheirDefaults) {
    EXPECT_EQ(save->lives(), 5);
    // Creating the blob writes nothing; reading the missing lives stores its default, which is
    // this one write.
    EXPECT_EQ(writes(), 1);
    save->music.set(false);
    save->setValue("lives", "many");
    save->setValue("level", nullptr);
    save->setValue("queue", 7);
    reopen();

    EXPECT_FALSE(save->music());
    EXPECT_EQ(save->lives(), 5);
    EXPECT_EQ(save->level(), "1");
    // queue held the number 7, and asking for it as an array replaces that with an empty one.
    save->getArray("queue").emplace_back(0);
    EXPECT_EQ(save->tojson(), R"({"lives":5,"music":false,"level":"1","queue":[0]})");
    save->clear();
    reopen();
    EXPECT_EQ(save->tojson(), "{}");
}

TEST_F(BlobTest, BatchesNestAndTheOutermostEndSaves) {
    save->batchSaveBegin();
    save->lives.set(1);
    save->batchSaveBegin();
    save->level.set("9");
    save->batchSaveEnd();
    EXPECT_EQ(writes(), 0);
    save->batchSaveEnd();
    EXPECT_EQ(writes(), 1);
    save->lives.set(2);
    // The same value again is no change and causes no write.
    save->lives.set(2);
    EXPECT_EQ(writes(), 2);
}

TEST_F(BlobTest, AReleaseSavesAnOpenBatchButNothingElse) {
    save->batchSaveBegin();
    save->lives.set(1);
    reopen();
    EXPECT_EQ(save->lives(), 1);

    save->autoSave = false;
    save->lives.set(2);
    // After reopen, save names the new blob, so this keeps hold of the old one. Clearing that one
    // must not touch the store.
    Save& released = save;
    reopen();
    released.clear();
    EXPECT_EQ(save->lives(), 1);
    EXPECT_EQ(writes(), 1);
}

} // namespace
} // namespace lumenkit
