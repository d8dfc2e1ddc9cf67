#pragma once

#include <string>

namespace platform {

// A system library opened while the program runs rather than linked to it, for libraries only some
// runs need (the window and its sounds, the network, the code reader). Every library linked to the
// program is mapped and relocated, with all of its own dependencies, before main runs; one opened here
// costs only the runs that use it. A library once opened stays loaded until the process ends.
//
// Each user lists the functions it calls in a table of pointers typed from the library's own header
// (decltype(&::name)), so a call through the table is checked like a direct one.
class SharedLibrary {
public:
    // Opens the library with this file name ("libexample.so.1"); false with the loader's reason in
    // `whyNot` when it cannot be opened.
    bool open(const char* fileName, std::string& whyNot);

    // Points `function` at the library's function `name`; false with the reason in `whyNot` when the
    // library has no such function. The library must be open.
    template <class Function> bool find(const char* name, Function*& function, std::string& whyNot) const {
        function = reinterpret_cast<Function*>(address(name, whyNot));
        return function != nullptr;
    }

private:
    void* address(const char* name, std::string& whyNot) const;

    void* handle_ = nullptr;
};

// A table of a library's functions, as loadFunctions leaves it.
template <class Functions> struct LoadedFunctions {
    Functions functions;
    bool loaded = false;
    std::string whyNot; // when not loaded
};

// Opens the library `fileName` and fills a table of its functions with
// `findAll(library, functions, whyNot)`, which returns whether it found them all.
template <class Functions, class FindAll>
LoadedFunctions<Functions> loadFunctions(const char* fileName, FindAll findAll) {
    LoadedFunctions<Functions> result;
    SharedLibrary library;
    result.loaded =
        library.open(fileName, result.whyNot) && findAll(library, result.functions, result.whyNot);
    return result;
}

// Ends the process, saying on stderr that a library it needs cannot be opened, and why.
[[noreturn]] void endForMissingLibrary(const std::string& whyNot);

// The functions of a library the program cannot go on without (a system package it is installed
// with): when they could not be loaded, the process ends with the reason.
template <class Functions> const Functions& requiredFunctions(const LoadedFunctions<Functions>& loaded) {
    if (!loaded.loaded)
        endForMissingLibrary(loaded.whyNot);
    return loaded.functions;
}

// The functions of a library the run can go on without (what needs it is left out): null, with the
// reason in `whyNot`, when they could not be loaded.
template <class Functions>
const Functions* optionalFunctions(const LoadedFunctions<Functions>& loaded, std::string& whyNot) {
    if (!loaded.loaded) {
        whyNot = loaded.whyNot;
        return nullptr;
    }
    return &loaded.functions;
}

} // namespace platform

// For a table listed as `#define LIST(X) X(first) X(second) ...`: LIST(ROVANTA_FUNCTION_POINTER) declares
// its members, one pointer a function named and typed as the function is; `true LIST(ROVANTA_FIND_FUNCTION)`
// finds them all in the body of a findAll(library, functions, whyNot).
#define ROVANTA_FUNCTION_POINTER(name) decltype(&::name) name = nullptr;
#define ROVANTA_FIND_FUNCTION(name) &&library.find(#name, functions.name, whyNot)
