#include "host/runtime/Workers.h"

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
        while (wake.wait(lock, stop, [&] { return !jobs.empty(); }) && !stop.stop_requested()) {
            auto job = std::move(jobs.front());
            jobs.pop_front();
            lock.unlock();
            job();
            job = {};
            lock.lock();
        }
    }

    void deliverFirst() {
        Pending first = std::move(pending.front());
        pending.pop_front();
        guarded([&] {
            first.finished.get();
            if (std::exchange(*first.wanted, false)) first.done();
        });
    }

    std::deque<Pending> pending; // main thread only
    std::mutex mutex;
    std::condition_variable_any wake;
    std::deque<std::packaged_task<void()>> jobs;
    std::vector<std::jthread> threads;
};

Workers::Workers() : _pool(std::make_unique<Pool>()) {}

Workers::~Workers() = default;

Connection Workers::submit(std::function<void()> job, std::function<void()> done) {
    std::packaged_task<void()> task(std::move(job));
    auto wanted = std::make_shared<bool>(true);
    _pool->pending.push_back({task.get_future(), std::move(done), wanted});
    {
        const std::lock_guard lock(_pool->mutex);
        _pool->jobs.push_back(std::move(task));
    }
    const std::size_t mostThreads = std::clamp(std::thread::hardware_concurrency(), 2U, 8U);
    if (_pool->threads.size() < std::min(mostThreads, _pool->pending.size())) {
        _pool->threads.emplace_back([pool = _pool.get()](const std::stop_token& stop) { pool->work(stop); });
    }
    _pool->wake.notify_one();
    return Connection(wanted);
}

void Workers::deliver() {
    const auto& pending = _pool->pending;
    while (!pending.empty() &&
           pending.front().finished.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
        _pool->deliverFirst();
    }
}

bool Workers::finish() {
    const bool any = !_pool->pending.empty();
    while (!_pool->pending.empty()) _pool->deliverFirst();
    return any;
}

} // namespace host
