#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <type_traits>

#include "host/runtime/Signal.h"

namespace host {

/// Runs slow jobs off the main thread and hands their results over between frames, in the order they were given.
class Workers {
public:
    Workers();
    Workers(const Workers&) = delete;
    Workers& operator=(const Workers&) = delete;
    ~Workers();

    /// `job` runs on a worker and must touch nothing shared; `done` gets its result unless the connection ended.
    template <class Job, class Done>
    Connection run(Job job, Done done) {
        return submitFor(std::move(job), std::move(done), Order::given);
    }

    /// Like `run`, but the job runs before those still waiting, and its result is handed over as soon as it is ready,
    /// before those of slower jobs given earlier.
    template <class Job, class Done>
    Connection runPromptly(Job job, Done done) {
        return submitFor(std::move(job), std::move(done), Order::prompt);
    }

    /// Hands over the results that are ready.
    void deliver();
    /// Whether a job is running or waiting to run.
    bool busy() const;
    /// Waits for every job given so far and hands its result over. Tells whether there was any.
    bool finish();

private:
    enum class Order { given, prompt };

    Connection submit(std::function<void()> job, std::function<void()> done, Order order = Order::given);

    template <class Job, class Done>
    Connection submitFor(Job job, Done done, Order order) {
        auto result = std::make_shared<std::optional<std::invoke_result_t<Job>>>();
        return submit(
            [result, job = std::move(job)]() mutable {
                // The worker lets go of the result before it counts as ready, not when it drops the job a moment
                // later: a handler may take the result by reference, and what it owns must go with the handover.
                const auto slot = std::move(result);
                slot->emplace(job());
            },
            [result, done = std::move(done)]() mutable { done(std::move(**result)); }, order);
    }

    struct Pool;
    std::unique_ptr<Pool> _pool;
};

} // namespace host
