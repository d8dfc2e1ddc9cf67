/*
 * Registers the search list's storyboard identifier, so that each language's storyboard makes a
 * new BKSearchTableViewController for it.
 */
#include "ui/BKWidgetScreens.h"

#include "platform/view/Storyboard.h"
#include "ui/BKSearchTableViewController.h"

#include <string>

void BKRegisterWidgetScreens() {
    platform::Storyboard::registerScreenInAllLanguages(
        std::string(BKSearchTableViewController::kStoryboardIdentifier),
        [] { return platform::ViewController::make<BKSearchTableViewController>(); });
}
