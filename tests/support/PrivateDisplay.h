#pragma once

#include <memory>
#include <string>

class ChildProcess;
class Deadline;

// A virtual X display of its own for the life of the object. The server
// picks a free display number itself and says which once it takes
// connections, so nothing has to probe it. Servers started at the same
// moment may race for one number; the loser exits and another is started,
// until a deadline generous for a loaded machine. A server that cannot be
// run at all is not tried again.
class PrivateDisplay {
public:
    // A screen of the size ("1024x768") at 24 bits a pixel. The server's
    // own messages are appended to errorsPath, or go to this process's
    // error output when it is empty.
    explicit PrivateDisplay(const std::string& size, const std::string& errorsPath = "");
    PrivateDisplay(const PrivateDisplay&) = delete;
    PrivateDisplay& operator=(const PrivateDisplay&) = delete;
    ~PrivateDisplay();

    // ":N", or empty when no server started in time.
    const std::string& getName() const { return name; }

private:
    // Starts a server and reads its number before the deadline; false when
    // the server ended (it lost a race) or said nothing in time.
    bool start(const std::string& size, const std::string& errorsPath, const Deadline& deadline);
    // Whether the last server failed to start, or was not found or could
    // not be run.
    bool cannotRun();
    void stop();

    std::unique_ptr<ChildProcess> server;
    // The server writes its number again whenever it resets, so the pipe
    // stays open as long as the server runs.
    int numberPipe = -1;
    std::string name;
};
