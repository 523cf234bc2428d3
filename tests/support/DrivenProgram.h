#pragma once

#include <memory>
#include <string>
#include <vector>

class ChildProcess;
class PrivateDisplay;

// The real program on a virtual display of its own, worked as a player
// would: keys and clicks go in through xdotool, and the program's log and
// its error output (where the sanitizers report) are read back. The display
// is private, so tests that run at the same time never take each other's
// input. Input that does not reach the display, and a close that cannot be
// sent, fail the test. The destructor kills what still runs.
class DrivenProgram {
public:
    struct Settings {
        std::string program;                   // the program's path
        std::string runFolder;                 // its working folder, with Textures/ and Audio/
        std::string dataHome;                  // XDG_DATA_HOME: the user data folder lies below
        std::string errorsPath;                // where its error output goes
        std::vector<std::string> environment;  // extra "NAME=value" entries
        // Where the program's log is looked for; empty for the user folder.
        std::string logFolder;
        // Runs the program as the unprivileged user "nobody" (OtherUser), for
        // whom permissions hold even when the tests run as root.
        bool asNobody = false;
    };

    // The longest a test waits for the program to reach a step (started,
    // a log line, a screen): no result depends on it unless the program
    // hangs, and it is generous, as a start of the sanitizer build has taken
    // more than a minute on a loaded machine.
    static constexpr int kStepTimeoutMs = 240000;

    explicit DrivenProgram(const Settings& settings);
    DrivenProgram(const DrivenProgram&) = delete;
    DrivenProgram& operator=(const DrivenProgram&) = delete;
    ~DrivenProgram();

    // Starts the display and the program, and waits until the program has
    // logged "Initialized.", shows its window and draws into it; false
    // otherwise.
    bool start() {
        return launch() && waitForLog("Initialized.", kStepTimeoutMs) && waitForWindow();
    }
    // Starts the display and the program without waiting for either step.
    bool launch();
    // Waits until the program shows its window and draws into it: its main
    // loop runs.
    bool waitForWindow();
    // Wait until the log, or the error output, holds the text, at most
    // timeoutMs; false when it does not, or when the program has ended.
    bool waitForLog(const std::string& text, int timeoutMs) {
        return waitFor(text, &DrivenProgram::logText, timeoutMs);
    }
    bool waitForErrors(const std::string& text, int timeoutMs) {
        return waitFor(text, &DrivenProgram::errorText, timeoutMs);
    }
    // Input, in the game's view coordinates (800 by 600, y upwards); input
    // the display does not take fails the test.
    void pressKey(const std::string& key) const { pressKeys(key, 1); }
    // The key pressed count times, a tenth of a second apart.
    void pressKeys(const std::string& key, int count) const;
    void holdKeys(const std::vector<std::string>& keys, int ms) const;
    void click(int x, int y) const;
    // Closes the window as a window manager does and waits for the program
    // to end; its exit code, or -1 when it did not end by itself or was
    // killed by a signal. A close that cannot be sent fails the test.
    int close();
    // Asks the program to end with SIGTERM and waits for it, as close() does.
    int terminate();
    bool isRunning();
    // Whether the program still draws into its window within a minute: it
    // draws every frame, so one that does not no longer answers. A window
    // missing for a moment (full screen switched) is looked for again.
    bool isDrawing();

    std::string logText() const;
    // The program's error output, then the display's.
    std::string errorText() const;
    std::string userFolder() const { return settings.dataHome + "/Hollowpine/JaxJetley"; }

private:
    std::string displayErrorsPath() const { return settings.errorsPath + ".display"; }
    std::string displayVariable() const;
    // This process's environment, on the program's display.
    std::vector<std::string> displayEnvironment() const;
    // Readies the program's environment for the user nobody: its home is
    // the data home, and the sanitizers' suppressions, which lie in the
    // checkout, are copied into the run folder. Then checks that the user
    // reaches all it is handed (the program, the run folder and all in it,
    // the data home, the preloaded libraries, the suppressions); false,
    // with the test failed and told what it cannot reach, when it does not.
    bool handOverToNobody(std::vector<std::string>* environment) const;
    // Names a copy in the run folder in each "suppressions=" of the
    // sanitizer options, adding the copies to the paths handed over.
    std::string withCopiedSuppressions(const std::string& variable, const std::string& options,
                                       std::vector<std::string>* handed) const;
    std::string programPid() const;
    bool findWindow();
    // Sends the window manager's close until one is sent or the program ends.
    bool sendClose();
    // Waits until what the reader gives holds the text.
    bool waitFor(const std::string& text, std::string (DrivenProgram::*read)() const,
                 int timeoutMs);
    // Waits for the program to end; its exit code, or -1 when it did not
    // end or was killed by a signal.
    int waitForExitCode();
    // Runs a helper on the display to its end, at most timeoutMs; whether it
    // succeeded.
    bool runHelper(const std::vector<std::string>& arguments, int timeoutMs) const;
    std::string helperOutput(const std::vector<std::string>& arguments) const;
    // Sends input that lasts the given time through xdotool.
    void sendInput(const std::vector<std::string>& arguments, int lastsMs) const;

    Settings settings;
    std::unique_ptr<PrivateDisplay> display;
    std::unique_ptr<ChildProcess> program;
    std::string windowId;
    int windowX = 0;
    int windowY = 0;
    int exitStatus = 0;
    bool ended = false;
};
