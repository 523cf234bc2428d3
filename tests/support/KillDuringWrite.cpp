#include "support/KillDuringWrite.h"

#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <thread>
#include <vector>

#include "support/ChildProcess.h"
#include "support/Deadline.h"

namespace {

const char* const kWriter = JJ_TEST_WRITER;
// The file the looping writer creates once it has written both states.
const char* const kReadyFileName = "writing";
const int kExitFewerSteps = 3;
// Generous limits for a sanitizer build on a loaded machine: the writer
// opens a window, as the program does, whose start there has taken more
// than a minute. No result depends on them unless the writer hangs.
const auto kWriterTimeout = std::chrono::minutes(4);
const int kWriterTimeoutMs = std::chrono::milliseconds(kWriterTimeout).count();
const auto kReadyPoll = std::chrono::milliseconds(2);
// The kills at random moments of the usual run.
const int kUsualMoments = 3;

bool killedBySigkill(int status) {
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

}  // namespace

KillDuringWrite::KillDuringWrite(const std::string& kind, const std::string& dataHome)
    : kind(kind), dataHome(dataHome) {}

int KillDuringWrite::momentsToKill(int sweepCount) {
    return std::getenv("JJ_KILL_SWEEP") != nullptr ? sweepCount
                                                   : std::min(kUsualMoments, sweepCount);
}

int KillDuringWrite::run(const std::string& state, const std::string& step) const {
    std::vector<std::string> arguments = {kWriter, kind, state};
    if (!step.empty()) {
        arguments.push_back(step);
    }
    ChildProcess writer(arguments, ChildProcess::environmentWith({"XDG_DATA_HOME=" + dataHome}));
    int status = 0;
    if (!writer.isStarted() || !writer.waitForExit(kWriterTimeoutMs, &status)) {
        return -1;
    }
    return status;
}

bool KillDuringWrite::write(const std::string& state) const {
    const int status = run(state, "");
    return status >= 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

KillDuringWrite::Outcome KillDuringWrite::writeStoppedAt(const std::string& state, int step) const {
    const int status = run(state, std::to_string(step));
    if (status >= 0 && killedBySigkill(status)) {
        return Outcome::Killed;
    }
    if (status >= 0 && WIFEXITED(status) && WEXITSTATUS(status) == kExitFewerSteps) {
        return Outcome::Finished;
    }
    return Outcome::Failed;
}

bool KillDuringWrite::killWhileWriting(int pauseMicroseconds) const {
    const std::string ready = dataHome + "/" + kReadyFileName;
    std::filesystem::remove(ready);
    ChildProcess writer({kWriter, kind, "loop"},
                        ChildProcess::environmentWith({"XDG_DATA_HOME=" + dataHome}));
    if (!writer.isStarted()) {
        return false;
    }
    const Deadline deadline(kWriterTimeout);
    int status = 0;
    while (!std::filesystem::exists(ready)) {
        if (deadline.hasPassed() || writer.waitForExit(0, &status)) {
            return false;
        }
        std::this_thread::sleep_for(kReadyPoll);
    }
    std::this_thread::sleep_for(std::chrono::microseconds(pauseMicroseconds));
    writer.sendSignal(SIGKILL);
    return writer.waitForExit(kWriterTimeoutMs, &status) && killedBySigkill(status);
}
