#pragma once

namespace host {

/// Suits the process's heap to loading pictures. To be called before any thread starts; only the first call counts.
void prepareHeap();

} // namespace host
