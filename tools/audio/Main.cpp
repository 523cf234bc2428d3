// audiogen: writes every sound effect and music track of the game as Ogg
// Vorbis into the given folder, working through them on all processor cores.
//
// Usage: audiogen OUTPUT_FOLDER [FILE_NAME...]
// With file names, only those files are made.

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "AudioFiles.h"

namespace {

// Each file's Ogg stream serial number is fixed, so the bytes never change.
constexpr int kSerialBase = 0x4A4A0000;

std::vector<size_t> selectFiles(int argc, char** argv) {
    const std::vector<AudioFile>& files = audioFiles();
    std::vector<size_t> chosen;
    for (size_t i = 0; i < files.size(); ++i) {
        const bool wanted = argc <= 2 || std::find_if(argv + 2, argv + argc, [&](const char* name) {
                                             return files[i].name == name;
                                         }) != argv + argc;
        if (wanted) {
            chosen.push_back(i);
        }
    }
    return chosen;
}

bool makeFile(const std::string& folder, size_t index) {
    const AudioFile& file = audioFiles()[index];
    const OggSound sound = file.make();
    if (sound.samples.empty()) {
        std::fprintf(stderr, "Nothing was made for %s\n", file.name.c_str());
        return false;
    }
    return writeOgg(folder + "/" + file.name, sound, file.quality,
                    kSerialBase + static_cast<int>(index)) == 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "Usage: %s OUTPUT_FOLDER [FILE_NAME...]\n", argv[0]);
        return 1;
    }
    const std::string folder = argv[1];
    const std::vector<size_t> chosen = selectFiles(argc, argv);
    const bool someUnknown = argc > 2 && chosen.size() != static_cast<size_t>(argc - 2);
    if (someUnknown) {
        std::fprintf(stderr, "Unknown file name among the arguments\n");
        return 1;
    }

    std::atomic<size_t> next{0};
    std::atomic<bool> failed{false};
    const unsigned workers = std::max(1u, std::thread::hardware_concurrency());
    std::vector<std::thread> threads;
    for (unsigned w = 0; w < std::min<size_t>(workers, chosen.size()); ++w) {
        threads.emplace_back([&] {
            for (size_t job = next++; job < chosen.size(); job = next++) {
                if (!makeFile(folder, chosen[job])) {
                    failed = true;
                }
            }
        });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    return failed ? 1 : 0;
}
