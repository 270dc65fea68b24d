// A widget keeps its per-skin numbers in a `Look`, answered by `look()`. When files are compiled in batches, this gives
// each its own pair; CMake defines HOARD_FILE anew for every file of a batch.
#define HOARD_JOINED(a, b) a##b
#define HOARD_JOIN(a, b) HOARD_JOINED(a, b)
#define Look HOARD_JOIN(Look, HOARD_FILE)
#define look HOARD_JOIN(look, HOARD_FILE)
