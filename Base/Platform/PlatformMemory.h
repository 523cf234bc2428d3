#pragma once

// The process's heap as the system sees it.
class PlatformMemory {
public:
    // Gives the free pages of the heap back to the system, so that memory
    // freed in bulk (a play area and its pictures) no longer counts as the
    // program's.
    static void releaseFreePages();
};
