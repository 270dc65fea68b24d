/*
 * Shares a loop's items among the calling thread and helper threads, whose number is limited by
 * one count of idle cores for the whole process. Nested loops draw on the same count, so they do
 * not multiply the threads.
 */
#include "bake/Parallel.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace bake {
namespace {

// One less than there are, for the thread that calls: 8 cores leave 7 for helpers. An unknown
// number, reported as 0, counts as 1.
std::atomic<int> idleCores = static_cast<int>(std::max(1U, std::thread::hardware_concurrency())) - 1;

bool claimCore() {
    if (--idleCores >= 0) return true;
    ++idleCores;
    return false;
}

} // namespace

void inParallel(std::size_t count, const std::function<void(std::size_t)>& work) {
    std::atomic<std::size_t> next = 0;
    std::exception_ptr failure;
    std::once_flag failed;
    const auto workOnNext = [&] {
        const std::size_t index = next++;
        if (index >= count) return false;
        try {
            work(index);
        } catch (...) {
            std::call_once(failed, [&] { failure = std::current_exception(); });
            // Hands out no further items; those already begun run to their end.
            next = count;
        }
        return true;
    };

    std::vector<std::jthread> helpers;
    do {
        // Asked again before each item, since other loops free their cores as they finish.
        while (next + 1 < count && claimCore()) {
            helpers.emplace_back([&] {
                while (workOnNext()) continue;
                ++idleCores;
            });
        }
    } while (workOnNext());

    // While it waits for its helpers this thread needs no core, so it lends its own to other
    // loops. Taking it back may push the count below zero, and claimCore then refuses until a
    // helper finishes.
    ++idleCores;
    helpers.clear();
    --idleCores;
    if (failure) std::rethrow_exception(failure);
}

} // namespace bake
