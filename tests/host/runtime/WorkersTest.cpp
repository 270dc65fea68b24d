#include <future>
#include <string>

#include <gtest/gtest.h>

#include "host/runtime/Workers.h"

namespace host {

TEST(Workers, APromptResultPassesASlowerJobGivenEarlier) {
    Workers workers;
    std::promise<void> release;
    std::string delivered;
    const Connection slow = workers.run([wait = release.get_future().share()] { return wait.wait(), 1; },
                                        [&](int) { delivered += "slow "; });
    const Connection quick = workers.run([] { return 2; }, [&](int) { delivered += "quick "; });
    const Connection prompt = workers.runPromptly([] { return 3; }, [&](int) { delivered += "prompt "; });

    while (delivered.empty()) workers.deliver();
    EXPECT_EQ(delivered, "prompt ");
    EXPECT_TRUE(workers.busy());

    release.set_value();
    EXPECT_TRUE(workers.finish());
    EXPECT_EQ(delivered, "prompt slow quick ");
    EXPECT_FALSE(workers.busy());
    EXPECT_FALSE(workers.finish());
}

TEST(Workers, APromptResultWhoseConnectionEndedIsDropped) {
    Workers workers;
    bool delivered = false;
    Connection prompt = workers.runPromptly([] { return 1; }, [&](int) { delivered = true; });
    prompt.disconnect();
    EXPECT_TRUE(workers.finish());
    EXPECT_FALSE(delivered);
}

} // namespace host
