#include "support/GraphicsDriver.h"

#include <dlfcn.h>
#include <unistd.h>

#include <link.h>
#include <cstdlib>

#include <string>
#include <vector>

namespace {

// The display's drivers are named like "swrast_dri.so".
const char* const kDriverSuffix = "_dri.so";

int collectDriver(dl_phdr_info* info, size_t, void* found) {
    const std::string name = info->dlpi_name != nullptr ? info->dlpi_name : "";
    const std::string suffix = kDriverSuffix;
    if (name.size() > suffix.size() &&
        name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0) {
        static_cast<std::vector<std::string>*>(found)->push_back(name);
    }
    return 0;
}

// Where Debian and other distributions keep Mesa's software driver.
const char* const kSoftwareDrivers[] = {"/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so",
                                        "/usr/lib64/dri/swrast_dri.so",
                                        "/usr/lib/dri/swrast_dri.so"};

}  // namespace

namespace GraphicsDriver {

void keepLoaded() {
    std::vector<std::string> drivers;
    dl_iterate_phdr(collectDriver, &drivers);
    for (const std::string& driver : drivers) {
        // Already loaded: this only marks it never to be unloaded.
        dlopen(driver.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
    }
}

std::vector<std::string> childEnvironment() {
    const char* inherited = std::getenv("ASAN_OPTIONS");
    const std::string options = inherited != nullptr ? inherited : "";
    for (const char* driver : kSoftwareDrivers) {
        if (access(driver, R_OK) == 0) {
            // The preloaded driver comes before the sanitizer's runtime in
            // the list of libraries, which the sanitizer would refuse.
            return {std::string("LD_PRELOAD=") + driver,
                    "ASAN_OPTIONS=" + options + ":verify_asan_link_order=0"};
        }
    }
    return {"ASAN_OPTIONS=" + options + ":detect_leaks=0"};
}

}  // namespace GraphicsDriver
