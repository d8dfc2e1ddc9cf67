#include "accounts/BKAccountScreensRegistration.h"

#include "accounts/BKAccountManagementViewController.h"
#include "accounts/BKAccountServicesViewController.h"
#include "accounts/BKAccountViewController.h"
#include "accounts/BKAddAccountViewController.h"
#include "platform/view/Storyboard.h"
#include "ui/BKPlaceholderViewController.h"
#include "ui/BKScreenCatalog.h"

#include <string>

namespace {

struct OpenedScreen {
    const char* identifier;
    // The class the placeholder shows; the identifier where the class is not known yet.
    const char* className;
};

// The screens of other engineers and of later subsystems that the account screens open.
constexpr OpenedScreen kOpenedScreens[] = {
    {"balanceViewController", "BKAccountBalanceViewController"},
    {"billsViewController", "BKAccountBillsViewController"},
    {"totalAccountsBalanceViewController", "BKTotalAccountsBalanceViewController"},
    {"getCustomerIDViewController", "BKGetCustomerIDViewController"},
    {"accountPasswordWithCardViewController", "BKAccountPasswordWithCardViewController"},
    {"calculateBinViewController", "BKCalculateBinViewController"},
    {"changePasscodeViewController", "BKChangePasscodeViewController"},
};

constexpr const char* kLanguageStoryboards[] = {"Storyboard_fa", "Storyboard_en"};

void registerPlaceholderWhereMissing(const OpenedScreen& screen) {
    for (const char* storyboardName : kLanguageStoryboards) {
        const auto storyboard = platform::Storyboard::named(storyboardName);
        if (storyboard && storyboard->hasScreen(screen.identifier))
            continue;
        const std::string className = screen.className;
        platform::Storyboard::registerScreen(storyboardName, screen.identifier, [className] {
            return platform::ViewController::make<BKPlaceholderViewController>(className);
        });
    }
}

} // namespace

void BKRegisterAccountManagementScreens() {
    platform::Storyboard::registerScreenInAllLanguages("accountmanagementViewController", [] {
        return platform::ViewController::make<BKAccountManagementViewController>();
    });
    platform::Storyboard::registerScreenInAllLanguages("addaccountViewController", [] {
        return platform::ViewController::make<BKAddAccountViewController>();
    });
    BKScreenCatalog::registerScreen("BKAccountViewController",
                                    [] { return platform::ViewController::make<BKAccountViewController>(); });
    BKScreenCatalog::registerScreen("BKAccountServicesViewController", [] {
        return platform::ViewController::make<BKAccountServicesViewController>();
    });
    for (const auto& screen : kOpenedScreens)
        registerPlaceholderWhereMissing(screen);
}
