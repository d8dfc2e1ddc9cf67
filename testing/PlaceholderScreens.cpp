/*
 * Tells the placeholder apart by the demangled dynamic type name of the screen, compared as text
 * with the placeholder class's name.
 */
#include "testing/PlaceholderScreens.h"

#include "platform/view/ViewController.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>

namespace testing_support {

bool isPlaceholderScreen(const platform::ViewController& screen) {
    const char* mangled = typeid(screen).name();
    int status = 0;
    // The buffer from __cxa_demangle is malloc-allocated, so the unique_ptr hands it to std::free.
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &status), &std::free);
    // When demangling fails (nonzero status or null buffer), the raw mangled name is compared
    // instead.
    const std::string typeName = status == 0 && demangled ? demangled.get() : mangled;
    return typeName == "BKPlaceholderViewController";
}

} // namespace testing_support
