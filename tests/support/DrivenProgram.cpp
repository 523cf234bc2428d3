/*
 * Runs the game under test on a private virtual display and drives it from outside. launch builds
 * the child's environment and a shell command that sends the program's error output to a file,
 * optionally hands the run to the user nobody, and then starts the display and the program. Every
 * later step polls: the window helper finds the window and checks drawing, waitFor rereads the log
 * or error files, and xdotool sends keys and clicks relative to the window position found last.
 * isRunning reaps the program once and keeps its wait status, which close, terminate and
 * waitForExitCode read back; launch must come before any other call.
 */
#include "support/DrivenProgram.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <sstream>
#include <string>
#include <thread>

#include "support/ChildProcess.h"
#include "support/Deadline.h"
#include "support/FileBytes.h"
#include "support/GraphicsDriver.h"
#include "support/OtherUser.h"
#include "support/PrivateDisplay.h"

namespace fs = std::filesystem;

namespace {

// Path of the window helper, fixed at build time; it is run with "find", "draws" or "close" and
// the program's pid or a window id.
const char* const kWindowHelper = JJ_SOAK_WINDOW;
// Size of the private display's screen, passed as it is to PrivateDisplay.
const char* const kScreenSize = "1024x768";
// Limits for a sanitizer build on a loaded machine; no result depends on
// them unless the program or a helper hangs.
const auto kExitTimeout = std::chrono::seconds(60);
// Added on top of the time a helper's own work lasts, so a helper is only cut off when it hangs.
const int kHelperTimeoutMs = 60000;
// The longest the program may go without drawing before it counts as no
// longer answering: a frame takes well under a second, but a loaded machine
// can hold the program or the display back for many.
const auto kDrawingTimeout = std::chrono::seconds(60);
// The pause between polls of the window, the log and the program's state.
const auto kPoll = std::chrono::milliseconds(50);
// Height of the game's view; click uses it to turn the view's y-upwards coordinates into the
// display's y-downwards ones.
const int kViewHeight = 600;
// Gap between repeated key presses; it is also the time pressKeys allows for each press.
const int kKeyGapMs = 100;
// Prefix of the option in a sanitizer's options that names a suppressions file.
const std::string kSuppressions = "suppressions=";
// Ending of the variables taken as sanitizer options, so ASAN_OPTIONS, LSAN_OPTIONS and
// UBSAN_OPTIONS all match.
const std::string kSanitizerOptions = "SAN_OPTIONS";

// False for a text shorter than the ending, so compare never starts before the text.
bool endsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() &&
           text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// The entries of a list such as a sanitizer's options or LD_PRELOAD.
std::vector<std::string> split(const std::string& list, char separator) {
    std::vector<std::string> items;
    std::istringstream stream(list);
    // Each piece between separators becomes one entry: an empty list gives no entries, and two
    // separators in a row give an empty one.
    for (std::string item; std::getline(stream, item, separator);) {
        items.push_back(item);
    }
    return items;
}

// The folder and every entry below it.
void addTree(const std::string& folder, std::vector<std::string>* paths) {
    paths->push_back(folder);
    // The iterator is made without an error code, so a folder that cannot be read throws.
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        paths->push_back(entry.path().string());
    }
}

}  // namespace

// Only copies the settings; nothing starts until launch.
DrivenProgram::DrivenProgram(const Settings& settings) : settings(settings) {}

DrivenProgram::~DrivenProgram() {
    // The program goes first, while its display still exists, so it is killed and reaped before
    // the display is taken down.
    program.reset();
    display.reset();
}

std::string DrivenProgram::displayVariable() const {
    // Valid only after launch has made the display.
    return "DISPLAY=" + display->getName();
}

std::vector<std::string> DrivenProgram::displayEnvironment() const {
    // What every helper runs with: the test's own environment, pointed at the program's display.
    return ChildProcess::environmentWith({displayVariable()});
}

