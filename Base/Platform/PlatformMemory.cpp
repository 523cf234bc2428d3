#include "Base/Platform/PlatformMemory.h"

#include <malloc.h>

namespace {
// No padding is kept at the top of the heap.
const size_t kKeptPadBytes = 0;
}  // namespace

void PlatformMemory::releaseFreePages() {
    malloc_trim(kKeptPadBytes);
}
