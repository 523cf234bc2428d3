#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

// A program a test starts and waits for. The destructor kills and reaps it
// when it still runs, so no test leaves a process behind.
class ChildProcess {
public:
    // Starts the program (found on PATH when the name has no slash) with
    // the arguments and the environment ("NAME=value" entries), in the given
    // working folder or, when it is empty, in this process's. Descriptors
    // without close-on-exec are inherited.
    ChildProcess(const std::vector<std::string>& arguments,
                 const std::vector<std::string>& environment,
                 const std::string& workingFolder = "");
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess();

    bool isStarted() const { return pid > 0; }
    pid_t getPid() const { return pid; }
    void sendSignal(int signal) const;
    // Waits at most timeoutMs for the program to end; true when it ended,
    // with its wait status in *status.
    bool waitForExit(int timeoutMs, int* status);
    // Waits at most timeoutMs for the program to end; true when it ended by
    // itself with exit code 0.
    bool endsWell(int timeoutMs);

    // This process's environment with the given entries replaced or added.
    static std::vector<std::string> environmentWith(const std::vector<std::string>& entries);
    // The words of a command line joined by spaces, for a message.
    static std::string commandLine(const std::vector<std::string>& arguments);
    // Runs the program to its end, at most timeoutMs, and gives what it
    // printed, through the file at outputPath; empty when it failed or did
    // not end in time.
    static std::string outputOf(const std::vector<std::string>& arguments,
                                const std::vector<std::string>& environment,
                                const std::string& outputPath, int timeoutMs);

private:
    pid_t pid = -1;
    bool reaped = false;
};
