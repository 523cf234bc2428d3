#include "support/PrivateDisplay.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <vector>

#include "support/ChildProcess.h"

namespace {

// A server with its GL extension takes well under a second to start; many
// started at once on a loaded two-core machine take far longer.
const auto kStartTimeout = std::chrono::seconds(120);
const int kStopTimeoutMs = 30000;

int millisecondsUntil(std::chrono::steady_clock::time_point deadline) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    return left.count() > 0 ? static_cast<int>(left.count()) : 0;
}

}  // namespace

PrivateDisplay::PrivateDisplay(const std::string& size, const std::string& errorsPath) {
    const auto deadline = std::chrono::steady_clock::now() + kStartTimeout;
    while (millisecondsUntil(deadline) > 0 &&
           !start(size, errorsPath, millisecondsUntil(deadline))) {
        stop();
    }
}

PrivateDisplay::~PrivateDisplay() {
    stop();
}

bool PrivateDisplay::start(const std::string& size, const std::string& errorsPath, int timeoutMs) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) {
        return false;
    }
    fcntl(pipeEnds[0], F_SETFD, FD_CLOEXEC);
    numberPipe = pipeEnds[0];
    // The shell appends the server's messages to the errors file, if any.
    server = std::make_unique<ChildProcess>(
        std::vector<std::string>{
            "/bin/sh", "-c",
            "errors=$1; shift; [ -z \"$errors\" ] || exec 2>>\"$errors\"; exec \"$@\"", "sh",
            errorsPath, "Xvfb", "-displayfd", std::to_string(pipeEnds[1]), "-screen", "0",
            size + "x24", "+extension", "GLX", "-nolisten", "tcp", "-noreset"},
        ChildProcess::environmentWith({}));
    close(pipeEnds[1]);

    // The number and a line feed come once the server listens; the pipe
    // ends at once when the server exits.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    std::string number;
    pollfd ready = {numberPipe, POLLIN, 0};
    char c = 0;
    while (poll(&ready, 1, millisecondsUntil(deadline)) == 1 && read(numberPipe, &c, 1) == 1) {
        if (c == '\n') {
            name = ":" + number;
            return true;
        }
        number.push_back(c);
    }
    return false;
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
