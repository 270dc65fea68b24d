#include "host/runtime/Heap.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <utility>

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

namespace host {
namespace {

constexpr int largestPicture = 32 << 20;
constexpr int allPictures = 256 << 20;
constexpr std::size_t mostSpareBytes = 40 << 20;
/// Below this, spare memory is worth keeping: taking it back from the system is slow.
constexpr std::size_t comfortableBytes = 230 << 20;

/// Resident, and not mapped from a file.
std::size_t ownBytes() {
    std::size_t size = 0, resident = 0, fromFiles = 0;
    std::ifstream("/proc/self/statm") >> size >> resident >> fromFiles;
    return (resident - fromFiles) * getpagesize();
}

/// What the heap itself is asked for by an allocation of that size and alignment. An aligned one takes a block with
/// room to align it in and gives the rest back at once, so the same aligned request would not fit in the block that
/// it leaves.
std::size_t heapRequest(std::size_t bytes, std::size_t alignment) {
    constexpr std::size_t header = sizeof(std::size_t), step = 2 * sizeof(std::size_t),
                          smallest = 4 * sizeof(std::size_t);
    if (alignment <= step) return bytes;
    const std::size_t block = std::max((bytes + header + step - 1) / step * step, smallest);
    return block + alignment + smallest;
}

/// The part of the heap that is given large pages.
struct {
    char* start = nullptr;
    std::size_t length = 0;
} largePages;

} // namespace

// Each picture is decoded on a worker, copied by the driver and freed. Memory that is new to the process costs more
// than the copy does, so all threads share one heap, in which each copy takes the place of the picture before it.
void prepareHeap() {
    static bool prepared = false;
    if (std::exchange(prepared, true)) return;

    mallopt(M_ARENA_MAX, 1);
    mallopt(M_MMAP_THRESHOLD, largestPicture);
    mallopt(M_TOP_PAD, allPictures);

    // This grows the heap by the padding, which takes no memory until it is used, and then does so in large pages.
    char* const oldEnd = static_cast<char*>(sbrk(0));
    void* volatile block = std::malloc(largestPicture / 2);
    std::free(block);
    char* const firstPage = oldEnd - reinterpret_cast<std::uintptr_t>(oldEnd) % getpagesize();
    largePages = {firstPage, static_cast<std::size_t>(static_cast<char*>(sbrk(0)) - firstPage)};
    madvise(largePages.start, largePages.length, MADV_HUGEPAGE);
}

// The system also merges small pages into large ones later, where any of them are in use, and so takes up memory
// that nobody touched: in the gaps that freed pictures leave, a megabyte or two at a random moment.
void settleHeap() {
    if (largePages.length == 0) return;
    madvise(largePages.start, std::exchange(largePages.length, 0), MADV_NOHUGEPAGE);
}

// Depending on which worker finishes first, small blocks can split the gaps until no picture fits in them.
void shedSpareHeap() {
    const auto heap = mallinfo2();
    if (ownBytes() > std::max(comfortableBytes, heap.uordblks + heap.hblkhd + mostSpareBytes)) malloc_trim(allPictures);
}

bool HeapRoom::make(std::size_t bytes, std::size_t alignment) {
    if (busy() && !ready()) return false;
    free();
    _thread = std::jthread([this, bytes = heapRequest(bytes, alignment)] {
        auto* const block = static_cast<volatile char*>(std::malloc(bytes));
        // A write to each page is enough for the system to give it.
        for (std::size_t at = 0; block && at < bytes; at += static_cast<std::size_t>(getpagesize())) block[at] = 0;
        _block = const_cast<char*>(block);
        _ready.store(true, std::memory_order_release);
    });
    return true;
}

void HeapRoom::free() {
    if (_thread.joinable()) _thread.join();
    std::free(std::exchange(_block, nullptr));
    _ready = false;
}

} // namespace host
