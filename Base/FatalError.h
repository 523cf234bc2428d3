#pragma once

#include <new>

// The engine's fatal errors: an allocation that fails, or a display that
// cannot be used at all. The message is logged at the caller's place and the
// process ends with exit code 1.
[[noreturn]] void exitOnFatalError(const char* file, int line, const char* message);

// The object, or the end of the process with "New failed" when it is null.
template <typename T>
T* allocatedOrExit(T* object, const char* file, int line) {
    if (object == nullptr) {
        exitOnFatalError(file, line, "New failed");
    }
    return object;
}

#define FATAL_ERROR(message) exitOnFatalError(__FILE__, __LINE__, message)

// NEW_OR_EXIT(ShpCoord(1, 2, 3)): a new object, never null.
#define NEW_OR_EXIT(...) allocatedOrExit(new (std::nothrow) __VA_ARGS__, __FILE__, __LINE__)
