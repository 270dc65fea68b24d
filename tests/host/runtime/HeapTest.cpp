/*
 * Watches how the heap functions treat the memory of the running process, using the kernel's
 * account in /proc/self/smaps and the allocator's own figures. The heap is shared by all tests in
 * the process, so each one calls prepareHeap() itself, followed by settleHeap(), and does not rely
 * on another having run. Where the flags do not appear on the [heap] mapping, the tests skip.
 */
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <malloc.h>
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
        // A mapping starts with a line that names it, and its fields follow. The mark therefore
        // holds from the name to the field wanted and is then cleared, so that other mappings are
        // passed over. The heap may be split into several mappings.
        if (line.find(" [heap]") != std::string::npos) inHeap = true;
        if (!line.starts_with("VmFlags:")) continue;
        // The added space lets has() match the last flag too, as it looks for a space on both
        // sides.
        if (inHeap) flags += line + " \n";
        inHeap = false;
    }
    return flags;
}

/// Resident, in the parts of the heap's own mapping.
std::size_t heapResidentBytes() {
    std::ifstream maps("/proc/self/smaps");
    std::string line;
    std::size_t bytes = 0;
    bool inHeap = false;
    while (std::getline(maps, line)) {
        if (line.find(" [heap]") != std::string::npos) inHeap = true;
        if (!line.starts_with("Rss:")) continue;
        // "Rss: 132 kB" gives 132 after the label is cut off, and the shift makes it 135168 bytes.
        if (inHeap) bytes += std::stoul(line.substr(4)) << 10;
        inHeap = false;
    }
    return bytes;
}

bool has(const std::string& flags, const std::string& flag) {
    return flags.find(' ' + flag + ' ') != std::string::npos;
}

/// As the launch leaves it; false where the heap is not where the system's is.
bool settledHeap() {
    prepareHeap();
    settleHeap();
    return has(heapFlags(), "nh");
}

TEST(Heap, TakesLargePagesUntilTheLaunchHasSettledIt) {
    prepareHeap();
    const std::string prepared = heapFlags();
    // "hg" is the kernel's mark for memory advised to use huge pages, "nh" for memory advised
    // against them.
    if (!has(prepared, "hg")) GTEST_SKIP() << "this allocator does not keep its heap where the system's does";

    settleHeap();
    const std::string settled = heapFlags();
    EXPECT_FALSE(has(settled, "hg")) << settled;
    EXPECT_TRUE(has(settled, "nh")) << settled;
}

TEST(Heap, HandsOutNoTrimmedRoomOnceSettled) {
    if (!settledHeap()) GTEST_SKIP() << "this allocator does not keep its heap where the system's does";

    // A block that was in use, freed below one that is not, and given back to the system.
    constexpr std::size_t holeBytes = 8 << 20;
    auto* const hole = static_cast<char*>(std::malloc(holeBytes));
    // Pages take up memory once they are written to; untouched ones would leave nothing to give
    // back.
    std::memset(hole, 1, holeBytes);
    // Keeps the hole from merging with the free top of the heap when it is freed.
    void* const after = std::malloc(holeBytes);
    // Taken as numbers while the block is alive, since the pointer may not be used after free().
    const auto holeStart = reinterpret_cast<std::uintptr_t>(hole), holeEnd = holeStart + holeBytes;
    std::free(hole);
    trimHeap();
    EXPECT_GE(heldHeapBytes(), holeBytes / 2);

    std::vector<void*> blocks;
    // 16 blocks of 1 MiB are twice the size of the hole, so an allocator that reused it would be
    // caught.
    for (int count = 0; count < 16; ++count) {
        void* const block = std::malloc(1 << 20);
        blocks.push_back(block);
        const auto start = reinterpret_cast<std::uintptr_t>(block);
        // Two ranges overlap when each starts before the other ends.
        EXPECT_FALSE(start + (1 << 20) > holeStart && start < holeEnd) << "block " << count;
    }
    for (void* block : blocks) std::free(block);
    std::free(after);
}

TEST(Heap, GivesBackItsFreeTopOnceSettled) {
    if (!settledHeap()) GTEST_SKIP() << "this allocator does not keep its heap where the system's does";

    constexpr std::size_t blockBytes = 16 << 20;
    auto* const block = static_cast<char*>(std::malloc(blockBytes));
    const auto end = reinterpret_cast<std::uintptr_t>(block) + blockBytes;
    // sbrk(0) is the end of the heap and keepcost the free room at its top. A block ending more
    // than 64 bytes below that room has something else above it, and freeing it would not enlarge
    // the top.
    const auto topStart = reinterpret_cast<std::uintptr_t>(sbrk(0)) - mallinfo2().keepcost;
    if (end + 64 < topStart) GTEST_SKIP() << "the block was taken from the middle of the heap";
    std::memset(block, 1, blockBytes);
    std::free(block);

    const std::size_t before = heapResidentBytes();
    shedHeapTop();
    // At least half of the 16 MiB must be gone, which leaves the allocator some slack.
    EXPECT_LE(heapResidentBytes() + blockBytes / 2, before);
    // The heap grows again as before.
    void* const again = std::malloc(blockBytes);
    ASSERT_NE(again, nullptr);
    std::memset(again, 2, blockBytes);
    std::free(again);
}

} // namespace
} // namespace host
