/*
 * Makes a unique temporary file, points the log stream at it, and reads it back from disk on each
 * query; clear empties it, and the destructor closes the stream before deleting the file.
 */
#include "support/LogCapture.h"

#include <unistd.h>

#include <cstdio>
#include <fstream>

#include "Base/Log.h"

LogCapture::LogCapture() {
    // mkstemp rewrites the X's in place, so the name must be a writable array.
    char name[] = "/tmp/jjlog-XXXXXX";
    const int fd = mkstemp(name);
    if (fd >= 0) {
        close(fd);
    }
    path = name;
    clear();
}

LogCapture::~LogCapture() {
    logStream.close();
    std::remove(path.c_str());
}

std::vector<std::string> LogCapture::lines() const {
    std::vector<std::string> result;
    std::ifstream file(path);
    for (std::string line; std::getline(file, line);) {
        result.push_back(line);
    }
    return result;
}

int LogCapture::count(const std::string& text) const {
    int found = 0;
    for (const std::string& line : lines()) {
        // A line holding the text twice still counts once.
        if (line.find(text) != std::string::npos) {
            ++found;
        }
    }
    return found;
}

void LogCapture::clear() {
    if (logStream.is_open()) {
        logStream.close();
    }
    logStream.clear();
    logStream.open(path, std::ios::out | std::ios::trunc);
}
