/*
 * Pops a screen off its navigation stack and, in the text variant, then raises an alert showing
 * the server's text.
 */
#include "ui/BKGoBackWithText.h"

#include "core/BKLocalization.h"
#include "platform/view/AlertView.h"
#include "platform/view/NavigationController.h"
#include "platform/view/ViewController.h"

void BKGoBack(platform::ViewController& screen) {
    if (auto navigation = screen.navigationController())
        navigation->popViewControllerAnimated(true);
}

void BKGoBackWithText(platform::ViewController& screen, const std::string& text) {
    BKGoBack(screen);
    // The alert is raised after the pop has been asked for, so it stands over the screen beneath.
    platform::AlertView::create(BKLocalizedString("APPLICATION_UI_ATTENTION"), text, nullptr,
                                BKLocalizedString("APPLICATION_UI_OK"))
        ->show();
}
