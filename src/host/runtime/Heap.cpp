#include "host/runtime/Heap.h"

#include <cstdint>
#include <cstdlib>
#include <utility>

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

namespace host {

// Each picture is decoded on a worker, copied by the driver and freed. Memory that is new to the process costs more
// than the copy does, so all threads share one heap, in which each copy takes the place of the picture before it.
void prepareHeap() {
    static bool prepared = false;
    if (std::exchange(prepared, true)) return;

    constexpr int largestPicture = 32 << 20;
    constexpr int allPictures = 256 << 20;
    mallopt(M_ARENA_MAX, 1);
    mallopt(M_MMAP_THRESHOLD, largestPicture);
    mallopt(M_TOP_PAD, allPictures);

    // This grows the heap by the padding, which takes no memory until it is used, and then does so in large pages.
    char* const oldEnd = static_cast<char*>(sbrk(0));
    void* volatile block = std::malloc(largestPicture / 2);
    std::free(block);
    char* const firstPage = oldEnd - reinterpret_cast<std::uintptr_t>(oldEnd) % getpagesize();
    madvise(firstPage, static_cast<char*>(sbrk(0)) - firstPage, MADV_HUGEPAGE);
}

} // namespace host