bool DrivenProgram::launch() {
    // Starts from the entries that keep the software driver loaded; audio goes to SDL's dummy
    // driver, and the user data folder goes below the data home.
    std::vector<std::string> entries = GraphicsDriver::childEnvironment();
    entries.push_back("SDL_AUDIODRIVER=dummy");
    entries.push_back("XDG_DATA_HOME=" + settings.dataHome);
    entries.insert(entries.end(), settings.environment.begin(), settings.environment.end());
    std::vector<std::string> environment = ChildProcess::environmentWith(entries);
    // The shell sends the program's error output to the errors file.
    std::vector<std::string> command = {
        "/bin/sh", "-c", "errors=$1; shift; exec \"$@\" 2>\"$errors\"", "sh", settings.errorsPath};
    // Words added from here on become the shell's "$@", after "sh" ($0) and the errors path ($1,
    // which shift drops); exec then makes the last command take the shell's pid.
    if (settings.asNobody) {
        if (!handOverToNobody(&environment)) {
            return false;
        }
        const std::vector<std::string> asNobody = OtherUser::command();
        command.insert(command.end(), asNobody.begin(), asNobody.end());
    }
    // The program is always the last word, so the shell execs either the nobody wrapper around it
    // or the program itself.
    command.push_back(settings.program);

    // The display starts only after the environment is ready and nobody's check has passed; its
    // own error output goes beside the program's, with ".display" added.
    display = std::make_unique<PrivateDisplay>(kScreenSize, displayErrorsPath());
    // An empty name means the display did not start, and the program is then never launched.
    if (display->getName().empty()) {
        return false;
    }
    // The display's name is only known now, so DISPLAY is added last.
    environment.push_back(displayVariable());
    program = std::make_unique<ChildProcess>(command, environment, settings.runFolder);
    // False when no process could be started.
    return program->isStarted();
}

bool DrivenProgram::handOverToNobody(std::vector<std::string>* environment) const {
    // Paths nobody must reach: the program, the data home, then the run folder and everything
    // below it.
    std::vector<std::string> handed = {settings.program, settings.dataHome};
    addTree(settings.runFolder, &handed);
    for (std::string& entry : *environment) {
        // Splits at the first '=', so a value may itself hold '='; for example,
        // "ASAN_OPTIONS=a=1:b=2" gives the name ASAN_OPTIONS and the value a=1:b=2.
        const size_t equals = entry.find('=');
        const std::string name = entry.substr(0, equals);
        const std::string value = entry.substr(equals + 1);
        if (name == "HOME") {
            entry = name + "=" + settings.dataHome;
        } else if (name == "LD_PRELOAD") {
            const std::vector<std::string> libraries = split(value, ':');
            handed.insert(handed.end(), libraries.begin(), libraries.end());
        } else if (endsWith(name, kSanitizerOptions)) {
            // Suppressions files are replaced by copies in the run folder, and the copies are what
            // get checked.
            entry = name + "=" + withCopiedSuppressions(name, value, &handed);
        }
    }
    const std::string unreachable =
        OtherUser::unreachable(handed, settings.errorsPath + ".reachable");
    // A non-empty answer lists the paths nobody cannot reach, and the list goes into the failure
    // message.
    if (!unreachable.empty()) {
        ADD_FAILURE() << "The user nobody, who runs the program, cannot reach what it is handed; "
                         "the test must copy these into its run folder or open them to it:\n"
                      << unreachable;
        // Returning false stops launch before the display starts.
        return false;
    }
    return true;
}

