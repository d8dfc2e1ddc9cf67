#include "platform/foundation/SharedLibrary.h"

#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>

namespace platform {

bool SharedLibrary::open(const char* fileName, std::string& whyNot) {
    // Never closed: the sanitizers' leak reports name the library a block came from, which they can
    // do only while it is still mapped.
    handle_ = dlopen(fileName, RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
    if (!handle_)
        whyNot = dlerror();
    return handle_ != nullptr;
}

void* SharedLibrary::address(const char* name, std::string& whyNot) const {
    dlerror();
    void* found = dlsym(handle_, name);
    if (!found) {
        const char* error = dlerror();
        whyNot = error ? error : std::string(name) + " is null";
    }
    return found;
}

void endForMissingLibrary(const std::string& whyNot) {
    std::fprintf(stderr, "rovanta: a library it needs cannot be opened: %s\n", whyNot.c_str());
    std::abort();
}

} // namespace platform
