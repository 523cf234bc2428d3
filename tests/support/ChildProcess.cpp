/*
 * Starts a program with posix_spawnp, in another working folder when one is given, and keeps a
 * reaped flag so that signalling, waiting and destruction leave an already reaped pid alone.
 * waitForExit polls waitpid with WNOHANG until a deadline, and endsWell builds on it to demand a
 * normal exit with code zero. Static helpers build an environment in which given entries replace
 * inherited variables of the same name, join arguments into one line, and run a command through a
 * shell that sends its standard output to a file, which is then read back.
 */
#include "ChildProcess.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <thread>

#include "support/Deadline.h"
#include "support/FileBytes.h"

extern char** environ;

namespace {

const auto kPollInterval = std::chrono::milliseconds(20);

// The pointers borrow the strings' buffers, so the strings must outlive the vector; the final
// nullptr ends the list as argv and envp require.
std::vector<char*> pointersTo(const std::vector<std::string>& strings) {
    std::vector<char*> pointers;
    for (const std::string& text : strings) {
        pointers.push_back(const_cast<char*>(text.c_str()));
    }
    pointers.push_back(nullptr);
    return pointers;
}

// "PATH=/bin" gives "PATH"; an entry without '=' is its own name, since find returns npos and
// substr then takes the whole string.
std::string nameOf(const std::string& entry) {
    return entry.substr(0, entry.find('='));
}

}  // namespace

ChildProcess::ChildProcess(const std::vector<std::string>& arguments,
                           const std::vector<std::string>& environment,
                           const std::string& workingFolder) {
    std::vector<char*> argv = pointersTo(arguments);
    std::vector<char*> envp = pointersTo(environment);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (!workingFolder.empty()) {
        posix_spawn_file_actions_addchdir_np(&actions, workingFolder.c_str());
    }
    // posix_spawnp searches PATH for argv[0] when it holds no slash.
    if (posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0) {
        pid = -1;
    }
    posix_spawn_file_actions_destroy(&actions);
}

ChildProcess::~ChildProcess() {
    // An unreaped child is killed and waited for, so no process or zombie outlives the object.
    if (isStarted() && !reaped) {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
    }
}

void ChildProcess::sendSignal(int signal) const {
    if (isStarted() && !reaped) {
        kill(pid, signal);
    }
}

bool ChildProcess::waitForExit(int timeoutMs, int* status) {
    if (!isStarted() || reaped) {
        return false;
    }
    const Deadline deadline{std::chrono::milliseconds(timeoutMs)};
    for (;;) {
        // Once reaped the pid may be reused by the system, so reaped stops any later waitpid or
        // kill on it.
        if (waitpid(pid, status, WNOHANG) == pid) {
            reaped = true;
            return true;
        }
        if (deadline.hasPassed()) {
            return false;
        }
        std::this_thread::sleep_for(kPollInterval);
    }
}

bool ChildProcess::endsWell(int timeoutMs) {
    int status = 0;
    return waitForExit(timeoutMs, &status) && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Example: with HOME=/a inherited and entries {"HOME=/b"}, HOME=/a is dropped and HOME=/b comes
// after every inherited variable, the entries keeping their given order.
std::vector<std::string> ChildProcess::environmentWith(const std::vector<std::string>& entries) {
    std::vector<std::string> result;
    for (char** variable = environ; *variable != nullptr; ++variable) {
        const std::string inherited = *variable;
        bool replaced = false;
        for (const std::string& entry : entries) {
            replaced = replaced || nameOf(entry) == nameOf(inherited);
        }
        if (!replaced) {
            result.push_back(inherited);
        }
    }
    result.insert(result.end(), entries.begin(), entries.end());
    return result;
}

std::string ChildProcess::commandLine(const std::vector<std::string>& arguments) {
    std::string line;
    for (const std::string& word : arguments) {
        line += (line.empty() ? "" : " ") + word;
    }
    return line;
}

std::string ChildProcess::outputOf(const std::vector<std::string>& arguments,
                                   const std::vector<std::string>& environment,
                                   const std::string& outputPath, int timeoutMs) {
    // "sh" fills $0 and outputPath is $1; the script saves it, shifts it off and execs the
    // remaining arguments with standard output redirected into that file.
    std::vector<std::string> command = {
        "/bin/sh", "-c", "output=$1; shift; exec \"$@\" >\"$output\"", "sh", outputPath};
    command.insert(command.end(), arguments.begin(), arguments.end());
    ChildProcess program(command, environment);
    // A timeout or a failed exit gives an empty string rather than whatever the file holds.
    return program.endsWell(timeoutMs) ? FileBytes::read(outputPath) : "";
}
