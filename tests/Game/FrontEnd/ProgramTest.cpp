#include <gtest/gtest.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "support/ChildProcess.h"
#include "support/DrivenProgram.h"
#include "support/FileBytes.h"
#include "support/GraphicsDriver.h"
#include "support/ScratchDataHome.h"

namespace {

// The program lies in the run folder, the tests' working folder.
const char* const kProgram = "./jaxjetley";

// Runs the real program on a display of its own, with a throw-away user
// data folder and no sound card.
class ProgramTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(std::filesystem::exists(kProgram)) << "build the jaxjetley target first";
        settings.program = std::filesystem::absolute(kProgram).string();
        settings.runFolder = std::filesystem::current_path().string();
        settings.dataHome = dataHome.path();
        settings.errorsPath = dataHome.scratch() + "/errors.txt";
    }

    std::string logText() const { return FileBytes::read(dataHome.userFolder() + "/jjlog.txt"); }

    // Starts the program and waits until its main loop draws into its
    // window, then asks it to end; it must end by itself with exit code 0.
    void runUntilClosed() {
        DrivenProgram program(settings);
        ASSERT_TRUE(program.start()) << "log:\n" << logText() << program.errorText();
        // The main loop keeps the window open until the platform asks to close.
        ASSERT_TRUE(program.isRunning()) << "ended by itself; log:\n" << logText();
        EXPECT_EQ(program.terminate(), 0) << logText() << program.errorText();
    }

    ScratchDataHome dataHome;
    DrivenProgram::Settings settings;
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
    settings.runFolder = dataHome.scratch() + "/empty";
    std::filesystem::create_directory(settings.runFolder);

    runUntilClosed();

    EXPECT_NE(logText().find("Window icon not found, the window has none: ./Textures/iconwin.bmp"),
              std::string::npos)
        << logText();
}

TEST_F(ProgramTest, LogThatCannotBeOpenedIsReportedAndTheGameRunsOn) {
    // A folder stands where the log file would be.
    std::filesystem::create_directories(dataHome.userFolder() + "/jjlog.txt");
    DrivenProgram program(settings);
    ASSERT_TRUE(program.launch());
    const std::string expected =
        "Could not open the log file, running without it: " + dataHome.userFolder() + "/jjlog.txt";
    EXPECT_TRUE(program.waitForErrors(expected, DrivenProgram::kStepTimeoutMs))
        << program.errorText();

    // It goes on starting up and runs until closed.
    EXPECT_TRUE(program.waitForWindow()) << program.errorText();
    EXPECT_EQ(program.terminate(), 0) << program.errorText();
}

TEST_F(ProgramTest, FailedStartUpExitsWithOne) {
    // No X server answers on this display.
    std::vector<std::string> environment = GraphicsDriver::childEnvironment();
    environment.insert(environment.end(),
                       {"SDL_AUDIODRIVER=dummy", "XDG_DATA_HOME=" + dataHome.path(),
                        "SDL_VIDEODRIVER=x11", "DISPLAY=:65000"});
    ChildProcess program({kProgram}, ChildProcess::environmentWith(environment));
    ASSERT_TRUE(program.isStarted());
    int status = 0;
    ASSERT_TRUE(program.waitForExit(DrivenProgram::kStepTimeoutMs, &status));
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
