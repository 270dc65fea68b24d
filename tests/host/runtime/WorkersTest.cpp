/*
 * Jobs run on worker threads while their results are handed over on the test's own thread, through
 * deliver or finish. Promises hold chosen workers back, so the order of running and delivery can
 * be checked without relying on timing. The cases compare ordinary jobs with prompt ones, then
 * check dropped connections and who still owns a result after its handover.
 */
#include <algorithm>
#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "host/runtime/Workers.h"

namespace host {

TEST(Workers, APromptResultPassesASlowerJobGivenEarlier) {
    Workers workers;
    std::promise<void> release;
    std::string delivered;
    // This job blocks its worker until release is set. The shared future makes the lambda
    // copyable, and the comma expression returns 1 after the wait.
    const Connection slow = workers.run([wait = release.get_future().share()] { return wait.wait(), 1; },
                                        [&](int) { delivered += "slow "; });
    const Connection quick = workers.run([] { return 2; }, [&](int) { delivered += "quick "; });
    const Connection prompt = workers.runPromptly([] { return 3; }, [&](int) { delivered += "prompt "; });

    while (delivered.empty()) workers.deliver();
    // "quick" may be done by now, but ordinary results are delivered in the order given, so it
    // stays behind "slow". Only the prompt result passes.
    EXPECT_EQ(delivered, "prompt ");
    EXPECT_TRUE(workers.busy());

    release.set_value();
    EXPECT_TRUE(workers.finish());
    EXPECT_EQ(delivered, "prompt slow quick ");
    EXPECT_FALSE(workers.busy());
    // finish tells whether there was work to finish, so a second call returns false.
    EXPECT_FALSE(workers.finish());
}

TEST(Workers, APromptJobRunsBeforeThoseGivenEarlierThatStillWait) {
    Workers workers;
    // As many as there are workers, so that the next jobs wait.
    std::vector<std::promise<void>> releases(std::clamp(std::thread::hardware_concurrency(), 2U, 8U));
    std::vector<Connection> busy;
    for (std::promise<void>& release : releases) {
        busy.push_back(workers.run([wait = release.get_future().share()] { return wait.wait(), 0; }, [](int) {}));
    }
    std::mutex mutex;
    std::vector<std::string> ran;
    const auto noting = [&](std::string name) {
        return [&, name] {
            const std::lock_guard lock(mutex);
            ran.push_back(name);
            return 0;
        };
    };
    const Connection given = workers.run(noting("given"), [](int) {});
    const Connection prompt = workers.runPromptly(noting("prompt"), [](int) {});

    // Freeing a single worker makes it choose between the two waiting jobs, and it must take the
    // prompt one.
    releases.front().set_value();
    for (bool started = false; !started; std::this_thread::yield()) {
        const std::lock_guard lock(mutex);
        started = !ran.empty();
    }
    // The others are released only after the first waiting job has noted its name. Freed earlier,
    // two workers could take both jobs at once and note them in either order.
    for (std::size_t index = 1; index < releases.size(); ++index) releases[index].set_value();
    EXPECT_TRUE(workers.finish());
    EXPECT_EQ(ran, (std::vector<std::string>{"prompt", "given"}));
}

TEST(Workers, APromptResultWhoseConnectionEndedIsDropped) {
    Workers workers;
    bool delivered = false;
    Connection prompt = workers.runPromptly([] { return 1; }, [&](int) { delivered = true; });
    prompt.disconnect();
    // The job still counts as work, so finish returns true although its handler is not called.
    EXPECT_TRUE(workers.finish());
    EXPECT_FALSE(delivered);
}

TEST(Workers, AResultTakenByReferenceIsGoneOnceItIsHandedOver) {
    // A worker drops the job it ran a moment after the result is ready. That moment is short, so many handovers are
    // watched, each taken as soon as it is ready.
    Workers workers;
    for (int round = 0; round < 5000; ++round) {
        std::weak_ptr<int> handed;
        bool delivered = false;
        const auto job = [round] { return std::make_shared<int>(round); };
        const auto done = [&](const std::shared_ptr<int>& result) {
            // A weak pointer watches the result without keeping it alive. It has expired right
            // after delivery only if neither the worker nor the queue still holds a reference.
            handed = result;
            delivered = true;
        };
        const Connection connection = round % 2 == 0 ? workers.run(job, done) : workers.runPromptly(job, done);
        while (!delivered) workers.deliver();
        ASSERT_TRUE(handed.expired()) << "round " << round;
    }
}

} // namespace host
