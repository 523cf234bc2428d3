#pragma once

#include <string>
#include <vector>

// Points the process log at a private file for the life of the object and
// reads back what was written, so tests can check log lines.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();

    // Every line written since construction (or the last clear).
    std::vector<std::string> lines() const;
    // The number of lines that contain the text.
    int count(const std::string& text) const;
    bool contains(const std::string& text) const { return count(text) > 0; }
    void clear();

private:
    std::string path;
};
