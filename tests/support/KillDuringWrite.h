#pragma once

#include <string>

// Runs the test writer program (tests/writer) on one kind of the game's
// files and stops it with SIGKILL in the middle of its write, so that a test
// can look at what the kill left in the user data folder. The writer writes
// into the folder that XDG_DATA_HOME names, here the given data home.
//
// Typical use, for a kind whose write has some steps:
//     KillDuringWrite writer("options", dataHome);
//     ASSERT_TRUE(writer.write("old"));
//     for (int step = 1; writer.writeStoppedAt("new", step) == Outcome::Killed; ++step) {
//         ... the files are the old ones or the new ones, whole ...
//     }
class KillDuringWrite {
public:
    enum class Outcome {
        Killed,    // stopped at the step
        Finished,  // the write has fewer steps and completed
        Failed,    // the writer did not start, failed or hung
    };

    KillDuringWrite(const std::string& kind, const std::string& dataHome);

    // How many kills at moments no step names a test makes: a few in the
    // usual run, where every step is killed at besides, and sweepCount
    // when the environment sets JJ_KILL_SWEEP (a long run).
    static int momentsToKill(int sweepCount);

    // Writes the state ("old" or "new") whole; true when it was written.
    bool write(const std::string& state) const;
    // Writes the state, killing the writer at the step (1 = the first).
    Outcome writeStoppedAt(const std::string& state, int step) const;
    // Lets the writer write the old and the new state in turn, and kills
    // it pauseMicroseconds after it has written both once; true when it was
    // killed while still writing.
    bool killWhileWriting(int pauseMicroseconds) const;

private:
    // Runs the writer with the arguments to its end; its wait status, or -1
    // when it did not start or did not end in time.
    int run(const std::string& state, const std::string& step) const;

    std::string kind;
    std::string dataHome;
};
