#include "support/OtherUser.h"

#include <filesystem>

#include "support/ChildProcess.h"

namespace fs = std::filesystem;

namespace {

const char* const kNobody = "65534";
const int kCheckTimeoutMs = 60000;
// Ends the answer of a check that ran to its end.
const std::string kChecked = "checked";

// Takes the paths in pairs, what the user must do ("read", or "run" for a
// file it must also run or a folder it must also enter) and the path, and
// prints each path the user cannot use so; then the end mark.
const std::string kCheckScript =
    "while [ $# -gt 1 ]; do"
    " test -r \"$2\" && { [ \"$1\" = read ] || test -x \"$2\"; } || echo \"$2\"; shift 2;"
    " done; echo " +
    kChecked;

// A folder is entered and a program run: a file its owner may run.
bool isEnteredOrRun(const fs::path& path) {
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    return fs::is_directory(status) ||
           (fs::is_regular_file(status) &&
            (status.permissions() & fs::perms::owner_exec) != fs::perms::none);
}

}  // namespace

namespace OtherUser {

std::vector<std::string> command() {
    return {"setpriv", std::string("--reuid=") + kNobody, std::string("--regid=") + kNobody,
            "--clear-groups"};
}

std::string unreachable(const std::vector<std::string>& paths, const std::string& answerPath) {
    std::vector<std::string> arguments = command();
    arguments.insert(arguments.end(), {"/bin/sh", "-c", kCheckScript, "sh"});
    for (const std::string& path : paths) {
        arguments.insert(arguments.end(), {isEnteredOrRun(path) ? "run" : "read", path});
    }
    const std::string answer = ChildProcess::outputOf(arguments, ChildProcess::environmentWith({}),
                                                      answerPath, kCheckTimeoutMs);
    const std::string end = kChecked + "\n";
    if (answer.size() < end.size() ||
        answer.compare(answer.size() - end.size(), end.size(), end) != 0) {
        return "(the check could not run as the user nobody, through " +
               ChildProcess::commandLine(command()) + ")\n";
    }
    return answer.substr(0, answer.size() - end.size());
}

}  // namespace OtherUser
