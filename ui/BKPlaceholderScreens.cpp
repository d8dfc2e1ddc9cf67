#include "ui/BKPlaceholderScreens.h"

#include "platform/view/Storyboard.h"
#include "ui/BKPlaceholderViewController.h"

void BKRegisterPlaceholderScreens() {
    const std::pair<const char*, const char*> storyboardScreens[] = {
        {"mapViewController", "BKMapViewController"},
    };
    for (const auto& screen : storyboardScreens) {
        // A copy to capture: clang 14, which builds the fuzzers, cannot capture a structured binding.
        const char* className = screen.second;
        platform::Storyboard::registerScreenInAllLanguages(screen.first, [className] {
            return platform::ViewController::make<BKPlaceholderViewController>(className);
        });
    }
}
