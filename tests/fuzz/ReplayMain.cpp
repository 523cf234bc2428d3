// Replays a fuzz target without the fuzzer, for ctest: its seeds, made now
// by the game's writers, then every file in the folders given (a folder that
// does not exist holds nothing). With --write-seeds it writes the seeds into
// a folder instead, to refresh the kept corpus.
//
//     fuzz_replay_NAME [FOLDER...]
//     fuzz_replay_NAME --write-seeds FOLDER

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "FuzzTarget.h"

namespace {

// The files of the folders, in name order, as absolute paths: a target may
// change the working folder.
std::vector<std::string> inputFiles(int count, char** folders) {
    std::vector<std::string> files;
    for (int i = 0; i < count; ++i) {
        const std::filesystem::path folder = std::filesystem::absolute(folders[i]);
        if (!std::filesystem::is_directory(folder)) {
            std::printf("%s: none\n", folder.c_str());
            continue;
        }
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            if (entry.is_regular_file()) {
                files.push_back(entry.path());
            }
        }
    }
    std::sort(files.begin(), files.end());
    return files;
}

int writeSeeds(const std::string& folder) {
    std::filesystem::create_directories(folder);
    for (const FuzzSeed& seed : fuzzSeeds()) {
        fuzz::writeFile(folder + "/" + seed.name, seed.bytes);
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::string(argv[1]) == "--write-seeds") {
        return writeSeeds(std::filesystem::absolute(argv[2]));
    }
    const std::vector<std::string> files = inputFiles(argc - 1, argv + 1);
    const std::vector<FuzzSeed> seeds = fuzzSeeds();
    for (const FuzzSeed& seed : seeds) {
        std::printf("seed %s\n", seed.name.c_str());
        std::fflush(stdout);
        fuzzOneInput(seed.bytes);
    }
    for (const std::string& file : files) {
        std::printf("%s\n", file.c_str());
        std::fflush(stdout);
        fuzzOneInput(fuzz::readFile(file));
    }
    std::printf("%zu seeds and %zu files replayed\n", seeds.size(), files.size());
    return 0;
}
