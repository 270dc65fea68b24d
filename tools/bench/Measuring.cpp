/*
 * Supplies the clocks, averages and memory readings of the benchmarks, and runs a measurement in a
 * forked process. Apart forks in its constructor, the child sends its record as JSON through a
 * pipe, and result reads until the pipe closes. The destructor waits for the child, so that none
 * is left behind as a zombie.
 */
#include "bench/Measuring.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <fstream>
#include <numeric>

#include <fmt/format.h>
#include <malloc.h>
#include <sys/wait.h>
#include <unistd.h>

#include "host/runtime/Heap.h"
#include "host/runtime/Json.h"

namespace bench {
namespace {

double statusMegabytes(std::string_view field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        // The line gives kilobytes after the field's name; stod skips the blanks before the number
        // and ignores the unit after it. 358400 kB gives 350.
        if (line.starts_with(field)) return std::stod(line.substr(field.size())) / 1024;
    }
    throw std::runtime_error("the system does not tell a process's memory");
}

void requireAny(const std::vector<double>& values) {
    if (values.empty()) throw std::runtime_error("nothing was measured");
}

int answerThrough(int pipe, const std::function<host::Record()>& measure) try {
    const std::string answer = host::toJson(measure());
    // A partial write counts as failure, since the reader could not parse half an answer.
    return write(pipe, answer.data(), answer.size()) == std::ssize(answer) ? 0 : 1;
} catch (const std::exception& error) {
    fmt::print(stderr, "hoard-bench: {}\n", error.what());
    return 1;
}

} // namespace

double nowMs() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

double threadMs() {
    // Time spent asleep or in other threads is not included.
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

double median(std::vector<double> values) {
    requireAny(values);
    // For an even count this is the upper of the two middle values: 1, 2, 3, 4 gives 3.
    const auto middle = values.begin() + std::ssize(values) / 2;
    std::ranges::nth_element(values, middle);
    return *middle;
}

double mean(const std::vector<double>& values) {
    requireAny(values);
    return std::reduce(values.begin(), values.end()) / static_cast<double>(values.size());
}

double heapMegabytes() {
    const auto heap = mallinfo2();
    // Room that the heap holds back is allocated, but nobody uses it.
    return static_cast<double>(heap.uordblks + heap.hblkhd - host::heldHeapBytes()) / (1 << 20);
}

double residentMegabytes() { return statusMegabytes("VmRSS:"); }
double peakMegabytes() { return statusMegabytes("VmHWM:"); }

Apart::Apart(const std::function<host::Record()>& measure) {
    std::array<int, 2> ends{};
    if (pipe(ends.data()) != 0) throw std::runtime_error("cannot open a pipe");
    _process = fork();
    if (_process < 0) throw std::runtime_error("cannot start a process");
    // The child must never return into the caller's code. _exit also skips the exit handlers and
    // the output buffers copied from the parent, which would otherwise be written twice.
    if (_process == 0) _exit(answerThrough(ends[1], measure));
    // The reader sees the end of the answer only when no write end is open, so keeping this one
    // would make result wait forever.
    close(ends[1]);
    _pipe = ends[0];
}

Apart::~Apart() {
    waitpid(_process, nullptr, 0);
    close(_pipe);
}

host::Record Apart::result() {
    std::string answer;
    std::array<char, 4096> piece{};
    // This empties the pipe, so an answer can be fetched only once.
    for (ssize_t size = 0; (size = read(_pipe, piece.data(), piece.size())) > 0;) answer.append(piece.data(), size);
    const auto figures = host::parseJson(answer);
    if (!figures) throw std::runtime_error("a measurement failed");
    return figures->record();
}

} // namespace bench
