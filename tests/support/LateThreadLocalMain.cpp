// The leak check at exit, on a thread-local block that a library loaded late got from the heap 16 bytes into a page,
// as the GL driver's compiler now and then does. Exits 77 if the heap would not put the block there.
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include <dlfcn.h>

namespace {

// Kept, so that the leak check counts none of them.
std::array<void*, 4096> spent{};

std::uintptr_t take(std::size_t at) {
    spent.at(at) = std::malloc(sizeof(void*));
    return reinterpret_cast<std::uintptr_t>(spent[at]);
}

} // namespace

int main() {
    void* const library = dlopen(HOARD_LATE_LIBRARY, RTLD_NOW);
    const auto holdOne = library ? reinterpret_cast<void** (*)()>(dlsym(library, "holdOne")) : nullptr;
    if (!holdOne) {
        std::fprintf(stderr, "%s\n", dlerror());
        return 1;
    }
    // The loader asks for a block as small as these, and blocks of one size come at a steady step.
    constexpr std::uintptr_t page = 4096, wanted = 16;
    std::uintptr_t last = take(0), step = 0;
    for (std::size_t at = 1; at < spent.size() && (step == 0 || (last + step) % page != wanted); ++at) {
        const std::uintptr_t next = take(at);
        step = next - last;
        last = next;
    }
    void** const slot = holdOne();
    if (reinterpret_cast<std::uintptr_t>(slot) % page != wanted) {
        std::fprintf(stderr, "the block came at %p\n", static_cast<void*>(slot));
        return 77;
    }
    return 0;
}
