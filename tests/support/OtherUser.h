#pragma once

#include <string>
#include <vector>

// The unprivileged user "nobody". Root passes every permission check, so a
// test run as root that needs permissions to hold runs the program as this
// user. Whatever it hands the user (the program, its run folder, the user
// data folder, the sanitizers' files) must be reachable by it wherever the
// checkout lies, and root's home folder, where a clone often sits, admits
// no other user.
namespace OtherUser {

// The words that run the command after them as the other user.
std::vector<std::string> command();

// The paths the other user cannot reach, one a line; empty when it reaches
// them all. It must enter and list a folder, read a file, and run a file
// that its owner may run. The check itself runs as that user; its answer
// is kept in the file at answerPath, which this process writes.
std::string unreachable(const std::vector<std::string>& paths, const std::string& answerPath);

}  // namespace OtherUser
