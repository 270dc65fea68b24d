#include <fstream>
#include <string>

#include <gtest/gtest.h>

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

} // namespace
} // namespace host
