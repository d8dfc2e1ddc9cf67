#include "ui/BKPlaceholderScreens.h"

#include "platform/view/Storyboard.h"
#include "ui/BKPlaceholderViewController.h"
#include "ui/BKScreenCatalog.h"

void BKRegisterPlaceholderScreens() {
    for (const char* className :
         {"BKCardServicesViewController", "BKChequeServiceViewController", "BKOtherServiceViewController",
          "BKChargeServiceViewController", "BKBillServiceViewController"}) {
        BKScreenCatalog::registerScreen(className, [className] {
            return platform::ViewController::make<BKPlaceholderViewController>(className);
        });
    }
    const std::pair<const char*, const char*> storyboardScreens[] = {
        {"messageViewController", "BKMessageViewController"},
        {"settingViewController", "BKSettingViewController"},
    };
    for (const auto& [identifier, className] : storyboardScreens) {
        platform::Storyboard::registerScreenInAllLanguages(identifier, [className] {
            return platform::ViewController::make<BKPlaceholderViewController>(className);
        });
    }
}
