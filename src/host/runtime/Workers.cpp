/*
 * Queues jobs for a few threads and keeps a matching record of each on the main thread until its
 * result is handed over. A future links the two sides: the worker completes it, and the main
 * thread polls it in `deliver` or blocks on it in `finish`. The mutex guards only the job queue.
 */
#include "host/runtime/Workers.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <future>
#include <mutex>
#include <thread>

namespace host {

struct Workers::Pool {
    struct Pending {
        std::future<void> finished;
        std::function<void()> done;
        std::shared_ptr<bool> wanted;
    };

    void work(const std::stop_token& stop) {
        std::unique_lock lock(mutex);
        // The wait also answers true when a stop is requested while jobs remain, so the stop is
        // tested separately; jobs not yet begun are then dropped.
        while (wake.wait(lock, stop, [&] { return !jobs.empty(); }) && !stop.stop_requested()) {
            auto job = std::move(jobs.front());
            jobs.pop_front();
            lock.unlock();
            job();
            // Destroys what the job captured while the mutex is free.
            job = {};
            lock.lock();
        }
    }

    static void deliverFirst(std::deque<Pending>& queue) {
        // Taken off the queue before its handler runs, because the handler may submit more jobs to
        // the same queue.
        Pending first = std::move(queue.front());
        queue.pop_front();
        guarded([&] {
            // Blocks until the job has ended and rethrows what it threw, in which case `done` is
            // not called.
            first.finished.get();
            if (std::exchange(*first.wanted, false)) first.done();
        });
    }

    /// Asked once: the system reads a file to answer.
    const std::size_t mostThreads = std::clamp(std::thread::hardware_concurrency(), 2U, 8U);
    // Main thread only. Those in `prompt` are handed over in any order.
    std::deque<Pending> pending;
    std::deque<Pending> prompt;
    std::mutex mutex;
    std::condition_variable_any wake;
    std::deque<std::packaged_task<void()>> jobs;
    // Declared last and so destroyed first: the threads are stopped and joined while the queue and
    // mutex still exist.
    std::vector<std::jthread> threads;
};

Workers::Workers() : _pool(std::make_unique<Pool>()) {}

Workers::~Workers() = default;

Connection Workers::submit(std::function<void()> job, std::function<void()> done, Order order) {
    std::packaged_task<void()> task(std::move(job));
    auto wanted = std::make_shared<bool>(true);
    (order == Order::given ? _pool->pending : _pool->prompt).push_back({task.get_future(), std::move(done), wanted});
    {
        const std::lock_guard lock(_pool->mutex);
        // A prompt job is a frame to be shown soon, which must not wait for the pictures being decoded.
        if (order == Order::prompt) {
            _pool->jobs.push_front(std::move(task));
        } else {
            _pool->jobs.push_back(std::move(task));
        }
    }
    // Adds at most one thread per submission, and only while there are fewer threads than
    // undelivered jobs.
    if (_pool->threads.size() < std::min(_pool->mostThreads, _pool->pending.size() + _pool->prompt.size())) {
        _pool->threads.emplace_back([pool = _pool.get()](const std::stop_token& stop) { pool->work(stop); });
    }
    _pool->wake.notify_one();
    return Connection(wanted);
}

namespace {

bool isReady(const std::future<void>& finished) {
    return finished.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

} // namespace

// Given jobs stop at the first unfinished one: if the second is ready but the first is not,
// neither is handed over.
void Workers::deliver() {
    auto& pending = _pool->pending;
    while (!pending.empty() && isReady(pending.front().finished)) Pool::deliverFirst(pending);
    // A handler may give more jobs, so the ready ones are first moved aside.
    auto& prompt = _pool->prompt;
    // Most frames have none ready, and then nothing is allocated.
    if (std::ranges::none_of(prompt, [](const Pool::Pending& job) { return isReady(job.finished); })) return;
    const auto waiting =
        std::ranges::stable_partition(prompt, [](const Pool::Pending& job) { return isReady(job.finished); });
    // The partition put the ready jobs in front, in their order, and `waiting` begins where they
    // end.
    std::deque<Pool::Pending> ready(std::make_move_iterator(prompt.begin()), std::make_move_iterator(waiting.begin()));
    prompt.erase(prompt.begin(), waiting.begin());
    while (!ready.empty()) Pool::deliverFirst(ready);
}

// False as soon as all jobs have ended, even if results still wait to be handed over.
bool Workers::busy() const {
    const auto running = [](const Pool::Pending& job) { return !isReady(job.finished); };
    return std::ranges::any_of(_pool->pending, running) || std::ranges::any_of(_pool->prompt, running);
}

bool Workers::finish() {
    bool any = false;
    // The queues are looked at afresh each round, so jobs submitted by handlers meanwhile are
    // finished too.
    for (Pool& pool = *_pool; !pool.pending.empty() || !pool.prompt.empty(); any = true) {
        Pool::deliverFirst(pool.pending.empty() ? pool.prompt : pool.pending);
    }
    return any;
}

} // namespace host
