#include "support/DrivenProgram.h"

#include <sys/wait.h>

#include <chrono>
#include <csignal>
#include <random>
#include <sstream>
#include <string>
#include <thread>

#include "support/ChildProcess.h"
#include "support/FileBytes.h"
#include "support/GraphicsDriver.h"

namespace {

const char* const kWindowHelper = JJ_SOAK_WINDOW;
// Limits for a sanitizer build on a busy machine; no result depends on them
// unless the program hangs.
const int kDisplayTimeoutMs = 10000;
const int kDisplayAttempts = 5;
const int kFirstDisplay = 1000;
const int kLastDisplay = 29999;
const int kExitTimeoutMs = 60000;
const int kHelperTimeoutMs = 10000;
// Far more than a frame of the sanitizer build takes, and within the
// helper's own limit.
const char* const kDrawingTimeoutSeconds = "8";
const auto kPoll = std::chrono::milliseconds(50);
const int kViewHeight = 600;
const int kKeyGapMs = 100;
const char* const kNobody = "65534";

// Runs a helper to its end and gives what it printed; empty when it failed.
std::string outputOf(const std::vector<std::string>& arguments,
                     const std::vector<std::string>& environment, const std::string& outputPath) {
    std::vector<std::string> command = {"/bin/sh", "-c", "exec \"$@\" >" + outputPath, "sh"};
    command.insert(command.end(), arguments.begin(), arguments.end());
    ChildProcess helper(command, environment);
    int status = 0;
    if (!helper.waitForExit(kHelperTimeoutMs, &status) || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 0) {
        return "";
    }
    return FileBytes::read(outputPath);
}

}  // namespace

DrivenProgram::DrivenProgram(const Settings& settings) : settings(settings) {}

DrivenProgram::~DrivenProgram() {
    program.reset();
    // Ended in order, the server removes its socket and lock file.
    if (display != nullptr) {
        int status = 0;
        display->sendSignal(SIGTERM);
        display->waitForExit(kExitTimeoutMs, &status);
    }
}

bool DrivenProgram::startDisplay() {
    // A display number of its own, far from the ones other servers on the
    // machine take; a number still in use, or one whose last server is still
    // going away, makes the server fail or the probe fail, and another is
    // tried. The server must not reset when its last client leaves, or the
    // program's connection can meet it resetting after the probe's.
    std::random_device seed;
    std::mt19937 random(seed());
    std::uniform_int_distribution<int> number(kFirstDisplay, kLastDisplay);
    for (int attempt = 0; attempt < kDisplayAttempts; ++attempt) {
        displayName = ":" + std::to_string(number(random));
        display = std::make_unique<ChildProcess>(
            std::vector<std::string>{"/bin/sh", "-c", "exec \"$@\" 2>>" + displayErrorsPath(), "sh",
                                     "Xvfb", displayName, "-screen", "0", "1024x768x24",
                                     "-nolisten", "tcp", "-noreset", "+extension", "GLX"},
            ChildProcess::environmentWith({}));
        if (isDisplayAnswering()) {
            return true;
        }
        int status = 0;
        display->sendSignal(SIGTERM);
        display->waitForExit(kExitTimeoutMs, &status);
    }
    return false;
}

bool DrivenProgram::isDisplayAnswering() {
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::milliseconds(kDisplayTimeoutMs);
    int status = 0;
    while (std::chrono::steady_clock::now() < deadline) {
        if (display->waitForExit(0, &status)) {
            return false;
        }
        if (!outputOf({"xdotool", "getdisplaygeometry"},
                      ChildProcess::environmentWith({"DISPLAY=" + displayName}),
                      settings.errorsPath + ".probe")
                 .empty()) {
            return true;
        }
        std::this_thread::sleep_for(kPoll);
    }
    return false;
}

bool DrivenProgram::launch() {
    if (!startDisplay()) {
        return false;
    }
    std::vector<std::string> environment = GraphicsDriver::childEnvironment();
    environment.push_back("DISPLAY=" + displayName);
    environment.push_back("SDL_AUDIODRIVER=dummy");
    environment.push_back("XDG_DATA_HOME=" + settings.dataHome);
    environment.insert(environment.end(), settings.environment.begin(), settings.environment.end());
    std::vector<std::string> command = {"/bin/sh", "-c", "exec \"$@\" 2>" + settings.errorsPath,
                                        "sh"};
    if (settings.asNobody) {
        command.insert(command.end(), {"setpriv", std::string("--reuid=") + kNobody,
                                       std::string("--regid=") + kNobody, "--clear-groups"});
    }
    command.push_back(settings.program);
    program = std::make_unique<ChildProcess>(command, ChildProcess::environmentWith(environment),
                                             settings.runFolder);
    return program->isStarted();
}

