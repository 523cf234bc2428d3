#pragma once

#include <new>

// How the engine allocates, one idiom per case:
// - NEW_OR_EXIT, for what a part cannot work without: the window with its
//   camera and viewport, the centre of a graphic, the pixels of a picture,
//   the registries, a deep copy of what a part owns. A failure logs
//   "New failed" at the caller's place and ends the process with exit
//   code 1.
// - NEW_OR_NULL, for what an operation may go without and reports: a frame
//   of a picture, a particle or frame read from a stream, a copy made by
//   clone. A failure logs "New failed" at the caller's place and gives null;
//   the caller goes on without the object, or returns null or -1 as its own
//   failure.
// - A plain new, for everything else (widgets, screens, game objects): a
//   failure throws std::bad_alloc. Inside the main loop that ends the loop
//   as any exception does, and the program shuts down in order; before the
//   loop it ends the process.

// The engine's fatal errors: an allocation that fails, or a display that
// cannot be used at all. The message is logged at the caller's place and the
// process ends with exit code 1.
[[noreturn]] void exitOnFatalError(const char* file, int line, const char* message);
// Logs "New failed" at the caller's place, then ends the process as above.
[[noreturn]] void exitOnFailedAllocation(const char* file, int line);
// Logs "New failed" at the caller's place.
void logFailedAllocation(const char* file, int line);

// The object, or the end of the process with "New failed" when it is null.
template <typename T>
T* allocatedOrExit(T* object, const char* file, int line) {
    if (object == nullptr) {
        exitOnFailedAllocation(file, line);
    }
    return object;
}

// The object, or null with "New failed" logged.
template <typename T>
T* allocatedOrLogged(T* object, const char* file, int line) {
    if (object == nullptr) {
        logFailedAllocation(file, line);
    }
    return object;
}

#define FATAL_ERROR(message) exitOnFatalError(__FILE__, __LINE__, message)

// NEW_OR_EXIT(ShpCoord(1, 2, 3)): a new object, never null.
#define NEW_OR_EXIT(...) allocatedOrExit(new (std::nothrow) __VA_ARGS__, __FILE__, __LINE__)
// NEW_OR_NULL(GphPoint()): a new object, or null.
#define NEW_OR_NULL(...) allocatedOrLogged(new (std::nothrow) __VA_ARGS__, __FILE__, __LINE__)