std::string DrivenProgram::withCopiedSuppressions(const std::string& variable,
                                                  const std::string& options,
                                                  std::vector<std::string>* handed) const {
    // Options are joined again with ':' in their order; for example, LSAN_OPTIONS
    // "detect_leaks=1:suppressions=/src/lsan.supp" becomes "detect_leaks=1:suppressions=<run
    // folder>/LSAN_OPTIONS-lsan.supp".
    std::string result;
    for (std::string option : split(options, ':')) {
        // rfind from position 0 only tests for the prefix.
        if (option.rfind(kSuppressions, 0) == 0) {
            const fs::path original = option.substr(kSuppressions.size());
            // The variable's name goes into the copy's name, so two sanitizers' same-named files
            // get separate copies.
            const fs::path copy =
                fs::path(settings.runFolder) / (variable + "-" + original.filename().string());
            std::error_code error;
            // overwrite_existing lets a run folder reused by a later launch take a fresh copy.
            fs::copy_file(original, copy, fs::copy_options::overwrite_existing, error);
            if (!error) {
                // Others get read access, so nobody can read the copy even though the test's user
                // owns it.
                fs::permissions(copy, fs::perms::others_read, fs::perm_options::add, error);
            }
            // A file that cannot be copied is handed as it is, and the check
            // names it.
            const std::string handedFile = error ? original.string() : copy.string();
            option = kSuppressions + handedFile;
            handed->push_back(handedFile);
        }
        // A ':' goes before every option but the first.
        result += (result.empty() ? "" : ":") + option;
    }
    return result;
}

