#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <thread>

#include "support/ChildProcess.h"
#include "support/FileBytes.h"
#include "support/GraphicsDriver.h"
#include "support/ScratchDataHome.h"

namespace {

// The program lies in the run folder, the tests' working folder.
const char* const kProgram = "./jaxjetley";
// Generous: on a loaded machine, with other tests drawing on the same display,
// a start has taken more than a minute.
const int kStartTimeoutMs = 240000;
const int kExitTimeoutMs = 30000;

// Runs the real program with a throw-away user data folder and no sound card.
class ProgramTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(std::filesystem::exists(kProgram)) << "build the jaxjetley target first";
    }

    std::vector<std::string> environment(const std::vector<std::string>& extra) const {
        std::vector<std::string> entries = GraphicsDriver::childEnvironment();
        entries.push_back("SDL_AUDIODRIVER=dummy");
        entries.push_back("XDG_DATA_HOME=" + dataHome.path());
        entries.insert(entries.end(), extra.begin(), extra.end());
        return ChildProcess::environmentWith(entries);
    }
    std::string logText() const { return FileBytes::read(dataHome.userFolder() + "/jjlog.txt"); }

    // Waits until the log holds the text or the program has ended.
    bool waitForLog(ChildProcess* program, const std::string& text, int* status) {
        const auto deadline =
            std::chrono::steady_clock::now() + std::chrono::milliseconds(kStartTimeoutMs);
        while (std::chrono::steady_clock::now() < deadline) {
            if (logText().find(text) != std::string::npos) {
                return true;
            }
            if (program->waitForExit(0, status)) {
                return false;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return false;
    }

    // Starts the program, waits for it to finish starting, lets the main loop
    // run a moment, then closes it; it must end by itself with exit code 0.
    void runUntilClosed() {
        ChildProcess program({kProgram}, environment({}));
        ASSERT_TRUE(program.isStarted());
        int status = 0;
        ASSERT_TRUE(waitForLog(&program, "Initialized.", &status))
            << "exited early with status " << status << "; log:\n"
            << logText();

        // The main loop keeps the window open until the platform asks to close.
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        ASSERT_FALSE(program.waitForExit(0, &status)) << "ended by itself; log:\n" << logText();
        program.sendSignal(SIGTERM);
        ASSERT_TRUE(program.waitForExit(kExitTimeoutMs, &status)) << "did not close";
        ASSERT_TRUE(WIFEXITED(status)) << "status " << status;
        EXPECT_EQ(WEXITSTATUS(status), 0);
    }

    ScratchDataHome dataHome;
};

TEST_F(ProgramTest, StartsRunsUntilClosedAndExitsWithZero) {
    // The log of an earlier run is emptied.
    std::filesystem::create_directories(dataHome.userFolder());
    std::ofstream(dataHome.userFolder() + "/jjlog.txt") << "A line of an earlier run\n";

    runUntilClosed();

    const std::string log = logText();
    EXPECT_EQ(log.find("Game/Campaign/Options.cpp : "), 0u) << "the options are read first:\n"
                                                            << log;
    EXPECT_NE(log.find("Reading options from: " + dataHome.userFolder() + "/game.dat"),
              std::string::npos);
    EXPECT_EQ(log.find("ERROR!"), std::string::npos) << log;
    EXPECT_EQ(log.find("earlier run"), std::string::npos) << log;
    // Closing the program does not write the options.
    EXPECT_FALSE(std::filesystem::exists(dataHome.userFolder() + "/game.dat"));
}

TEST_F(ProgramTest, MissingPicturesAndSoundsDoNotStopStartUp) {
    // A working folder without Textures/ and Audio/.
    const std::string emptyFolder = dataHome.scratch() + "/empty";
    std::filesystem::create_directory(emptyFolder);
    const std::string program = std::filesystem::absolute(kProgram).string();
    ChildProcess running({program}, environment({}), emptyFolder);
    int status = 0;
    ASSERT_TRUE(waitForLog(&running, "Initialized.", &status))
        << "exited early with status " << status << "; log:\n"
        << logText();
    running.sendSignal(SIGTERM);
    ASSERT_TRUE(running.waitForExit(kExitTimeoutMs, &status));
    ASSERT_TRUE(WIFEXITED(status)) << "status " << status;
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_NE(logText().find("Window icon not found, the window has none: ./Textures/iconwin.bmp"),
              std::string::npos)
        << logText();
}

TEST_F(ProgramTest, LogThatCannotBeOpenedIsReportedAndTheGameRunsOn) {
    // A folder stands where the log file would be.
    std::filesystem::create_directories(dataHome.userFolder() + "/jjlog.txt");
    const std::string errors = dataHome.scratch() + "/stderr.txt";
    ChildProcess program({"/bin/sh", "-c", std::string("exec ") + kProgram + " 2>" + errors},
                         environment({}));
    ASSERT_TRUE(program.isStarted());
    const std::string expected =
        "Could not open the log file, running without it: " + dataHome.userFolder() + "/jjlog.txt";
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::milliseconds(kStartTimeoutMs);
    int status = 0;
    while (FileBytes::read(errors).find(expected) == std::string::npos &&
           std::chrono::steady_clock::now() < deadline) {
        ASSERT_FALSE(program.waitForExit(0, &status)) << "ended early:\n"
                                                      << FileBytes::read(errors);
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    EXPECT_NE(FileBytes::read(errors).find(expected), std::string::npos) << FileBytes::read(errors);

    // It goes on starting up and runs until closed.
    std::this_thread::sleep_for(std::chrono::milliseconds(1000));
    ASSERT_FALSE(program.waitForExit(0, &status)) << FileBytes::read(errors);
    program.sendSignal(SIGTERM);
    ASSERT_TRUE(program.waitForExit(kExitTimeoutMs, &status));
    ASSERT_TRUE(WIFEXITED(status)) << "status " << status;
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

TEST_F(ProgramTest, FailedStartUpExitsWithOne) {
    // No X server answers on this display.
    ChildProcess program({kProgram}, environment({"SDL_VIDEODRIVER=x11", "DISPLAY=:65000"}));
    ASSERT_TRUE(program.isStarted());
    int status = 0;
    ASSERT_TRUE(program.waitForExit(kStartTimeoutMs, &status));
    ASSERT_TRUE(WIFEXITED(status)) << "status " << status;
    EXPECT_EQ(WEXITSTATUS(status), 1);
    const std::string log = logText();
    EXPECT_NE(log.find("ERROR! Failed to initialize SDL!"), std::string::npos) << log;
    EXPECT_EQ(log.find("Initialized."), std::string::npos) << log;
}

// What may stand in the user data folder in place of the options files.
enum class OptionsFileForm { RandomBytes, Empty, Folder };

class DamagedOptionsFilesTest : public ProgramTest,
                                public ::testing::WithParamInterface<OptionsFileForm> {
protected:
    // Puts the form in place of the file; a folder holds a file of its own.
    static void place(const std::string& path, int size, OptionsFileForm form) {
        static std::mt19937 random(20261212);
        std::uniform_int_distribution<int> byte(0, 255);
        std::string bytes;
        switch (form) {
            case OptionsFileForm::RandomBytes:
                for (int i = 0; i < size; ++i) {
                    bytes.push_back(static_cast<char>(byte(random)));
                }
                std::ofstream(path, std::ios::binary) << bytes;
                break;
            case OptionsFileForm::Empty:
                std::ofstream(path, std::ios::binary).close();
                break;
            case OptionsFileForm::Folder:
                std::filesystem::create_directory(path);
                std::ofstream(path + "/kept") << "kept";
                break;
        }
    }
};

TEST_P(DamagedOptionsFilesTest, ProgramStillStartsRunsAndExitsWithZero) {
    std::filesystem::create_directories(dataHome.userFolder());
    const std::string settings = dataHome.userFolder() + "/game.dat";
    const std::string bindings = dataHome.userFolder() + "/controls.dat";
    place(settings, 8081, GetParam());
    place(bindings, 21, GetParam());

    runUntilClosed();

    const std::string log = logText();
    EXPECT_NE(log.find("Reading options from: " + settings), std::string::npos) << log;
    EXPECT_NE(log.find("Reading options from: " + bindings), std::string::npos) << log;
    if (GetParam() == OptionsFileForm::Folder) {
        EXPECT_EQ(FileBytes::read(settings + "/kept"), "kept");
        EXPECT_EQ(FileBytes::read(bindings + "/kept"), "kept");
    }
}

const char* nameOf(OptionsFileForm form) {
    const char* const names[] = {"RandomBytes", "Empty", "Folder"};
    return names[static_cast<int>(form)];
}

void PrintTo(OptionsFileForm form, std::ostream* out) {
    *out << nameOf(form);
}

std::string formName(const ::testing::TestParamInfo<OptionsFileForm>& info) {
    return nameOf(info.param);
}

INSTANTIATE_TEST_SUITE_P(Forms, DamagedOptionsFilesTest,
                         ::testing::Values(OptionsFileForm::RandomBytes, OptionsFileForm::Empty,
                                           OptionsFileForm::Folder),
                         formName);

}  // namespace
