#include "Base/FatalError.h"

#include <cstdlib>

#include "Base/Log.h"

namespace {
const int kFatalExitCode = 1;
}

void exitOnFatalError(const char* file, int line, const char* message) {
    writeLogLine(file, line, message);
    std::exit(kFatalExitCode);
}