bool DrivenProgram::waitForWindow() {
    // One deadline covers both finding the window and its first drawing; isDrawing itself may wait
    // up to a minute within it.
    const Deadline deadline{std::chrono::milliseconds(kStepTimeoutMs)};
    // Input goes in once the window shows and the main loop draws into it.
    while (!findWindow() || !isDrawing()) {
        // A program that has ended stops the wait at once instead of at the deadline.
        if (!isRunning() || deadline.hasPassed()) {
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
    // The helper prints the window's id, x and y; the result is false unless all three parse, as
    // with empty output when the helper fails or finds no window.
    std::istringstream fields(helperOutput({kWindowHelper, "find", programPid()}));
    return static_cast<bool>(fields >> windowId >> windowX >> windowY);
}

bool DrivenProgram::isRunning() {
    // Polls without waiting; once the program has ended, its status is kept and it is not waited
    // on again.
    if (!ended && program != nullptr && program->waitForExit(0, &exitStatus)) {
        ended = true;
    }
    // Without a program, as before launch, it counts as not running.
    return program != nullptr && !ended;
}

bool DrivenProgram::waitFor(const std::string& text, std::string (DrivenProgram::*read)() const,
                            int timeoutMs) {
    const Deadline deadline{std::chrono::milliseconds(timeoutMs)};
    for (;;) {
        // The whole file is searched on each poll, so text written before the wait also matches,
        // and it is read before the running check so that lines written just before an exit still
        // count.
        if ((this->*read)().find(text) != std::string::npos) {
            return true;
        }
        if (!isRunning() || deadline.hasPassed()) {
            return false;
        }
        std::this_thread::sleep_for(kPoll);
    }
}

bool DrivenProgram::isDrawing() {
    // The helper is retried with whatever is left of the minute, so a frame the helper missed is
    // looked for again.
    const Deadline deadline(kDrawingTimeout);
    while (isRunning() && !deadline.hasPassed()) {
        // The helper waits the seconds left for the next frame; it gives up
        // at once while the program shows no window.
        const int leftMs = deadline.millisecondsLeft();
        // For example, 59500 ms left is passed as "59.500000" seconds, and the helper's own run
        // limit is 59500 + 60000 ms.
        if (runHelper({kWindowHelper, "draws", programPid(), std::to_string(leftMs / 1000.0)},
                      leftMs + kHelperTimeoutMs)) {
            return true;
        }
        std::this_thread::sleep_for(kPoll);
    }
    return false;
}

bool DrivenProgram::runHelper(const std::vector<std::string>& arguments, int timeoutMs) const {
    // Blocks until the helper ends or its limit passes.
    return ChildProcess(arguments, displayEnvironment()).endsWell(timeoutMs);
}

std::string DrivenProgram::helperOutput(const std::vector<std::string>& arguments) const {
    // The output passes through a file beside the errors file; it is empty when the helper fails
    // or hangs.
    return ChildProcess::outputOf(arguments, displayEnvironment(), settings.errorsPath + ".helper",
                                  kHelperTimeoutMs);
}

void DrivenProgram::sendInput(const std::vector<std::string>& arguments, int lastsMs) const {
    std::vector<std::string> command = {"xdotool"};
    command.insert(command.end(), arguments.begin(), arguments.end());
    // The time the input lasts is added to the helper limit, so a long hold is not cut short.
    if (!runHelper(command, lastsMs + kHelperTimeoutMs)) {
        ADD_FAILURE() << "The input did not reach the display: "
                      << ChildProcess::commandLine(command);
    }
}

void DrivenProgram::pressKeys(const std::string& key, int count) const {
    // For example, a count of 5 sends five presses 100 ms apart and allows 500 ms plus the helper
    // limit.
    sendInput({"key", "--repeat", std::to_string(count), "--delay", std::to_string(kKeyGapMs), key},
              count * kKeyGapMs);
}

void DrivenProgram::holdKeys(const std::vector<std::string>& keys, int ms) const {
    std::vector<std::string> arguments = {"keydown"};
    arguments.insert(arguments.end(), keys.begin(), keys.end());
    // One xdotool run chains keydown, sleep and keyup, so the keys are held together; for example,
    // {"Up","space"} with 1500 gives keydown Up space sleep 1.500000 keyup Up space.
    arguments.insert(arguments.end(), {"sleep", std::to_string(ms / 1000.0), "keyup"});
    arguments.insert(arguments.end(), keys.begin(), keys.end());
    sendInput(arguments, ms);
}

void DrivenProgram::click(int x, int y) const {
    // A button lights under the pointer first and acts when released.
    const int hoverMs = 200;
    // Uses the window position found last; with the window at 100,50, the view point 400,100
    // becomes screen point 500,550 (50 + 600 - 100).
    sendInput({"mousemove", std::to_string(windowX + x), std::to_string(windowY + kViewHeight - y),
               "sleep", std::to_string(hoverMs / 1000.0), "click", "1"},
              hoverMs);
}

bool DrivenProgram::sendClose() {
    const Deadline deadline(kExitTimeout);
    while (isRunning() && !deadline.hasPassed()) {
        // The window found last may have gone with a switch of full screen.
        if (runHelper({kWindowHelper, "close", windowId}, kHelperTimeoutMs)) {
            return true;
        }
        std::this_thread::sleep_for(kPoll);
        // Refreshes windowId for the next try.
        findWindow();
    }
    // A program that ended while the close was being retried also counts as closed.
    return !isRunning();
}

int DrivenProgram::close() {
    // A program that has already ended skips the close and only reports its exit.
    if (isRunning() && !sendClose()) {
        ADD_FAILURE() << "The window manager's close could not be sent to window " << windowId;
    }
    return waitForExitCode();
}

int DrivenProgram::terminate() {
    if (isRunning()) {
        // Sent only while running, so a pid that has been reaped is never signalled.
        program->sendSignal(SIGTERM);
    }
    return waitForExitCode();
}

int DrivenProgram::waitForExitCode() {
    const Deadline deadline(kExitTimeout);
    // isRunning records the wait status as the program ends.
    while (isRunning() && !deadline.hasPassed()) {
        std::this_thread::sleep_for(kPoll);
    }
    // -1 when the program still runs at the deadline or was ended by a signal; the destructor then
    // kills whatever is left.
    if (!ended || !WIFEXITED(exitStatus)) {
        return -1;
    }
    return WEXITSTATUS(exitStatus);
}

std::string DrivenProgram::logText() const {
    // With no log folder set, the log is read from the user folder below the data home.
    const std::string folder = settings.logFolder.empty() ? userFolder() : settings.logFolder;
    // Empty while the log does not exist yet, which waitFor treats as no match.
    return FileBytes::read(folder + "/jjlog.txt");
}

std::string DrivenProgram::errorText() const {
    return FileBytes::read(settings.errorsPath) + FileBytes::read(displayErrorsPath());
}
