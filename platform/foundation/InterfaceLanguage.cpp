/*
 * Holds the interface language code in one mutex-guarded static, starting as "en".
 */
#include "platform/foundation/InterfaceLanguage.h"

#include <array>
#include <mutex>
#include <string_view>

namespace platform {

namespace {

constexpr std::string_view kDefaultLanguage = "en";

struct Chosen {
    std::mutex mutex;
    std::string code{kDefaultLanguage};
};

Chosen& chosen() {
    static Chosen instance;
    return instance;
}

} // namespace

void setInterfaceLanguage(std::string languageCode) {
    auto& state = chosen();
    const std::lock_guard lock(state.mutex);
    state.code = std::move(languageCode);
}

std::string interfaceLanguage() {
    auto& state = chosen();
    const std::lock_guard lock(state.mutex);
    // Returns a copy, so a caller never reads the string while another thread replaces it.
    return state.code;
}

bool interfaceIsRightToLeft() {
    constexpr std::array<std::string_view, 4> kRightToLeft = {"fa", "ar", "he", "ur"};
    const std::string code = interfaceLanguage();
    // Only the part before the first '-' or '_' is compared: "fa-IR" gives "fa" and counts as
    // right to left, while "fas" matches nothing.
    const std::string_view language = std::string_view(code).substr(0, code.find_first_of("-_"));
    for (const auto rtl : kRightToLeft) {
        if (language == rtl)
            return true;
    }
    return false;
}

void resetInterfaceLanguage() {
    setInterfaceLanguage(std::string(kDefaultLanguage));
}

} // namespace platform
