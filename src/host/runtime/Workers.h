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
        auto result = std::make_shared<std::optional<std::invoke_result_t<Job>>>();
        return submit([result, job = std::move(job)]() mutable { result->emplace(job()); },
                      [result, done = std::move(done)]() mutable { done(std::move(**result)); });
    }

    /// Like `run`, but the job runs before those still waiting, and its result is handed over as soon as it is ready,
    /// before those of slower jobs given earlier.
    template <class Job, class Done>
    Connection runPromptly(Job job, Done done) {
        auto result = std::make_shared<std::optional<std::invoke_result_t<Job>>>();
        return submit([result, job = std::move(job)]() mutable { result->emplace(job()); },
                      [result, done = std::move(done)]() mutable { done(std::move(**result)); }, Order::prompt);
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

    struct Pool;
    std::unique_ptr<Pool> _pool;
};

} // namespace host
