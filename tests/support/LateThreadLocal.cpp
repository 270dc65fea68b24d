#include <cstdlib>

// Loaded after start-up, so the loader gives this its own block from the heap the first time a thread touches it.
thread_local void* held = nullptr;

extern "C" void** holdOne() {
    held = std::malloc(40);
    return &held;
}
