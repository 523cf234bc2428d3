#include "support/PrivateDisplay.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <thread>
#include <vector>

#include "support/ChildProcess.h"
#include "support/Deadline.h"

namespace {

// A server with its GL extension takes well under a second to start; many
// started at once on a loaded two-core machine take far longer.
const auto kStartTimeout = std::chrono::seconds(120);
const auto kRetryPause = std::chrono::seconds(1);
const int kStopTimeoutMs = 30000;
// The shell's exit codes for a server it cannot find or run.
const int kCannotRun = 126;

}  // namespace

PrivateDisplay::PrivateDisplay(const std::string& size, const std::string& errorsPath) {
    const Deadline deadline(kStartTimeout);
    while (!start(size, errorsPath, deadline)) {
        const bool mayRetry = !cannotRun() && !deadline.hasPassed();
        stop();
        if (!mayRetry) {
            return;
        }
        std::this_thread::sleep_for(kRetryPause);
    }
}

PrivateDisplay::~PrivateDisplay() {
    stop();
}

bool PrivateDisplay::start(const std::string& size, const std::string& errorsPath,
                           const Deadline& deadline) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) {
        return false;
    }
    // The server inherits the end it writes to; the shell appends the
    // server's messages to the errors file, if any.
    numberPipe = pipeEnds[0];
    fcntl(numberPipe, F_SETFD, FD_CLOEXEC);
    server = std::make_unique<ChildProcess>(
        std::vector<std::string>{"/bin/sh", "-c",
                                 "errors=$1; shift; [ -z \"$errors\" ] || exec 2>>\"$errors\"; "
                                 "exec \"$@\"",
                                 "sh", errorsPath, "Xvfb", "-displayfd",
                                 std::to_string(pipeEnds[1]), "-screen", "0", size + "x24",
                                 "+extension", "GLX", "-nolisten", "tcp", "-noreset"},
        ChildProcess::environmentWith({}));
    close(pipeEnds[1]);

    // The number and a line feed come once the server listens; the pipe
    // ends at once when the server exits.
    std::string number;
    pollfd ready = {numberPipe, POLLIN, 0};
    char c = 0;
    while (poll(&ready, 1, deadline.millisecondsLeft()) == 1 && read(numberPipe, &c, 1) == 1) {
        if (c == '\n') {
            name = ":" + number;
            return true;
        }
        number.push_back(c);
    }
    return false;
}

bool PrivateDisplay::cannotRun() {
    int status = 0;
    return server == nullptr || !server->isStarted() ||
           (server->waitForExit(0, &status) && WIFEXITED(status) &&
            WEXITSTATUS(status) >= kCannotRun);
}

void PrivateDisplay::stop() {
    if (server != nullptr) {
        // Ended in order, the server removes its socket and lock file.
        int status = 0;
        server->sendSignal(SIGTERM);
        server->waitForExit(kStopTimeoutMs, &status);
        server.reset();
    }
    if (numberPipe >= 0) {
        close(numberPipe);
        numberPipe = -1;
    }
    name.clear();
}
