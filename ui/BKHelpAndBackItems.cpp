/*
 * Builds the image-only bar button and the help presentation, and fits a screen's bar with a help
 * button on the right and a back item with an empty title, each wired to the closures the caller
 * passes in.
 */
#include "ui/BKHelpAndBackItems.h"

#include "platform/media/Image.h"
#include "platform/view/Button.h"
#include "platform/view/NavigationController.h"
#include "platform/view/NavigationItem.h"
#include "ui/BKHelpViewController.h"

std::shared_ptr<platform::Button> BKBarImageButton(platform::Rect frame, const char* imageName) {
    auto button = platform::Button::buttonWithType(platform::ButtonType::Custom);
    button->setFrame(frame);
    button->setImageForState(platform::Image::named(imageName), platform::ControlStateNormal);
    return button;
}

void BKPresentHelp(platform::ViewController& screen, const std::string& helpText, bool isMainPage) {
    auto help = platform::ViewController::make<BKHelpViewController>();
    // The grey background is set on the help's view before it is presented.
    help->view()->setBackgroundColor(platform::Color::gray());
    help->setHelpString(helpText);
    help->setIsMainPage(isMainPage);
    if (auto navigation = screen.navigationController()) {
        // The presentation style is set on the navigation controller, which then presents the help
        // over its current context.
        navigation->setModalPresentationStyle(platform::ModalPresentationStyle::CurrentContext);
        navigation->presentViewController(help, true);
    } else {
        screen.presentViewController(help, true);
    }
}

void BKInstallHelpAndBackItems(platform::ViewController& screen, std::function<void()> help,
                               std::function<void()> back) {
    // A 26 by 40 frame at the origin; the bar places the custom view itself.
    auto button = BKBarImageButton(platform::Rect(0, 0, 26, 40), "help.png");
    // The closure captures its own copy of `help`, so the caller's function object need not
    // outlive this call.
    button->addTarget([help](platform::Control&) { help(); }, platform::ControlEventTouchUpInside);
    screen.navigationItem().setRightBarButtonItem(platform::BarButtonItem::withCustomView(button));
    // The empty title leaves the back button with no text in the next screen's bar, and its action
    // runs `back`.
    screen.navigationItem().setBackBarButtonItem(platform::BarButtonItem::withTitle(
        "", platform::BarButtonItemStyle::Plain, [back](platform::BarButtonItem&) { back(); }));
}
