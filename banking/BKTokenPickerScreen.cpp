/*
 * Builds a token picker by class name, gives it the offered codes and the delegate, and pushes it
 * animated.
 */
#include "banking/BKTokenPickerScreen.h"

#include "platform/view/NavigationController.h"
#include "ui/BKScreenCatalog.h"

void BKPushTokenPicker(platform::ViewController& from, std::vector<std::string> codes,
                       std::weak_ptr<BKTokenSelectionViewControllerDelegate> delegate) {
    auto navigation = from.navigationController();
    auto made = BKScreenCatalog::make(BKTokenPickerScreen::kClassName);
    auto picker = std::dynamic_pointer_cast<BKTokenPickerScreen>(made);
    // When the catalog's screen is no BKTokenPickerScreen, or `from` has no navigation controller,
    // the codes and the delegate are dropped and nothing is shown.
    if (!navigation || !picker)
        return;
    picker->setTokenArray(std::move(codes));
    picker->setDelegate(std::move(delegate));
    // The catalog's pointer is pushed; it shares ownership with the cast one.
    navigation->pushViewController(made, true);
}
