/*
 * Names the SDL2 functions the program calls in one X-macro list and declares the table of
 * pointers to them that loadSdl fills from the library it opens at run time. The list is expanded
 * twice with different operation macros from SharedLibrary.h: here to declare one member per
 * function, and in loadSdl to look each one up, so a new entry in the list is enough for both.
 * SDL.h supplies the declarations the list's names refer to.
 */
#pragma once

#include "platform/foundation/SharedLibrary.h"

#include <SDL.h>

#include <string>

// The functions of SDL2 the window and the desktop's sounds call.
#define ROVANTA_SDL_FUNCTIONS(X)                                                                             \
    X(SDL_InitSubSystem)                                                                                     \
    X(SDL_QuitSubSystem)                                                                                     \
    X(SDL_Quit)                                                                                              \
    X(SDL_GetError)                                                                                          \
    X(SDL_free)                                                                                              \
    X(SDL_GetCurrentVideoDriver)                                                                             \
    X(SDL_GetDisplayUsableBounds)                                                                            \
    X(SDL_CreateWindow)                                                                                      \
    X(SDL_DestroyWindow)                                                                                     \
    X(SDL_CreateRenderer)                                                                                    \
    X(SDL_DestroyRenderer)                                                                                   \
    X(SDL_CreateTexture)                                                                                     \
    X(SDL_DestroyTexture)                                                                                    \
    X(SDL_SetTextureBlendMode)                                                                               \
    X(SDL_UpdateTexture)                                                                                     \
    X(SDL_SetRenderDrawColor)                                                                                \
    X(SDL_RenderClear)                                                                                       \
    X(SDL_RenderCopy)                                                                                        \
    X(SDL_RenderPresent)                                                                                     \
    X(SDL_StartTextInput)                                                                                    \
    X(SDL_StopTextInput)                                                                                     \
    X(SDL_PollEvent)                                                                                         \
    X(SDL_HasClipboardText)                                                                                  \
    X(SDL_GetClipboardText)

namespace platform {

// One member per entry of ROVANTA_SDL_FUNCTIONS; a function the window or sounds newly call goes
// into the list, not here.
struct SdlFunctions {
    ROVANTA_SDL_FUNCTIONS(ROVANTA_FUNCTION_POINTER)
};

// SDL2, opened on the first call (runs without a window or sounds never load it); null when it
// cannot be opened, with the reason in `whyNot`.
const SdlFunctions* loadSdl(std::string& whyNot);

} // namespace platform