bool DrivenProgram::waitForWindow() {
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::milliseconds(kStepTimeoutMs);
    // Input goes in once the window shows and the main loop draws into it.
    while (!findWindow() || !isDrawing()) {
        if (!isRunning() || std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(kPoll);
    }
    return true;
}

std::string DrivenProgram::programPid() const {
    // The helper needs the pid of the program itself: the shell exec'd it,
    // and setpriv does the same.
    return std::to_string(program->getPid());
}

bool DrivenProgram::findWindow() {
    const std::string found = outputOf({kWindowHelper, "find", programPid()},
                                       ChildProcess::environmentWith({"DISPLAY=" + displayName}),
                                       settings.errorsPath + ".window");
    std::istringstream fields(found);
    return static_cast<bool>(fields >> windowId >> windowX >> windowY);
}

bool DrivenProgram::isRunning() {
    if (!ended && program != nullptr && program->waitForExit(0, &exitStatus)) {
        ended = true;
    }
    return program != nullptr && !ended;
}

bool DrivenProgram::waitFor(const std::string& text, std::string (DrivenProgram::*read)() const,
                            int timeoutMs) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        if ((this->*read)().find(text) != std::string::npos) {
            return true;
        }
        if (!isRunning() || std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(kPoll);
    }
}

bool DrivenProgram::isDrawing() const {
    if (program == nullptr) {
        return false;
    }
    std::vector<std::string> command = {kWindowHelper, "draws", programPid(),
                                        kDrawingTimeoutSeconds};
    ChildProcess helper(command, ChildProcess::environmentWith({"DISPLAY=" + displayName}));
    int status = 0;
    return helper.waitForExit(kHelperTimeoutMs, &status) && WIFEXITED(status) &&
           WEXITSTATUS(status) == 0;
}

void DrivenProgram::runXdotool(const std::vector<std::string>& arguments) const {
    std::vector<std::string> command = {"xdotool"};
    command.insert(command.end(), arguments.begin(), arguments.end());
    ChildProcess xdotool(command, ChildProcess::environmentWith({"DISPLAY=" + displayName}));
    int status = 0;
    xdotool.waitForExit(kHelperTimeoutMs, &status);
}

void DrivenProgram::pressKeys(const std::string& key, int count) const {
    runXdotool(
        {"key", "--repeat", std::to_string(count), "--delay", std::to_string(kKeyGapMs), key});
}

void DrivenProgram::holdKeys(const std::vector<std::string>& keys, int ms) const {
    std::vector<std::string> arguments = {"keydown"};
    arguments.insert(arguments.end(), keys.begin(), keys.end());
    arguments.insert(arguments.end(), {"sleep", std::to_string(ms / 1000.0), "keyup"});
    arguments.insert(arguments.end(), keys.begin(), keys.end());
    runXdotool(arguments);
}

void DrivenProgram::click(int x, int y) const {
    // A button lights under the pointer first and acts when released.
    runXdotool({"mousemove", std::to_string(windowX + x), std::to_string(windowY + kViewHeight - y),
                "sleep", "0.2", "click", "1"});
}

int DrivenProgram::close() {
    if (isRunning()) {
        outputOf({kWindowHelper, "close", windowId},
                 ChildProcess::environmentWith({"DISPLAY=" + displayName}),
                 settings.errorsPath + ".window");
    }
    return waitForExitCode();
}

int DrivenProgram::terminate() {
    if (isRunning()) {
        program->sendSignal(SIGTERM);
    }
    return waitForExitCode();
}

int DrivenProgram::waitForExitCode() {
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::milliseconds(kExitTimeoutMs);
    while (isRunning() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(kPoll);
    }
    if (!ended || !WIFEXITED(exitStatus)) {
        return -1;
    }
    return WEXITSTATUS(exitStatus);
}

std::string DrivenProgram::logText() const {
    const std::string folder = settings.logFolder.empty() ? userFolder() : settings.logFolder;
    return FileBytes::read(folder + "/jjlog.txt");
}

std::string DrivenProgram::errorText() const {
    return FileBytes::read(settings.errorsPath) + FileBytes::read(displayErrorsPath());
}
