/*
 * Logs a message at the caller's file and line; the fatal variants then call std::exit(1), which
 * runs atexit handlers. Both allocation helpers log the same message.
 */
#include "Base/FatalError.h"

#include <cstdlib>

#include "Base/Log.h"

namespace {
const int kFatalExitCode = 1;
const char* const kNewFailed = "New failed";
}  // namespace

void exitOnFatalError(const char* file, int line, const char* message) {
    writeLogLine(file, line, message);
    std::exit(kFatalExitCode);
}

void exitOnFailedAllocation(const char* file, int line) {
    exitOnFatalError(file, line, kNewFailed);
}

void logFailedAllocation(const char* file, int line) {
    writeLogLine(file, line, kNewFailed);
}
