/*
 * Keeps known leaks of the GL driver out of the leak report by pairing a list of library names
 * with a pass that pins those libraries in memory.
 */
#ifdef TENNIS_HAVE_SDL

#include "support/gl_driver_leaks.hpp"

#include <dlfcn.h>

#include <fstream>
#include <set>
#include <string>

// LeakSanitizer looks this function up by its exact name, hence the C linkage.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:swrast_dri\nleak:_dri.so\nleak:libgallium\nleak:libEGL_mesa\nleak:libLLVM\n"
           "leak:libglapi\n";
}

namespace testing_support {

void keepGlDriverLoaded() {
    std::ifstream maps("/proc/self/maps");
    std::set<std::string> pinned;
    for (std::string line; std::getline(maps, line);) {
        auto slash = line.find('/');
        if (slash == std::string::npos) continue;
        std::string path = line.substr(slash);
        bool driver =
            path.find("/dri/") != std::string::npos || path.find("gallium") != std::string::npos ||
            path.find("EGL_mesa") != std::string::npos ||
            path.find("libLLVM") != std::string::npos || path.find("glapi") != std::string::npos;
        // A library is mapped in several segments and so appears on several lines; the set lets
        // each path through once.
        if (!driver || path.find(".so") == std::string::npos || !pinned.insert(path).second)
            continue;
        // Only libraries already loaded; the handle is kept on purpose.
        dlopen(path.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
    }
}

}  // namespace testing_support

#endif
