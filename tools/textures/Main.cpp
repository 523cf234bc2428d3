// texturegen: draws every picture of the game into a folder.
//   texturegen <folder> [name ...]
// With names, draws only those pictures; "--list" prints the table instead.

#include <FreeImage.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "Canvas.h"
#include "Catalogue.h"
#include "Paint.h"

namespace {

// The label printed by --list; "?" covers any value outside the four cases.
const char* formatName(FileFormat format) {
    switch (format) {
        case FileFormat::PngRgba:
            return "png-rgba";
        case FileFormat::PngRgb:
            return "png-rgb";
        case FileFormat::Pcx:
            return "pcx";
        case FileFormat::Bmp:
            return "bmp";
    }
    return "?";
}

// Font configuration is loaded once here, before the drawing threads start.
void warmUpFonts() {
    // Measures text once in each of three styles (bold, condensed bold and normal weight) on a
    // throwaway 8 x 8 canvas.
    Canvas canvas(8, 8);
    textWidth(canvas.context(), "A", TextStyle{10});
    textWidth(canvas.context(), "A", TextStyle{10, true});
    textWidth(canvas.context(), "A", TextStyle{10, false, false});
}

int drawAll(const std::vector<const PictureSpec*>& work, const std::string& folder) {
    std::atomic<std::size_t> nextIndex{0};
    std::atomic<int> failures{0};
    auto worker = [&]() {
        // Each thread claims the next index atomically, so no two threads draw the same picture. A
        // thread stops once its claimed index passes the end.
        for (std::size_t i = nextIndex++; i < work.size(); i = nextIndex++) {
            const PictureSpec& spec = *work[i];
            Canvas canvas(spec.width, spec.height);
            spec.draw(canvas);
            // A failed write only counts a failure. The other pictures are still drawn and
            // written.
            if (writePicture(canvas, spec.format, folder + "/" + spec.name) != 0) {
                ++failures;
            }
        }
    };
    // hardware_concurrency may report 0, so at least one thread runs.
    const unsigned threadCount = std::max(1u, std::thread::hardware_concurrency());
    std::vector<std::thread> threads;
    for (unsigned i = 0; i < threadCount; ++i) {
        threads.emplace_back(worker);
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    // The exit status is 1 if any picture failed to write and 0 otherwise.
    return failures == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    // Exit status 2 marks a usage error, and 1 marks a drawing or folder failure.
    if (argc < 2) {
        std::fprintf(stderr, "usage: texturegen <folder> [name ...] | texturegen --list\n");
        return 2;
    }
    const std::vector<PictureSpec> table = pictureTable();
    const std::string folder = argv[1];
    if (folder == "--list") {
        for (const PictureSpec& spec : table) {
            std::printf("%s %d %d %s\n", spec.name.c_str(), spec.width, spec.height,
                        formatName(spec.format));
        }
        return 0;
    }
    // A set, so a name given twice is counted once. With no names it is empty, and every picture
    // is drawn.
    const std::set<std::string> wanted(argv + 2, argv + argc);
    std::vector<const PictureSpec*> work;
    for (const PictureSpec& spec : table) {
        if (wanted.empty() || wanted.count(spec.name)) {
            work.push_back(&spec);
        }
    }
    // An unknown name adds to wanted but matches no spec. For example, asking for "a" and "zzz"
    // when only "a" exists gives work 1 < wanted 2.
    if (work.size() < wanted.size()) {
        std::fprintf(stderr,
                     "texturegen: some of the names asked for are not pictures of the game\n");
        return 2;
    }
    // The biggest canvases first, so the threads finish together.
    std::stable_sort(work.begin(), work.end(), [](const PictureSpec* a, const PictureSpec* b) {
        // Compares pixel counts. A stable sort keeps pictures of equal size in table order.
        return a->width * a->height > b->width * b->height;
    });
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        std::fprintf(stderr, "texturegen: cannot create %s\n", folder.c_str());
        return 1;
    }
    // FreeImage is set up before any thread writes a picture and torn down only after drawAll has
    // joined them all.
    FreeImage_Initialise(FALSE);
    warmUpFonts();
    const int result = drawAll(work, folder);
    FreeImage_DeInitialise();
    return result;
}
