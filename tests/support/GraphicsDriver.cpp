#include "support/GraphicsDriver.h"

#include <dlfcn.h>
#include <link.h>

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

}  // namespace GraphicsDriver
