#pragma once

namespace host {

/// Suits the process's heap to loading pictures. To be called before any thread starts; only the first call counts.
void prepareHeap();
/// Once the launch has loaded what it needs, the heap takes no more large pages.
void settleHeap();
/// Hands free memory back to the system, if the process is large and much of that is unused.
void shedSpareHeap();

} // namespace host
