#pragma once

#include <fstream>

// The one log of the process. The entry point opens it on the user data
// folder; until then, or when it could not be opened, lines are lost.
extern std::ofstream logStream;

// Writes one log line: "<source file> : <line> : " then every part in turn,
// then an end of line with a flush, so each line is on disk at once.
template <typename... Parts>
void writeLogLine(const char* file, int line, const Parts&... parts) {
    logStream << file << " : " << line << " : ";
    (logStream << ... << parts);
    logStream << std::endl;
}

// LOG("Failed to read sound: ", path) writes the caller's file and line.
#define LOG(...) writeLogLine(__FILE__, __LINE__, __VA_ARGS__)

// The indented second line that follows a failure reported by SDL.
#define LOG_SDL_ERROR() LOG("       SDL returned error: ", SDL_GetError())
