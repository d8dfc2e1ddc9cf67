/*
 * Opens SDL2 once, at the first loadSdl call, and hands every later call the same functions or the
 * same failure.
 */
#include "platform/shell/SdlLibrary.h"

namespace platform {

const SdlFunctions* loadSdl(std::string& whyNot) {
    static const auto loaded = loadFunctions<SdlFunctions>(
        "libSDL2-2.0.so.0", [](const SharedLibrary& library, SdlFunctions& functions, std::string& whyNot) {
            return true ROVANTA_SDL_FUNCTIONS(ROVANTA_FIND_FUNCTION);
        });
    return optionalFunctions(loaded, whyNot);
}

} // namespace platform
