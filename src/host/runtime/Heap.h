#pragma once

#include <atomic>
#include <cstddef>
#include <thread>

namespace host {

/// Suits the process's heap to loading pictures. To be called before any thread starts; only the first call counts.
void prepareHeap();
/// Once the launch has loaded what it needs, the heap takes no more large pages.
void settleHeap();
/// Hands free memory back to the system, if the process is large and much of that is unused.
void shedSpareHeap();
/// Hands all free memory back to the system. Once the launch is done, the heap then no longer hands out what it gave
/// back, but only memory that is still resident or that it has never used.
void trimHeap();
/// Hands the free memory at the top of the heap back to the system, for a moment when little is about to be allocated.
void shedHeapTop();
/// Held back by the heap, as the system took it back: allocated, but never touched.
std::size_t heldHeapBytes();

/// Makes room in the heap, on a thread of its own, for a large allocation to come. Memory new to the process costs the
/// thread that first writes to it the system's clearing of each page; memory freed just before the allocation is
/// taken again instead.
class HeapRoom {
public:
    HeapRoom() = default;
    HeapRoom(const HeapRoom&) = delete;
    HeapRoom& operator=(const HeapRoom&) = delete;
    ~HeapRoom() { free(); }

    /// Starts touching that many bytes at that alignment, as the allocation to come will ask, unless the room before
    /// is still being made.
    bool make(std::size_t bytes, std::size_t alignment = alignof(std::max_align_t));
    bool busy() const { return _thread.joinable(); }
    bool ready() const { return _ready.load(std::memory_order_acquire); }
    /// Gives the room back to the heap; waits for it, if it is not ready.
    void free();

private:
    std::jthread _thread;
    std::atomic<bool> _ready = false;
    void* _block = nullptr;
};

} // namespace host
