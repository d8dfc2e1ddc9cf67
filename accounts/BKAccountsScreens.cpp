/*
 * Registers three storyboard identifiers in every language, each with a factory that returns a
 * BKPlaceholderViewController made with the class name paired to that identifier.
 */
#include "accounts/BKAccountsScreens.h"

#include "platform/view/Storyboard.h"
#include "ui/BKPlaceholderViewController.h"

void BKRegisterAccountsScreens() {
    // Placeholders until the account screens are built.
    const std::pair<const char*, const char*> screens[] = {
        {"accountmanagementViewController", "BKAccountManagementViewController"},
        {"addaccountViewController", "BKAddAccountViewController"},
        {"accountPasswordWithCardViewController", "BKAccountPasswordWithCardViewController"},
    };
    for (const auto& [identifier, className] : screens) {
        // The closure copies a pointer to a string literal, which lasts for the whole program, so
        // the factory stays valid whenever it is called later.
        platform::Storyboard::registerScreenInAllLanguages(identifier, [className] {
            return platform::ViewController::make<BKPlaceholderViewController>(className);
        });
    }
}
