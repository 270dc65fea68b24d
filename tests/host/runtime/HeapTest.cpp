#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include "host/runtime/Heap.h"

namespace host {
namespace {

/// The kernel's flags for the parts of the heap, one line each.
std::string heapFlags() {
    std::ifstream maps("/proc/self/smaps");
    std::string line, flags;
    bool inHeap = false;
    while (std::getline(maps, line)) {
        if (line.find(" [heap]") != std::string::npos) inHeap = true;
        if (!line.starts_with("VmFlags:")) continue;
        if (inHeap) flags += line + " \n";
        inHeap = false;
    }
    return flags;
}

/// How much of the first 4 MB of the heap's free top the system keeps in memory, from 0 to 1.
double topResident() {
    constexpr std::size_t room = 4 << 20;
    const auto page = static_cast<std::uintptr_t>(getpagesize());
    const auto end = reinterpret_cast<std::uintptr_t>(sbrk(0));
    const std::uintptr_t top = (end - mallinfo2().keepcost + page - 1) / page * page;
    const std::size_t bytes = std::min<std::size_t>(room, end - top) / page * page;
    std::vector<unsigned char> pages(bytes / page);
    // NOLINTNEXTLINE(performance-no-int-to-ptr): the system takes the address as a pointer.
    if (pages.empty() || mincore(reinterpret_cast<void*>(top), bytes, pages.data()) != 0) return 0;
    return static_cast<double>(std::ranges::count_if(pages, [](unsigned char flags) { return (flags & 1) != 0; })) /
           static_cast<double>(pages.size());
}

bool has(const std::string& flags, const std::string& flag) {
    return flags.find(' ' + flag + ' ') != std::string::npos;
}

TEST(Heap, TakesLargePagesUntilTheLaunchHasSettledIt) {
    prepareHeap();
    const std::string prepared = heapFlags();
    if (!has(prepared, "hg")) GTEST_SKIP() << "this allocator does not keep its heap where the system's does";

    settleHeap();
    const std::string settled = heapFlags();
    EXPECT_FALSE(has(settled, "hg")) << settled;
    EXPECT_TRUE(has(settled, "nh")) << settled;
}

TEST(Heap, HandsOutNoTrimmedRoomOnceSettled) {
    prepareHeap();
    settleHeap();
    if (!has(heapFlags(), "nh")) GTEST_SKIP() << "this allocator does not keep its heap where the system's does";

    // A block that was in use, freed below one that is not, and given back to the system.
    constexpr std::size_t holeBytes = 8 << 20;
    auto* const hole = static_cast<char*>(std::malloc(holeBytes));
    std::memset(hole, 1, holeBytes);
    void* const after = std::malloc(holeBytes);
    const auto holeStart = reinterpret_cast<std::uintptr_t>(hole), holeEnd = holeStart + holeBytes;
    std::free(hole);
    trimHeap();
    EXPECT_GE(heldHeapBytes(), holeBytes / 2);

    std::vector<void*> blocks;
    for (int count = 0; count < 16; ++count) {
        void* const block = std::malloc(1 << 20);
        blocks.push_back(block);
        const auto start = reinterpret_cast<std::uintptr_t>(block);
        EXPECT_FALSE(start + (1 << 20) > holeStart && start < holeEnd) << "block " << count;
    }
    for (void* block : blocks) std::free(block);
    std::free(after);
}

TEST(Heap, KeepsTheRoomAtItsTopResidentOnceSettled) {
    prepareHeap();
    settleHeap();
    if (!has(heapFlags(), "nh")) GTEST_SKIP() << "this allocator does not keep its heap where the system's does";
    // Each upload looks again, as the small blocks made since may have moved the top on a little. Counting may move it
    // on by a page, which is left out of the room; untouched, the top would not be in memory at all.
    shedSpareHeap();
    EXPECT_GT(topResident(), 0.99);

    // Blocks taken from the top move it on past that room; the next copy's upload makes the new top's room resident.
    const auto topStart = [] { return reinterpret_cast<std::uintptr_t>(sbrk(0)) - mallinfo2().keepcost; };
    const std::uintptr_t settledTop = topStart();
    std::vector<void*> blocks;
    while (topStart() < settledTop + (8 << 20) && blocks.size() < 1024) blocks.push_back(std::malloc(1 << 20));
    shedSpareHeap();
    EXPECT_GT(topResident(), 0.99);
    for (void* block : blocks) std::free(block);
}

} // namespace
} // namespace host
