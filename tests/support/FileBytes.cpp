/*
 * Reads and writes whole files in binary mode, so the bytes pass through with no newline
 * translation.
 */
#include "support/FileBytes.h"

#include <fstream>
#include <iterator>

namespace FileBytes {

std::string read(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

void write(const std::string& path, const std::string& bytes) {
    // The temporary stream truncates the file as it opens and closes it at the end of the
    // statement.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

}  // namespace FileBytes
